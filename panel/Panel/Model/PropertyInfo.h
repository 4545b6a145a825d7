// The self-describing value of one element property ("Diameter",
// "Bevel/FrontShape", "Flags/Priority") as it travels between an element and
// its dialogs, the property pane, the XML exchange, the scripts and the tool
// bridge: key, kind, value, unit or choices, and two flags. A plain value:
// it never refers back to the element that produced it.
//
// Also the reading of numbers with a unit suffix that the conversions and
// the DXF import share.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

class EngraveColors;
class ToolTable;

// How a descriptor's value and texts are read.
namespace PropertyKind {
inline constexpr std::int32_t Thousandths = 0;    // value / 1000: angles in 1/1000 degree, scale factors
inline constexpr std::int32_t TenThousandths = 1; // value / 10000
inline constexpr std::int32_t IntegerValue = 2;
inline constexpr std::int32_t BooleanValue = 3; // 0 or 1, value names "false\ntrue"
inline constexpr std::int32_t TextValue = 4;    // the text field
inline constexpr std::int32_t IndexChoice = 5;  // the position among the labels
inline constexpr std::int32_t ValueChoice = 6;  // the position among the values
inline constexpr std::int32_t LengthValue = 7;  // micrometres, shown in the unit of unitOrLabels
} // namespace PropertyKind

class PropertyInfo {
public:
    // The general form: text empty, no values.
    PropertyInfo(const wxString& key, std::int32_t kind, std::int32_t value, const wxString& unitOrLabels,
                 const wxString& valueNames);
    // A boolean (kind 3): value 0 or 1, value names "false\ntrue".
    PropertyInfo(const wxString& key, bool value, const wxString& unitOrLabels);
    // The text form (kind 4): the text, value 0, no value names.
    PropertyInfo(const wxString& key, std::int32_t kind, const wxString& text, const wxString& unitOrLabels);

    // Kinds 0, 1, 2, 3, 5, 7: the value; kind 6: the value of the selected
    // choice, -1 when none is selected; other kinds 0. hasValue is not
    // looked at.
    std::int32_t GetInt() const;
    // Kinds 0, 1, 2, 3, 5, 7: the value becomes v; kind 6: the last choice
    // whose value is v is selected, none when no choice has it; other kinds:
    // nothing.
    void SetInt(std::int32_t v);
    // Kind 0: value / 1000; kind 1: value / 10000; kind 2: value; kind 7: the
    // length in the descriptor's unit; other kinds 0.
    double GetDouble() const;
    // The inverse of GetDouble, rounded half away from zero; other kinds:
    // nothing.
    void SetDouble(double x);

    // The user's text of the value in the current locale's number format:
    // "%.2f" of the fixed-point kinds and "%d" of integers, each followed by
    // the unit text when withUnit (never for booleans); the label of the
    // selected choice (empty when none); the text of kind 4; the formatted
    // length of kind 7. Empty without value.
    wxString GetText(bool withUnit) const;
    // The language-independent text: numbers with a decimal point whatever
    // the locale, and the value name of the selected choice where the
    // descriptor has value names. Empty without value.
    wxString GetDisplayText() const;
    // Sets the value from the user's text; never throws. Fixed-point and
    // integer kinds evaluate the text as an expression (a unit suffix is
    // ignored; no value for an empty text, 0 for one that does not
    // evaluate); booleans take a decimal integer, "true" or "false" in any
    // case (else no value); choices the position of the exact label (none
    // when absent); lengths a number with an optional unit "mm", "\"",
    // "inch", "inches", "zoll" or "pt" in any case, the descriptor's unit
    // without one (no value for anything else); kind 4 the text itself.
    void SetText(const wxString& text);
    // Choices and booleans with value names: selects the exact name (none
    // when absent). Every other descriptor: SetText.
    void SetChoiceText(const wxString& text);

    // Same kind, and the same value (kinds 0, 1, 2, 3, 7) or the same text
    // with unit (the other kinds).
    bool Equals(const PropertyInfo& other) const;
    // No value: hasValue false, text empty, value -1.
    void Clear();

    // unitOrLabels read as a decimal unit number; 0 when it is none.
    std::int32_t GetUnit() const;

    wxString key;          // "/" separates a group prefix from the name
    std::int32_t kind = 0; // a PropertyKind
    // Kinds 0, 1, 2: the unit text after the value; kind 7: the length unit
    // as a decimal number; kinds 5, 6: the translated choice labels, "\n"
    // between them.
    wxString unitOrLabels;
    wxString valueNames;              // kinds 3, 5, 6: the language-independent choice names, "\n" between them
    wxString text;                    // kind 4: the value
    std::vector<std::int32_t> values; // kind 6: the value of each choice
    std::int32_t value = 0;           // the number; kind 6 the selected position, -1 for none
    bool hasValue = true;             // false after a failed parse or for differing values of a selection
    bool readOnly = false;            // the user may not change it
};

// A choice (kind 6) among the first n values, n being the number of labels
// (values must hold at least that many; a shorter array gives fewer
// choices); the last choice whose value is current is selected.
PropertyInfo MakeChoiceProperty(const wxString& key, std::int32_t current, std::span<const std::int32_t> values,
                                const wxString& labels, const wxString& valueNames);
// The same with every entry of the list as a value.
PropertyInfo MakeMapChoiceProperty(const wxString& key, std::int32_t current, const std::vector<std::int32_t>& values,
                                   const wxString& labels, const wxString& valueNames);
// A choice among the tools of the table, in table order, whose kinds share a
// bit with the mask and whose depth limit reaches the minimum depth: labels
// the tool names in the current language, value names the tool ids, values
// the diameters. The last tool of the current diameter is selected.
PropertyInfo MakeToolProperty(const wxString& key, const ToolTable& tools, std::uint32_t kindMask,
                              std::int32_t currentDiameter, std::int32_t minimumDepth);
// A choice among every engraving colour of the list, in list order: labels
// the colour names in the current language, value names the colour ids,
// values the colour numbers. The last colour of the current number is
// selected, none when no colour has it.
PropertyInfo MakeColorProperty(const wxString& key, const EngraveColors& colors, std::int32_t currentNumber);

// The number of a text with an optional unit suffix, and the unit (lower
// case, leading blanks removed) when unitName is given; ok true. A text
// whose number does not evaluate gives 0 with ok false, and unitName is
// then not written.
double ParseLengthText(const wxString& text, wxString* unitName = nullptr, bool* ok = nullptr);

// The value and the unit of a narrow text: the unit is what follows the
// last digit, blank, ")", "," or "." (the whole text when there is none),
// without leading white space and in lower case; the value is the text
// before it evaluated as an arithmetic expression ("3*2.5 mm" is 7.5 and
// "mm"). An empty text gives NaN and no unit. Throws Halvorn::FormatError
// when the value does not evaluate.
std::pair<double, std::string> SplitValueAndUnit(const std::string& text);

// The millimetres of x in the named unit: any word of the length-unit table,
// compared exactly, or the empty name for the default unit. Throws
// Halvorn::NotAvailableError "Bad unit" for another name.
double ConvertNamedUnit(double x, const std::string& unitName, std::int32_t defaultUnit);

} // namespace Halvorn::PWCore
