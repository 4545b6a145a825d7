// The XML exchange file ".plwx": one or more panels as plain XML, each with
// its view options and its elements, each element's exported properties as
// the attributes of one XML element (their display texts, in the panel's
// unit). The writer builds the text itself; the reader reads the file's
// tags with expat and builds the panels they describe.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {
class Element;
class Group;
class Platte;
} // namespace Halvorn::PWCore

using PlwxPanels = std::vector<std::shared_ptr<Halvorn::PWCore::Platte>>;

// The file dialogs' filter of the exchange files (translated).
wxString PlwxFileFilter();

// --- Writing ---------------------------------------------------------------------

// Writes the panels, in order, as an exchange file at the path (replacing
// its contents only once the whole file was written). False when the file
// cannot be created or fully written; the old file then stays as it was.
bool WritePlwxFile(const wxString& path, const PlwxPanels& panels);
// Appends the element at the indentation to the file's text (UTF-8, lines
// ending with CR LF), a group with its members; an element type without
// tag (library elements, macro objects) appends nothing. Always true: the
// result only passes on a member's.
bool WritePlwxElement(std::string& out, const Halvorn::PWCore::Element& element, int indentation);
// The tag the writer writes for the element: "Group", "Border",
// "DrillHole", "RectHole", "Cavity", "TextEngraving", "HPGLEngraving",
// "DHole", "Line"/"Rectangle"/"Ellipse" by the engraved shape's shape,
// "CurvedSlot", "DXFContour", "Bolt", "GraphicItem"; empty for a type that
// is not written.
wxString PlwxTagOf(const Halvorn::PWCore::Element& element);
// The key as an attribute name: "/" becomes "." ("Pen1/Tool" is written as
// "Pen1.Tool"), which XML names allow.
wxString PlwxAttributeName(const wxString& key);
// The text as an attribute value between double quotes: "&", "<" and "\""
// as entities, tab, line feed and carriage return as character references
// (so that they survive reading), and the characters XML 1.0 forbids left
// out.
wxString PlwxEscapeValue(const wxString& text);
// Appends PlwxEscapeValue of the text as UTF-8.
void AppendPlwxEscapedValue(std::string& out, const wxString& text);
// The same of a text of code points.
void AppendPlwxEscapedValue(std::string& out, std::wstring_view text);

// --- Reading ---------------------------------------------------------------------

// Groups nested deeper than this refuse the file as invalid.
inline constexpr int MaxPlwxGroupDepth = 100;

// Reads the exchange file into panels made on the program's settings record
// (which must outlive them). errorText and warningText are emptied first.
// True when every panel was read; the panels then hold their elements in
// document order (the outline first, a default outline for a panel
// without one), each not modified. False after the first error, whose
// message is in errorText ("Konnte XML Dokument %s nicht laden." for a
// file that is missing or not well-formed, "Datei %s ist keine gültige PLW
// XML-Datei." for a wrong structure). Unknown tags add "Nicht erkanntes
// Element: %s" to warningText, without separator, and are skipped.
bool ReadPlwxFile(const GlobalSettingsRecord& settings, const wxString& path, wxString& errorText,
                  wxString& warningText, PlwxPanels* panels = nullptr);
// True when the text, upper-cased, is "TRUE".
bool IsTrueText(const wxString& text);
// The text as a whole base-10 number in 32 bits (leading blanks and a sign
// allowed, nothing after the digits); none otherwise.
std::optional<std::int32_t> ParsePlwxInteger(const wxString& text);
// Sets errorText to the invalid-file message with the path; false.
bool SetInvalidPlwxFileError(wxString& errorText, const wxString& path);
