/*
 * Shows the candidates of a CandidateChooser and reports the user's choice back to it. SetChooser
 * has to come before Show, which fills the list and highlights the first row. Moving through the
 * list changes the chooser's highlight, and Accept or Cancel ends it. Without a chooser, Accept
 * does nothing and Cancel merely hides the dialog.
 */
#include "dlgOther/SelectElementDlg.h"

#include "dlgOther/CandidateChooser.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

hvnSelectElementDlg* TheSelectElementDlg = nullptr;

hvnSelectElementDlg::hvnSelectElementDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    TheSelectElementDlg = this;
    list_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxEXPAND | wxALL, 2);
    SetSizer(sizer);
    list_->Bind(wxEVT_LISTBOX, &hvnSelectElementDlg::OnRowSelected, this);
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Accept(); });
    // The hook sees keys before the list box does. Skip passes the others on, so that the arrow
    // keys still move the selection.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Cancel();
        else if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
            Accept();
        else
            event.Skip();
    });
    // The close event is not skipped, so the dialog is not destroyed and can be shown again; the
    // veto tells the caller of Close that the window stays.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto())
            event.Veto();
        Cancel();
    });
}

hvnSelectElementDlg::~hvnSelectElementDlg()
{
    // A dialog created later has replaced the pointer, and destroying an older one must not clear
    // it.
    if (TheSelectElementDlg == this)
        TheSelectElementDlg = nullptr;
}

bool hvnSelectElementDlg::Show(bool show)
{
    if (show && chooser_ != nullptr) {
        list_->Set(chooser_->CandidateNames());
        if (list_->GetCount() > 0) {
            list_->SetSelection(0);
            // Setting the selection from code sends no list box event, so the chooser has to be
            // told directly.
            chooser_->SetHighlightedElement(0);
        }
    }
    return wxDialog::Show(show);
}

void hvnSelectElementDlg::SelectRow(int row)
{
    if (row >= 0 && row < static_cast<int>(list_->GetCount()))
        list_->SetSelection(row);
}

int hvnSelectElementDlg::GetSelectedRow() const
{
    return list_->GetSelection();
}

void hvnSelectElementDlg::OnRowSelected(wxCommandEvent& event)
{
    if (chooser_ != nullptr && event.GetSelection() >= 0)
        chooser_->SetHighlightedElement(event.GetSelection());
}

void hvnSelectElementDlg::Accept()
{
    // False accepts the highlighted candidate; Cancel passes true.
    if (chooser_ != nullptr)
        chooser_->EndHighlight(false);
}

void hvnSelectElementDlg::Cancel()
{
    if (chooser_ == nullptr) {
        Hide();
        return;
    }
    // The end of the choice lets go of the chooser.
    CandidateChooser* chooser = chooser_;
    chooser->EndHighlight(true);
    chooser->RequestDeferredFocus();
}
