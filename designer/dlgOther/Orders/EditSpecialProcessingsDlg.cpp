#include "dlgOther/Orders/EditSpecialProcessingsDlg.h"

#include "Other/Money.h"
#include "Panel/Platte.h"
#include "Panel/Prices/SpecialProcessing.h"
#include "dlgOther/Orders/EditSpecialProcItemDlg.h"

#include <cmath>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/sizer.h>

namespace {

constexpr int ListId = 10351;
constexpr int AddId = 10352;
constexpr int EditId = 10353;
constexpr int DeleteId = 10354;
constexpr int ItemDialogId = 10355;

using Halvorn::PWCore::SpecialProcessing;
using Halvorn::PWCore::SpecialProcessingEntry;
using Halvorn::PWCore::SpecialProcessingList;

SpecialProcessingList& ListOf(Halvorn::PWCore::Platte& panel)
{
    return panel.GetSettings().SpecialProcessings;
}

// The item dialog of the add and edit commands, for one entry.
bool EditWithItemDialog(DialogHost& host, SpecialProcessingEntry& entry, Halvorn::PWCore::Platte& panel)
{
    hvnEditSpecialProcItemDlg dialog(
        host, nullptr, ItemDialogId, wxGetTranslation(wxString::FromUTF8("Sonderarbeit auswählen")), wxDefaultPosition,
        wxSize(200, 141), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    return dialog.EditItem(entry, panel);
}

} // namespace

double QuantityOfAmount(std::int32_t amount)
{
    return amount / 1000.0;
}

std::int32_t AmountOfQuantity(double quantity)
{
    return static_cast<std::int32_t>(std::lround(quantity * 1000.0));
}

wxString SpecialProcessingMoney(double value)
{
    return FormatCurrency(value, wxString(), false);
}

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditSpecialProcessingsDlg, wxDialog) EVT_SIZE(hvnEditSpecialProcessingsDlg::OnSize)
    EVT_BUTTON(AddId, hvnEditSpecialProcessingsDlg::OnAddClick)
    EVT_BUTTON(EditId, hvnEditSpecialProcessingsDlg::OnEditClick)
    EVT_BUTTON(DeleteId, hvnEditSpecialProcessingsDlg::OnDeleteClick)
wxEND_EVENT_TABLE()
// clang-format on

hvnEditSpecialProcessingsDlg::hvnEditSpecialProcessingsDlg()
{
}

hvnEditSpecialProcessingsDlg::hvnEditSpecialProcessingsDlg(DialogHost& host, wxWindow* parent, wxWindowID id,
                                                           const wxString& title, const wxPoint& pos,
                                                           const wxSize& size, long style)
    : editItem([this](SpecialProcessingEntry& entry, Halvorn::PWCore::Platte& panel) {
          return EditWithItemDialog(*host_, entry, panel);
      }),
      host_(&host)
{
    Create(parent, id, title, pos, size, style);
}

bool hvnEditSpecialProcessingsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                          const wxSize& size, long style)
{
    list_ = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void hvnEditSpecialProcessingsDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    list_ = new wxListCtrl(this, ListId, wxDefaultPosition, FromDIP(wxSize(100, 100)),
                           wxLC_REPORT | wxLC_NO_SORT_HEADER, wxDefaultValidator, "listCtrl");
    column->Add(list_, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_LEFT | wxALL, 5);
    buttons->Add(new wxButton(this, AddId, wxGetTranslation(wxString::FromUTF8("Hinzufügen"))), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, EditId, wxGetTranslation("Bearbeiten")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, DeleteId, wxGetTranslation(wxString::FromUTF8("Löschen"))), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* standard = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("&OK"));
    ok->SetDefault();
    standard->AddButton(ok);
    standard->Realize();
    column->Add(standard, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
}

void hvnEditSpecialProcessingsDlg::Run(const std::shared_ptr<Halvorn::PWCore::Platte>& panel)
{
    panel_ = panel;
    FillList();
    ShowModal();
    if (panel_ && ListOf(*panel_).IsModified())
        panel_->SetModified();
}

void hvnEditSpecialProcessingsDlg::FillList()
{
    list_->ClearAll();
    list_->InsertColumn(0, wxGetTranslation("Menge"), wxLIST_FORMAT_RIGHT);
    list_->InsertColumn(1, wxGetTranslation("Arbeit"), wxLIST_FORMAT_LEFT);
    list_->InsertColumn(2, wxGetTranslation("Preis"), wxLIST_FORMAT_RIGHT);
    if (panel_) {
        const std::vector<SpecialProcessingEntry> entries = ListOf(*panel_).GetEntries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const double quantity = QuantityOfAmount(entries[i].Amount);
            const long row = list_->InsertItem(static_cast<long>(i), wxString::Format("%.2f", quantity));
            // A code the catalogue lacks has neither name nor price.
            try {
                const SpecialProcessing* definition =
                    SpecialProcessing::GetCatalog(panel_->GetProgramSettings()).Find(entries[i].Code);
                if (definition == nullptr)
                    continue;
                list_->SetItem(row, 1, definition->Name.get());
                list_->SetItem(
                    row, 2, SpecialProcessingMoney(SpecialProcessing::ComputePrice(*definition, *panel_) * quantity));
            } catch (const Halvorn::Goof& failure) {
                wxLogError("%s", Halvorn::JoinTexts(failure, "\n"));
            }
        }
    }
    if (list_->GetColumnCount() > 0)
        SetColumnWidths();
}

void hvnEditSpecialProcessingsDlg::SetColumnWidths()
{
    const int width = list_->GetClientSize().GetWidth();
    list_->SetColumnWidth(0, static_cast<int>(width * 0.25));
    list_->SetColumnWidth(1, static_cast<int>(width * 0.5));
    list_->SetColumnWidth(2, static_cast<int>(width * 0.25));
}

long hvnEditSpecialProcessingsDlg::FirstSelectedRow() const
{
    return list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void hvnEditSpecialProcessingsDlg::AddItem()
{
    if (!panel_)
        return;
    SpecialProcessingEntry entry;
    if (editItem(entry, *panel_)) {
        ListOf(*panel_).Append(entry);
        FillList();
    }
}

void hvnEditSpecialProcessingsDlg::EditSelectedItem()
{
    const long row = FirstSelectedRow();
    if (!panel_ || row < 0)
        return;
    const auto index = static_cast<std::int32_t>(row);
    SpecialProcessingEntry entry = ListOf(*panel_).GetAt(index);
    if (!editItem(entry, *panel_))
        return;
    if (entry.Amount == 0)
        ListOf(*panel_).RemoveAt(index);
    else
        ListOf(*panel_).SetAt(index, entry);
    FillList();
}

void hvnEditSpecialProcessingsDlg::DeleteSelectedItem()
{
    const long row = FirstSelectedRow();
    if (!panel_ || row < 0)
        return;
    ListOf(*panel_).RemoveAt(static_cast<std::int32_t>(row));
    FillList();
}

void hvnEditSpecialProcessingsDlg::OnSize(wxSizeEvent& event)
{
    // After the layout, so that the widths follow the list's new width.
    if (list_ != nullptr && list_->GetColumnCount() > 0) {
        Layout();
        SetColumnWidths();
    }
    event.Skip();
}

void hvnEditSpecialProcessingsDlg::OnAddClick(wxCommandEvent&)
{
    AddItem();
}

void hvnEditSpecialProcessingsDlg::OnEditClick(wxCommandEvent&)
{
    EditSelectedItem();
}

void hvnEditSpecialProcessingsDlg::OnDeleteClick(wxCommandEvent&)
{
    DeleteSelectedItem();
}
