// The page "Adressen": billing address, shipping address and technical
// contact on an inner notebook, the country and region lists that the
// start-up scripts give, and the two boxes that copy one address into the
// next.
#include "ui/mainwin/MainWin.h"

#include "ui/OrderApp.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// One labelled control of an address grid.
struct AddressCell {
    int row;
    int column; // 0 or 2: the label's column, the control right of it
    int field;  // an AddressField, or kCountryCell / kRegionCell
    const char* label;
};

constexpr int kCountryCell = -1;
constexpr int kRegionCell = -2;

// The cells of a block; the billing address adds the web address and the
// tax number, and only its required fields carry the star.
std::vector<AddressCell> AddressCells(int block)
{
    using F = MainWin::AddressField;
    const bool billing = block == 0;
    std::vector<AddressCell> cells = {
        {0, 0, F::kFirstname, block == 2 ? "Vorname:" : "Vorname*:"},
        {0, 2, F::kLastname, block == 2 ? "Nachname:" : "Nachname*:"},
        {1, 0, F::kCompany, "Firma:"},
        {1, 2, F::kDept, "Abt.:"},
        {2, 0, F::kStreet,
         block == 2 ? "Stra\xC3\x9F"
                      "e:"
                    : "Stra\xC3\x9F"
                      "e*:"},
        {3, 0, F::kPostcode, block == 2 ? "PLZ:" : "PLZ*:"},
        {3, 2, F::kCity, block == 2 ? "Ort:" : "Ort*:"},
        {4, 0, kCountryCell, block == 2 ? "Land:" : "Land*:"},
        {4, 2, kRegionCell, "Staat:"},
        {5, 0, F::kPhone, billing ? "Telefon*:" : "Telefon:"},
        {5, 2, F::kFax, "Fax:"},
        {6, 0, F::kMobile, "Mobil:"},
        {6, 2, F::kEmail, billing ? "E-Mail*:" : "E-Mail:"},
    };
    if (billing) {
        cells.push_back({7, 0, F::kUrl, "WWW:"});
        cells.push_back({8, 0, F::kTaxno, "USt.-Id.:"});
    }
    return cells;
}

// The window ids of each block's controls, by field, then country and
// region (0 where the block has no such control).
struct BlockIds {
    wxWindowID fields[MainWin::kAddressFieldCount];
    wxWindowID country;
    wxWindowID region;
};

const BlockIds kBlockIds[MainWin::kAddressBlockCount] = {
    {{10042, 10043, 10044, 10045, 10046, 10047, 10048, 10051, 10052, 10053, 10054, 10055, 10056}, 10049, 10050},
    {{10008, 10010, 10012, 10013, 10014, 10015, 10016, 10029, 10034, 10016, 10036, 0, 0}, 10017, 10026},
    {{10117, 10091, 10100, 10067, 10109, 10067, 10068, 10105, 10122, 10125, 10126, 0, 0}, 10076, 10101},
};

} // namespace

wxPanel* MainWin::CreateAddressGrid(wxWindow* parent, int block, wxWindowID panelId)
{
    auto* panel = new wxPanel(parent, panelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(FromDIP(wxSize(10, 20)));
    const int border = FromDIP(5);
    AddressControls& controls = addressBlocks_[block];
    for (const AddressCell& cell : AddressCells(block)) {
        grid->Add(new wxStaticText(panel, wxID_STATIC, wxGetTranslation(wxString::FromUTF8(cell.label))),
                  wxGBPosition(cell.row, cell.column), wxDefaultSpan, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL,
                  border);
        wxWindow* control = nullptr;
        if (cell.field == kCountryCell)
            control = controls.country = new wxChoice(panel, kBlockIds[block].country);
        else if (cell.field == kRegionCell)
            control = controls.region = new wxChoice(panel, kBlockIds[block].region);
        else
            control = controls.texts[cell.field] = new wxTextCtrl(panel, kBlockIds[block].fields[cell.field]);
        grid->Add(control, wxGBPosition(cell.row, cell.column + 1), wxDefaultSpan,
                  wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, border);
    }
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    panel->SetSizer(grid);
    return panel;
}

void MainWin::CreateAddressPage(wxPanel* page)
{
    const int border = FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    auto* scrolled = new wxScrolledWindow(page, kAddressScrollId, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    scrolled->SetScrollRate(0, 8);
    column->Add(scrolled, 1, wxEXPAND | wxALL, border);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    scrolled->SetSizer(inner);

    addressNotebook_ = new wxNotebook(scrolled, kAddressNotebookId);
    inner->Add(addressNotebook_, 1, wxEXPAND | wxALL, border);

    // Billing address: the grid is the page.
    wxPanel* billing = CreateAddressGrid(addressNotebook_, 0, kBillingPageId);
    addressNotebook_->AddPage(billing, _("Rechnungsadresse"));

    // Shipping address and technical contact: a copy box above the grid.
    const auto copyPage = [&](wxWindowID pageId, wxWindowID boxId, const wxString& boxText, const wxString& boxName,
                              int block, wxWindowID fieldsId, wxCheckBox*& box, wxPanel*& fields,
                              const wxString& title) {
        auto* panel = new wxPanel(addressNotebook_, pageId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        box = new wxCheckBox(panel, boxId, boxText, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, boxName);
        box->SetValue(true);
        sizer->Add(box, 0, wxALL, border);
        fields = CreateAddressGrid(panel, block, fieldsId);
        sizer->Add(fields, 1, wxEXPAND | wxALL, border);
        addressNotebook_->AddPage(panel, title);
    };
    copyPage(kShippingAddressPageId, kShipToBillingBoxId, _("Lieferadresse gleich Rechnungsadresse"),
             "CheckbToggleShipAddr", 1, kShippingFieldsId, shipToBillingBox_, shippingFields_, _("Lieferadresse"));
    copyPage(kTechPageId, kTechToShippingBoxId, _("Technischer Kontakt gleich Lieferadresse"), "checkBox", 2,
             kTechFieldsId, techToShippingBox_, techFields_, _("Technischer Kontakt"));

    inner->Add(new wxStaticText(scrolled, wxID_STATIC,
                                wxGetTranslation(wxString::FromUTF8("* Diese Felder werden zur Auftragsbearbeitung "
                                                                    "benötigt. PLZ bitte ohne Länderkürzel."))),
               0, wxALL, border);
    inner->Add(new wxStaticLine(scrolled, wxID_STATIC), 0, wxEXPAND | wxALL, border);
    inner->Add(MakeProfileRow(scrolled, 0, 2), 0, wxEXPAND);
}

void MainWin::FillCountryChoices()
{
    for (AddressControls& block : addressBlocks_)
        block.country->Clear();
    Expr::Context& context = *wxGetApp().GetContext();
    countries_ = IdNameList(context.CallSymbol(context.Intern(u"GET-COUNTRIES"), {}));
    wxArrayString names;
    for (const IdAndName& country : countries_)
        names.Add(country.name);
    for (AddressControls& block : addressBlocks_)
        if (!names.empty())
            block.country->Append(names);
    if (UserProfile* profile = AsUserProfile(context.FindValue(u"CURRENT-PROFILE")))
        FromProfile(*profile);
    UpdateProfileChoices();
}

void MainWin::FillRegions(int block, std::int32_t country, std::int32_t entry)
{
    wxChoice* choice = addressBlocks_[block].region;
    choice->Clear();
    Expr::Context& context = *wxGetApp().GetContext();
    Expr::Object* regions = context.CallSymbol(context.Intern(u"GET-REGIONS"), {Expr::NewInteger(country)});
    if (regions == Expr::NIL) {
        choice->Disable();
        regionIds_[block].clear();
        return;
    }
    choice->Enable();
    regionIds_[block].clear();
    for (const IdAndName& region : IdNameList(regions)) {
        choice->Append(region.name);
        regionIds_[block].push_back(region.id);
    }
    if (entry >= 0 && static_cast<unsigned>(entry) < choice->GetCount())
        choice->SetSelection(entry);
}

wxString MainWin::CountryIdOf(int block) const
{
    const int selected = addressBlocks_[block].country->GetSelection();
    return selected >= 0 && static_cast<std::size_t>(selected) < countries_.size() ? countries_[selected].id
                                                                                   : wxString();
}

wxString MainWin::RegionIdOf(int block) const
{
    const int selected = addressBlocks_[block].region->GetSelection();
    const std::vector<wxString>& ids = regionIds_[block];
    return selected >= 0 && static_cast<std::size_t>(selected) < ids.size() ? ids[selected] : wxString();
}

wxString MainWin::StoredCountryOf(int block) const
{
    const int selected = std::max(addressBlocks_[block].country->GetSelection(), 0);
    if (static_cast<std::size_t>(selected) >= countries_.size())
        return wxString();
    return Expr::ToWxString(EscapeXml(Expr::ToUtf16(countries_[selected].id)));
}

wxString MainWin::StoredRegionOf(int block) const
{
    const int selected = std::max(addressBlocks_[block].region->GetSelection(), 0);
    const std::vector<wxString>& ids = regionIds_[block];
    if (static_cast<std::size_t>(selected) >= ids.size())
        return wxString();
    return Expr::ToWxString(EscapeXml(Expr::ToUtf16(ids[selected])));
}

void MainWin::OnCountryChoice(wxCommandEvent& event)
{
    int block = 0;
    while (block < kCountryBlockCount && event.GetEventObject() != addressBlocks_[block].country)
        ++block;
    if (block == kCountryBlockCount)
        return;
    const std::int32_t country = addressBlocks_[block].country->GetSelection();
    FillRegions(block, country, 0);
    if (block != 0)
        return;

    // The billing country decides which payment methods are offered.
    Expr::Context& context = *wxGetApp().GetContext();
    Expr::Object* method = GetSelectedPayment(context);
    const bool allowed = context.CallSymbol(context.Intern(u"PAYMENT-CHOICE-VALID-FOR-COUNTRY"),
                                            {method, Expr::NewInteger(country)}) != Expr::NIL;
    context.CallSymbol(context.Intern(u"UPDATE-AVAILABLE-PAYMENTS-FOR-COUNTRY"), {Expr::NewInteger(country)});
    // The choice always shows the methods of the new list, so that no entry
    // stands for a method the country does not offer: the chosen method
    // where it is still allowed, else the first.
    std::int32_t entry = 0;
    if (allowed) {
        Expr::Object* index = context.CallSymbol(context.Intern(u"GET-PAYMENT-INDEX-FOR-ID"), {method});
        if (Expr::Is(index, Expr::kIntegerType))
            entry = static_cast<Expr::Integer*>(index)->value;
    }
    FillPaymentChoice(entry);
}

void MainWin::OnCopyAddressBox(wxCommandEvent&)
{
    shippingFields_->Enable(!shipToBillingBox_->GetValue());
    techFields_->Enable(!techToShippingBox_->GetValue());
    SyncCurrentProfile();
}

void MainWin::OnCardAddressCheckbox(wxCommandEvent&)
{
    UpdateCardAddressFields();
    SyncCurrentProfile();
}

void MainWin::OnAddressPageChanged(wxBookCtrlEvent&)
{
    if (formReady_)
        SyncCurrentProfile();
}

UserProfile* MainWin::SyncCurrentProfile()
{
    UserProfile* profile = AsUserProfile(wxGetApp().GetContext()->FindValue(u"CURRENT-PROFILE"));
    if (profile == nullptr)
        return nullptr;
    ToProfile(*profile);
    if (formChangedProfile_) {
        FromProfile(*profile);
        formChangedProfile_ = false;
    }
    return profile;
}
