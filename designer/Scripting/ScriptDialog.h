// The window of a script-built dialog: the control records of a script's
// Dialog become a modal dialog of nested boxes and rows, with the enabling
// conditions wired and the sliders' value labels kept up to date; the
// entered values are written back into the records.
#pragma once

#include "Scripting/Facade/DialogData.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <wx/dialog.h>

class wxKeyEvent;
class wxScrollEvent;

namespace Halvorn::Scripting {

class ScriptDialog : public wxDialog {
public:
    ScriptDialog(wxWindow* parent, const wxString& title, const wxSize& size);

    // Enables each dependant of the controller whose required value equals
    // the controller's value exactly, disables the others; nothing for a
    // window that controls none.
    void UpdateDependents(wxWindow* controller);
    // Makes the dependant follow the controller with the required value.
    void AddDependent(wxWindow* controller, wxWindow* dependent, double value);
    // The controllers, each with its dependants and their required values.
    const std::map<wxWindow*, std::vector<std::pair<wxWindow*, double>>>& Dependencies() const { return dependencies_; }

    // The handlers the building binds: a controller's change, a slider's
    // scroll (its value label shows the position), a button (ends the
    // dialog with the button's number, its id less 20000).
    void OnControllerChanged(wxCommandEvent& event);
    void OnSliderScroll(wxScrollEvent& event);
    void OnDlgButton(wxCommandEvent& event);
    // Escape ends the dialog with 0, as a cancel button numbered 0 does:
    // nothing is read back; other keys go on.
    void OnCharHook(wxKeyEvent& event);

private:
    std::map<wxWindow*, std::vector<std::pair<wxWindow*, double>>> dependencies_;
};

} // namespace Halvorn::Scripting

// The first slider's id; each further slider the next one.
inline constexpr int ScriptDialogFirstSliderId = 20100;
// A button's id is this plus its number.
inline constexpr int ScriptDialogButtonIdBase = 20000;

// The dialog hook of the scripts: builds the dialog of the title ("Scriptdialog"
// when empty) and the records over the parent (null: none), shows it modally and
// gives the code that ended it: a button's number, 0 for Escape, or 5101
// (the toolkit's cancel code) for the close box. The records are laid out as if framed by
// one more box; the ones a control was made for get it in control, and
// unless the code is 0 the entered values go into them. Throws
// Scripting::ScriptError "Superfluous EndBox." for an EndBox with no box
// open (the window is not shown then). The records themselves are not
// added to, so that the same list shows the same dialog again.
std::int32_t ShowScriptDialog(wxWindow* parent, const wxString& title, std::vector<Scripting::Dlgelem>& records);

// A controller's value: a check box 1 when checked and 0 when not, a radio
// box or a drop-down choice its selected index (-1 for none), any other
// window 0.
double GetControllerValue(wxWindow* window);
