/*
 * Lets the user choose a special processing from the catalogue and give its quantity, in a modal
 * dialog. The choice is filled in catalogue order, so a selected index is at the same time the
 * index into the catalogue's entries, and the methods rely on that. Create has to succeed before
 * EditItem, which shows the caller's entry, runs the dialog and writes the entry back only on
 * confirmation. The panel is known only during that call, because the price shown depends on it.
 */
#include "dlgOther/Orders/EditSpecialProcItemDlg.h"

#include "Other/GlobalSettings.h"
#include "Other/SpinCtrlDbl.h"
#include "Panel/Platte.h"
#include "Panel/Prices/SpecialProcessing.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Orders/EditSpecialProcessingsDlg.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Ties the choice control to its entry in the event table; both have to use the same id.
constexpr int ChoiceId = 10356;
constexpr int QuantityId = 10009;

using Halvorn::PWCore::SpecialProcessing;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditSpecialProcItemDlg, wxDialog)
    EVT_CHOICE(ChoiceId, hvnEditSpecialProcItemDlg::OnChoiceSelected)
wxEND_EVENT_TABLE()
// clang-format on

hvnEditSpecialProcItemDlg::hvnEditSpecialProcItemDlg() = default;

hvnEditSpecialProcItemDlg::hvnEditSpecialProcItemDlg(DialogHost& host, wxWindow* parent, wxWindowID id,
                                                     const wxString& title, const wxPoint& pos, const wxSize& size,
                                                     long style)
    : host_(&host)
{
    Create(parent, id, title, pos, size, style);
}

bool hvnEditSpecialProcItemDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    // Cleared first, so that the pointers are null if the window cannot be made.
    choice_ = nullptr;
    price_ = nullptr;
    quantity_ = nullptr;
    panel_ = nullptr;
    // Keeps the dialog's command events from reaching the parent's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void hvnEditSpecialProcItemDlg::CreateControls()
{
    const int border = FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    column->Add(first, 0, wxEXPAND | wxALL, border);
    choice_ =
        new wxChoice(this, ChoiceId, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, "choice");
    first->Add(choice_, 3, wxALIGN_CENTER_VERTICAL | wxALL, border);
    first->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Preis:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
               border);
    // Create fits the window while this placeholder is in place, so its width counts in the
    // dialog's size. EditItem replaces it before the dialog is shown.
    price_ = new wxStaticText(this, wxID_STATIC, "0.000,00 EUR");
    first->Add(price_, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* second = new wxBoxSizer(wxHORIZONTAL);
    column->Add(second, 0, wxALL, border);
    second->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Menge:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                border);
    quantity_ = new wxSpinCtrlDbl(this, QuantityId, wxString(), wxDefaultPosition, wxSize(FromDIP(35), -1), 0, 0,
                                  1000000, 0, -1, 2, "wxSpinCtrlDbl");
    second->Add(quantity_, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, border);
    SetSizer(column);
    // Only after the catalogue could be read; without it the choice stays
    // empty and nothing can be confirmed.
    try {
        for (const SpecialProcessing& definition : SpecialProcessing::GetCatalog(host_->ProgramSettings()).GetEntries())
            choice_->Append(definition.Name.get());
    } catch (const Halvorn::Goof& failure) {
        wxLogError("%s", Halvorn::JoinTexts(failure, "\n"));
    }
}

// Shows the price of the catalogue entry at this index for the current panel. The quantity does
// not enter the calculation, so editing it leaves the label as it is.
void hvnEditSpecialProcItemDlg::ShowUnitPrice(int index)
{
    const auto& entries = SpecialProcessing::GetCatalog(host_->ProgramSettings()).GetEntries();
    // Without a selection the choice reports -1, and outside EditItem there is no panel; in both
    // cases the label keeps its text.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size() || panel_ == nullptr)
        return;
    try {
        price_->SetLabel(SpecialProcessingMoney(SpecialProcessing::ComputePrice(entries[index], *panel_)));
    } catch (const Halvorn::Goof& failure) {
        // The label is set only when the calculation succeeds, so after a failure the previous
        // text stays beside the logged error.
        wxLogError("%s", Halvorn::JoinTexts(failure, "\n"));
    }
}

// Returns true only when the dialog was confirmed with a selected processing; otherwise the entry
// is left untouched. The panel is used for prices during the call and not kept.
bool hvnEditSpecialProcItemDlg::EditItem(Halvorn::PWCore::SpecialProcessingEntry& entry, Halvorn::PWCore::Platte& panel)
{
    panel_ = &panel;
    quantity_->SetValue(QuantityOfAmount(entry.Amount));
    // Stays visible when the entry's code is not in the catalogue or its price cannot be computed.
    price_->SetLabel("000,00");
    try {
        const auto& entries = SpecialProcessing::GetCatalog(host_->ProgramSettings()).GetEntries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Code == entry.Code) {
                // Selecting from code sends no choice event, so the price has to be shown
                // explicitly. If the code is third in the catalogue, i is 2 and both calls get 2.
                choice_->SetSelection(static_cast<int>(i));
                ShowUnitPrice(static_cast<int>(i));
                break;
            }
    } catch (const Halvorn::Goof& failure) {
        wxLogError("%s", Halvorn::JoinTexts(failure, "\n"));
    }
    const bool confirmed = ShowModal() == wxID_OK;
    // The panel belongs to the caller and may be gone after this call, so the pointer is not kept.
    panel_ = nullptr;
    // The selection is read after the dialog has closed; the window itself still exists, since
    // ShowModal only hides it.
    const int chosen = choice_->GetSelection();
    if (!confirmed || chosen == wxNOT_FOUND)
        return false;
    const auto& entries = SpecialProcessing::GetCatalog(host_->ProgramSettings()).GetEntries();
    // The catalogue is fetched anew here, so the index is checked against its present size before
    // it is used.
    if (static_cast<std::size_t>(chosen) >= entries.size())
        return false;
    quantity_->ApplyTextValue(false, true);
    // Only the code and the amount are written back; the price shown in the dialog is not stored
    // in the entry.
    entry.Code = entries[chosen].Code;
    entry.Amount = AmountOfQuantity(quantity_->GetValue());
    return true;
}

// Shows the price of the newly selected processing at once, while the dialog is still open.
void hvnEditSpecialProcItemDlg::OnChoiceSelected(wxCommandEvent&)
{
    ShowUnitPrice(choice_->GetSelection());
}
