// The element picker: its list, hint and buttons, and what they tell the
// canvas.
#include "dlgOther/Common/SelectElementDlg.h"

#include "dlgOther/Common/CandidateChooser.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/WindowsWithin.h"

#include "UI/HelpController.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

hvnSelectElementDlg* ElementPickerOf(wxWindow* window)
{
    return FindWithinTopLevel<hvnSelectElementDlg>(window);
}

wxIMPLEMENT_DYNAMIC_CLASS(hvnSelectElementDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnSelectElementDlg, wxDialog)
    EVT_LISTBOX(SelectElementDialogId::List, hvnSelectElementDlg::OnListSelected)
    EVT_BUTTON(wxID_OK, hvnSelectElementDlg::OnOK)
    EVT_BUTTON(wxID_CANCEL, hvnSelectElementDlg::OnCancel)
    EVT_BUTTON(wxID_HELP, hvnSelectElementDlg::OnHelp)
wxEND_EVENT_TABLE()
// clang-format on

hvnSelectElementDlg::hvnSelectElementDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& position, const wxSize& size, long style)
    : host_(&host)
{
    Create(parent, id, caption, position, size, style);
}

bool hvnSelectElementDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                 const wxSize& size, long style)
{
    // The list stays null until CreateControls makes it, a state TransferDataToWindow checks for.
    list_ = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, position, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Accept(); });
    // The dialog gets this event before the focused control sees the key, so Enter accepts even
    // while the Cancel button has the focus. Other keys are skipped on to the list and the
    // buttons.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Cancel();
        else if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
            Accept();
        else
            event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // The close is vetoed where possible because the dialog is hidden and used again for the
        // next choice, not destroyed. Cancel runs in either case, so the chooser's highlight ends.
        if (event.CanVeto())
            event.Veto();
        Cancel();
    });
    return true;
}

void hvnSelectElementDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    list_ = new wxListBox(this, SelectElementDialogId::List, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                          wxDefaultValidator, "listBox");
    top->Add(list_, 1, wxGROW | wxALL, 5);
    top->Add(new wxStaticText(this, wxID_STATIC,
                              wxGetTranslation(L"Rechte Maustaste: Durchschalten\nLinke Maustaste: Best\u00e4tigen")),
             0, wxALIGN_LEFT | wxALL, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxTOP | wxBOTTOM, 5);
}

bool hvnSelectElementDlg::TransferDataToWindow()
{
    if (list_ == nullptr)
        return true;
    list_->Clear();
    if (chooser_ != nullptr) {
        list_->Set(chooser_->CandidateNames());
        if (list_->GetCount() > 0) {
            // SetSelection sends no list event, so OnListSelected does not run and the chooser has
            // to be told about row 0 separately.
            list_->SetSelection(0);
            chooser_->SetHighlightedElement(0);
        }
    }
    // The names differ from one choice to the next, so the size is fitted again each time.
    if (GetSizer() != nullptr)
        GetSizer()->Fit(this);
    Layout();
    return true;
}

bool hvnSelectElementDlg::TransferDataFromWindow()
{
    // The argument tells whether the choice was cancelled: false here, true in Cancel.
    if (chooser_ != nullptr)
        chooser_->EndHighlight(false);
    return true;
}

void hvnSelectElementDlg::SelectRow(int row)
{
    // With three rows, 0 to 2 are taken, while -1 and 3 leave the selection as it is.
    if (row >= 0 && row < static_cast<int>(list_->GetCount()))
        list_->SetSelection(row);
}

int hvnSelectElementDlg::GetSelectedRow() const
{
    return list_->GetSelection();
}

void hvnSelectElementDlg::OnListSelected(wxCommandEvent& event)
{
    // A selection of -1 means that no row is selected, so there is no candidate to highlight.
    if (chooser_ != nullptr && event.GetSelection() >= 0)
        chooser_->SetHighlightedElement(event.GetSelection());
}

void hvnSelectElementDlg::OnOK(wxCommandEvent&)
{
    Accept();
}

void hvnSelectElementDlg::OnCancel(wxCommandEvent&)
{
    Cancel();
}

void hvnSelectElementDlg::OnHelp(wxCommandEvent&)
{
    if (const HelpController* help = host_->Help())
        help->OpenContext("plw_Tools_Assistance_Marking");
}

void hvnSelectElementDlg::Accept()
{
    if (chooser_ == nullptr) {
        Hide();
        return;
    }
    // The focus request comes first because ending the highlight in TransferDataFromWindow may let
    // go of the chooser, after which chooser_ could no longer be used for it.
    chooser_->RequestDeferredFocus();
    TransferDataFromWindow();
    Hide();
}

void hvnSelectElementDlg::Cancel()
{
    if (chooser_ == nullptr) {
        Hide();
        return;
    }
    // The end of the choice lets go of the chooser.
    CandidateChooser* chooser = chooser_;
    // Ending the highlight may reset chooser_, so the focus request that follows goes through the
    // local copy. The chooser itself must outlive both calls.
    chooser->EndHighlight(true);
    chooser->RequestDeferredFocus();
    Hide();
}
