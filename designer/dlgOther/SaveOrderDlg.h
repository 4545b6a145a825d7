// The dialog with which an order document is saved back to its order: the
// document's name and the reason for the new state. Its full form comes with
// the order windows; this one has the label, the reason field and OK (5100).
#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class hvnSaveOrderDlg : public wxDialog {
public:
    hvnSaveOrderDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                    long style);

    // The OK button's id.
    static constexpr int OkId = 5100;

    wxStaticText* GetNameLabel() const { return name_; }
    wxTextCtrl* GetReasonField() const { return reason_; }

private:
    wxStaticText* name_ = nullptr;
    wxTextCtrl* reason_ = nullptr;
};
