// The modal window that shows the report of an interpreter error. "&Close"
// lets the program go on; "&Break" ends the dialog with wxID_STOP, on which
// the caller breaks off the program. Escape and the close box count as
// "&Close", so that closing the window never ends the program.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class ExnPopupDlg : public wxDialog {
public:
    // The window id of the report text field.
    static constexpr wxWindowID ID_TEXT = 10005;

    ExnPopupDlg();
    ExnPopupDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // Creates the window with its controls, centred; the size given stands.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // The multi-line field into which the creator puts the report; null
    // before Create.
    wxTextCtrl* GetTextCtrl() const { return m_text; }

private:
    void CreateControls();
    void OnCloseClick(wxCommandEvent& event);
    void OnBreakClick(wxCommandEvent& event);

    wxTextCtrl* m_text = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ExnPopupDlg);
    wxDECLARE_EVENT_TABLE();
};
