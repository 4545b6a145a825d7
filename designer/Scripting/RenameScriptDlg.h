// The dialog "Skriptdatei umbenennen" of the script manager: the old name
// (read-only) and the new name, OK and Cancel.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class RenameScriptDlg : public wxDialog {
public:
    RenameScriptDlg() = default;
    // The dialog with its controls, centred; the caller sizes it.
    RenameScriptDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                    long style);

    // The two fields (ids 10349 and 10350); the caller fills and reads them.
    wxTextCtrl* m_oldName = nullptr;
    wxTextCtrl* m_newName = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(RenameScriptDlg);
    wxDECLARE_EVENT_TABLE();
};
