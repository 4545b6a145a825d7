// The dialog with which an order document is saved back to its order as a
// new revision: the panel file's name ("Datei:", the caller replaces the
// placeholder "<Datei>"), the reason of saving (field 10242, several lines,
// never checked), OK (5100) and Cancel (5101). Its event table is empty:
// OK, Cancel, Escape and the close box end it with their standard ids.
#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class hvnSaveOrderDlg : public wxDialog {
public:
    // Only the members cleared; Create makes the window.
    hvnSaveOrderDlg();
    hvnSaveOrderDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                    long style);

    // The dialog (command events kept inside, window name "dialog") with its
    // controls, fitted to its sizer (also its minimum size) and centred.
    // Whether it was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // The OK button's id.
    static constexpr int OkId = wxID_OK;
    // The reason field's id.
    static constexpr int ReasonId = 10242;

    wxStaticText* GetNameLabel() const { return name_; }
    wxTextCtrl* GetReasonField() const { return reason_; }

private:
    void CreateControls();

    wxStaticText* name_ = nullptr;
    wxTextCtrl* reason_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnSaveOrderDlg);
};
