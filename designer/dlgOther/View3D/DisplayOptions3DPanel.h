// The settings dialog of a 3D window: the 3D display options window with
// OK, Cancel and Help, its check box offering "Diese Einstellungen als
// Standard übernehmen". The dialog itself reads and writes no options: its
// caller fills the options window before and reads it after the modal run.
#pragma once

#include "dlgOther/View3D/DisplayOptions3D.h"

#include <wx/dialog.h>

class DialogHost;

namespace Halvorn::PWCore {

class DisplayOptions3DPanel : public wxDialog {
public:
    // No options window yet (for Create).
    DisplayOptions3DPanel() = default;
    // On the dialogs' host it is handed (which must outlive it).
    DisplayOptions3DPanel(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE);

    // Creates the dialog with its controls at the size that fits them, which
    // becomes its minimum size, centred; the size asked for does not last.
    // Command events of its controls do not travel on to the parent.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    // The options window (note 18123 hidden, check box 18122 labelled and
    // shown) and the three buttons.
    void CreateControls();

    // The options window; null before CreateControls.
    DisplayOptions3D* Options() const { return options_; }

private:
    DialogHost* host_ = nullptr;
    void OnHelp(wxCommandEvent& event);

    DisplayOptions3D* options_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DisplayOptions3DPanel);
    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn::PWCore
