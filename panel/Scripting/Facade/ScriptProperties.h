// The one way scripts read and change element settings: by property key,
// through the descriptors the element makes (the same the dialogs and the
// property pane use). A write records an undo step taken before the change
// when the element belongs to its panel, applies the value, validates the
// element and takes the change back when a message blocks. A script method
// that writes several keys collects them (pending writes) and applies them
// together, so that values valid only as a whole pass.
#pragma once

#include <cstdint>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {
class Element;
}

namespace Scripting {

// GetInt of the key's descriptor (read-only ones included): a choice gives
// the value of its selected entry, -1 when none is. Throws ScriptError "No
// such property: <key>" for a key the element does not have.
std::int32_t GetIntProperty(const Halvorn::PWCore::Element& element, const wxString& key);
// The descriptor's value as text without unit (empty without value); the
// same error.
wxString GetTextProperty(const Halvorn::PWCore::Element& element, const wxString& key);
// The descriptor's language-independent display text; the same error.
wxString GetDisplayProperty(const Halvorn::PWCore::Element& element, const wxString& key);

// Writes by key (see above) with SetInt (a choice selects the entry of the
// value). "No such property: <key>" before anything changes; a blocking
// message restores the element, records no step and throws the translated
// "Ungültige Eigenschaft." followed by " | " and the messages' texts joined
// by " | " (each text also goes to the error buffer on a line of its own);
// warnings are only written to the error buffer. A value the element
// refuses changes nothing but still records its step. An element without a
// live panel is validated against the default tool table and records no
// step. While pending writes collect, the descriptor goes into the list
// instead of being applied (its step is still recorded now).
void SetIntProperty(Halvorn::PWCore::Element& element, const wxString& key, std::int32_t value);
// SetIntProperty of the value rounded to the nearest; a value without a 32-bit
// integer throws ModelThousandths's refusal, naming the key and its range,
// before anything changes.
void SetNumberProperty(Halvorn::PWCore::Element& element, const wxString& key, double value);
// Writes by key with SetText (parsed by the descriptor's kind). For the key
// "Font" (exactly) the text is first resolved with ResolveFontName, also
// when the element has no such key.
void SetTextProperty(Halvorn::PWCore::Element& element, const wxString& key, const wxString& text);
// Writes by key with SetChoiceText (the choice of that label).
void SetChoiceProperty(Halvorn::PWCore::Element& element, const wxString& key, const wxString& text);

// GetIntProperty divided by 1000.0: millimetres, degrees or a factor.
double GetScaledProperty(const Halvorn::PWCore::Element& element, const wxString& key);
// SetNumberProperty of the value times 1000.0.
void SetScaledProperty(Halvorn::PWCore::Element& element, const wxString& key, double value);

// Hands the value of "RefPoint" (no read-only descriptor) straight to the
// element: no undo step, no validation. False when the element has no such
// key, its descriptor holds no value or the value is none of its choices.
bool SetRefPointProperty(Halvorn::PWCore::Element& element, std::int32_t value);

// Starts collecting writes; a list left over is dropped unapplied.
void BeginPendingWrites();
// Applies the collected descriptors to the element in the order written,
// validates them together and reports as a single write does (a blocking
// message restores all of them); then updates the element.
void CommitPendingWrites(Halvorn::PWCore::Element& element);
// Drops the list; writes apply at once again.
void EndPendingWrites();
// Whether writes are being collected.
bool ArePendingWritesOpen();

// Begins pending writes for as long as it lives and ends them however the
// method leaves.
class PendingWrites {
public:
    PendingWrites() { BeginPendingWrites(); }
    ~PendingWrites() { EndPendingWrites(); }
    PendingWrites(const PendingWrites&) = delete;
    PendingWrites& operator=(const PendingWrites&) = delete;
};

// Whether the element's panel exists and holds the element in its list or,
// at any depth, in one of its groups.
bool BelongsToPanel(const Halvorn::PWCore::Element& element);

// The display name of the font the text names: a font of that id, else of
// that display name, else the first font whose file name (without folder,
// upper-cased) contains the upper-cased text. Throws ScriptError "Unknown
// font: '<text>'. Use GetAvailableFonts() for valid font ids." when none
// does. The fonts are those of the settings' font folders.
wxString ResolveFontName(const GlobalSettingsRecord& settings, const wxString& text);

} // namespace Scripting
