// The dialog "Welches Objekt auswählen?" in which the user picks one of the
// elements under the pointer. The main window makes it once, hidden; its
// list comes with the editing tools.
#pragma once

#include <wx/dialog.h>

class hvnSelectElementDlg : public wxDialog {
public:
    // Creates the dialog without showing it; it enters itself as
    // TheSelectElementDlg and leaves when it is destroyed.
    hvnSelectElementDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                        long style);
    ~hvnSelectElementDlg() override;
};

// The program's element selection dialog; null while there is none.
extern hvnSelectElementDlg* TheSelectElementDlg;
