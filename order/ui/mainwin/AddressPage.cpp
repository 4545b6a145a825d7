// The page "Adressen": billing address, shipping address and technical
// contact on an inner notebook, the country and region lists that the
// start-up scripts give, and the two boxes that copy one address into the
// next.
#include "ui/mainwin/AddressPage.h"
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

// Negative, so that neither can be mistaken for an AddressField, which counts from 0 and serves as
// an index into texts.
constexpr int kCountryCell = -1;
constexpr int kRegionCell = -2;

// The cells of a block; the billing address adds the web address and the
// tax number, and only its required fields carry the star.
std::vector<AddressCell> AddressCells(int block)
{
    using F = AddressLayout::AddressField;
    const bool billing = block == 0;
    // Blocks 0 and 1 star the names, street, postcode, city and country; phone and e-mail are
    // starred in block 0 alone, and block 2 has no star. The street label is split after its UTF-8
    // bytes because the "e" that follows would otherwise be read as one more hex digit of the
    // escape.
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
    // In the other blocks these two entries of texts stay null, which ShowFields() passes over and
    // ReadProfile() takes as the sign to use the billing fields.
    if (billing) {
        cells.push_back({7, 0, F::kUrl, "WWW:"});
        cells.push_back({8, 0, F::kTaxno, "USt.-Id.:"});
    }
    return cells;
}

// The window ids of each block's controls, by field, then country and
// region (0 where the block has no such control).
struct BlockIds {
    // Indexed by AddressField, so the ids have to stand in the order of that enumeration; a field
    // inserted there needs an id at the same place in each block.
    wxWindowID fields[AddressLayout::kAddressFieldCount];
    wxWindowID country;
    wxWindowID region;
};

const BlockIds kBlockIds[AddressLayout::kAddressBlockCount] = {
    {{10042, 10043, 10044, 10045, 10046, 10047, 10048, 10051, 10052, 10053, 10054, 10055, 10056}, 10049, 10050},
    {{10008, 10010, 10012, 10013, 10014, 10015, 10016, 10029, 10034, 10016, 10036, 0, 0}, 10017, 10026},
    {{10117, 10091, 10100, 10067, 10109, 10067, 10068, 10105, 10122, 10125, 10126, 0, 0}, 10076, 10101},
};

// The stored text as it is shown, and the text as it is stored.
wxString Decoded(const wxString& stored)
{
    return Expr::ToWxString(UnescapeXml(Expr::ToUtf16(stored)));
}

// Interpreter functions are given the decoded text as a string object, not the escaped form that
// the profile holds.
Expr::Object* DecodedString(const wxString& stored)
{
    return Expr::NewString(UnescapeXml(Expr::ToUtf16(stored)));
}

// The counterpart of Decoded(): what is typed into a field is escaped before it goes into the
// profile, and unescaped again when it is shown.
wxString Escaped(const wxString& text)
{
    return Expr::ToWxString(EscapeXml(Expr::ToUtf16(text)));
}

wxString TextOf(const wxTextCtrl* text)
{
    return text != nullptr ? text->GetValue() : wxString();
}

// The integer an interpreter function gave; 0 for anything else.
std::int32_t IndexOf(Expr::Object* result)
{
    return Expr::Is(result, Expr::kIntegerType) ? static_cast<Expr::Integer*>(result)->value : 0;
}

// Selects the entry, or nothing when the choice has no such entry.
void SelectOrNone(wxChoice* choice, int entry)
{
    choice->SetSelection(entry >= 0 && static_cast<unsigned>(entry) < choice->GetCount() ? entry : wxNOT_FOUND);
}

// The text fields of an address block and their profile fields.
struct FieldOfProfile {
    // An index into AddressControls::texts. Paired with a member pointer, it lets one table serve
    // the billing, shipping and technical addresses alike.
    int control;
    wxString ProfileAddress::*field;
};

// Before the country, and after it.
constexpr FieldOfProfile kFieldsBeforeCountry[] = {
    {AddressLayout::kFirstname, &ProfileAddress::firstname}, {AddressLayout::kLastname, &ProfileAddress::lastname},
    {AddressLayout::kCompany, &ProfileAddress::company},     {AddressLayout::kDept, &ProfileAddress::dept},
    {AddressLayout::kStreet, &ProfileAddress::street},       {AddressLayout::kPostcode, &ProfileAddress::postcode},
    {AddressLayout::kCity, &ProfileAddress::city},
};
constexpr FieldOfProfile kFieldsAfterCountry[] = {
    {AddressLayout::kEmail, &ProfileAddress::email}, {AddressLayout::kPhone, &ProfileAddress::phone},
    {AddressLayout::kFax, &ProfileAddress::fax},     {AddressLayout::kMobile, &ProfileAddress::mobile},
    {AddressLayout::kUrl, &ProfileAddress::url},     {AddressLayout::kTaxno, &ProfileAddress::taxno},
};

template <std::size_t N>
void ShowFields(const AddressControls& block, const ProfileAddress& address, const FieldOfProfile (&fields)[N])
{
    // ChangeValue() sends no text event, unlike SetValue(), so filling the form is not taken for
    // typing.
    for (const FieldOfProfile& f : fields)
        if (wxTextCtrl* text = block.texts[f.control])
            text->ChangeValue(Decoded(address.*f.field));
}

} // namespace

// The events of these controls travel up to the window, so the handlers can be bound there by id
// before Create() has made the controls.
AddressPage::AddressPage(MainWin& window) : window_(window)
{
    for (const wxWindowID country : {MainWinIds::kBillingCountryId, MainWinIds::kShippingCountryId,
                                     MainWinIds::kTechCountryId, MainWinIds::kCardCountryId})
        window_.Bind(wxEVT_CHOICE, &AddressPage::OnCountryChoice, this, country);
    window_.Bind(wxEVT_CHECKBOX, &AddressPage::OnCopyAddressBox, this, MainWinIds::kShipToBillingBoxId);
    window_.Bind(wxEVT_CHECKBOX, &AddressPage::OnCopyAddressBox, this, MainWinIds::kTechToShippingBoxId);
    window_.Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &AddressPage::OnAddressPageChanged, this, MainWinIds::kAddressNotebookId);
}

// Makes a label and a control for each cell and leaves the control pointers in blocks_[block],
// through which the other methods reach them. The windows belong to the returned panel as its
// children, so blocks_ does not own them.
wxPanel* AddressPage::CreateAddressGrid(wxWindow* parent, int block, wxWindowID panelId)
{
    auto* panel = new wxPanel(parent, panelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(window_.FromDIP(wxSize(10, 20)));
    const int border = window_.FromDIP(5);
    AddressControls& controls = blocks_[block];
    for (const AddressCell& cell : AddressCells(block)) {
        // The labels stand untranslated in the table and are looked up here, when the page is
        // built, in the language then set.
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
    // Columns 1 and 3 hold the controls and share the extra width; the label columns 0 and 2 keep
    // their size.
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    panel->SetSizer(grid);
    return panel;
}

// Has to run before the methods that show or read addresses, since they use the boxes, panels and
// choices made here without testing them. It fills blocks 0 to 2 of blocks_ and not kCardBlock,
// and it leaves the country and region lists empty for FillCountryChoices() and FillRegions().
void AddressPage::Create(wxPanel* page)
{
    const int border = window_.FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    auto* scrolled =
        new wxScrolledWindow(page, MainWinIds::kAddressScrollId, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    // A horizontal rate of 0 keeps the page from scrolling sideways; vertically it moves in steps
    // of 8 pixels.
    scrolled->SetScrollRate(0, 8);
    column->Add(scrolled, 1, wxEXPAND | wxALL, border);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    scrolled->SetSizer(inner);

    addressNotebook_ = new wxNotebook(scrolled, MainWinIds::kAddressNotebookId);
    inner->Add(addressNotebook_, 1, wxEXPAND | wxALL, border);

    // Billing address: the grid is the page.
    wxPanel* billing = CreateAddressGrid(addressNotebook_, 0, MainWinIds::kBillingPageId);
    addressNotebook_->AddPage(billing, _("Rechnungsadresse"));

    // Shipping address and technical contact: a copy box above the grid.
    const auto copyPage = [&](wxWindowID pageId, wxWindowID boxId, const wxString& boxText, const wxString& boxName,
                              int block, wxWindowID fieldsId, wxCheckBox*& box, wxPanel*& fields,
                              const wxString& title) {
        // box and fields are references to the page's members, so each call leaves its two
        // pointers where UpdateCopiedBlocks() and ShowProfile() find them.
        auto* panel = new wxPanel(addressNotebook_, pageId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        box = new wxCheckBox(panel, boxId, boxText, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, boxName);
        // SetValue() sends no check box event, so the panel below is not disabled by this; that
        // follows with ShowProfile() or UpdateCopiedBlocks().
        box->SetValue(true);
        sizer->Add(box, 0, wxALL, border);
        fields = CreateAddressGrid(panel, block, fieldsId);
        sizer->Add(fields, 1, wxEXPAND | wxALL, border);
        addressNotebook_->AddPage(panel, title);
    };
    copyPage(MainWinIds::kShippingAddressPageId, MainWinIds::kShipToBillingBoxId,
             _("Lieferadresse gleich Rechnungsadresse"), "CheckbToggleShipAddr", 1, MainWinIds::kShippingFieldsId,
             shipToBillingBox_, shippingFields_, _("Lieferadresse"));
    copyPage(MainWinIds::kTechPageId, MainWinIds::kTechToShippingBoxId, _("Technischer Kontakt gleich Lieferadresse"),
             "checkBox", 2, MainWinIds::kTechFieldsId, techToShippingBox_, techFields_, _("Technischer Kontakt"));

    inner->Add(new wxStaticText(scrolled, wxID_STATIC,
                                wxGetTranslation(wxString::FromUTF8("* Diese Felder werden zur Auftragsbearbeitung "
                                                                    "benötigt. PLZ bitte ohne Länderkürzel."))),
               0, wxALL, border);
    inner->Add(new wxStaticLine(scrolled, wxID_STATIC), 0, wxEXPAND | wxALL, border);
    inner->Add(window_.Profiles().MakeRow(scrolled, 0, 2), 0, wxEXPAND);
}

// Loads the country list anew and gives it to all the blocks, the card holder's included, so their
// choices have to exist by now. Entry n of each choice is countries_[n]; the methods that turn a
// selection into an id rely on this, so the list and the choices have to change together.
void AddressPage::FillCountryChoices()
{
    for (AddressControls& block : blocks_)
        block.country->Clear();
    Expr::Context& context = window_.Interpreter();
    countries_ = IdNameList(context.CallSymbol(context.Intern(u"GET-COUNTRIES"), {}));
    wxArrayString names;
    for (const IdAndName& country : countries_)
        names.Add(country.name);
    for (AddressControls& block : blocks_)
        if (!names.empty())
            block.country->Append(names);
    // Clearing the choices dropped their selections, so the current profile, if there is one, is
    // put into the form again.
    if (UserProfile* profile = AsUserProfile(context.FindValue(u"CURRENT-PROFILE")))
        window_.Profiles().FromProfile(*profile);
    window_.Profiles().UpdateProfileChoices();
}

// Rebuilds the region list of one block. country is a position in the country list, not an id, and
// entry is the region to select; an entry out of range selects nothing. Entry n of the choice
// belongs to regionIds_[block][n], which is why both are emptied and filled together.
void AddressPage::FillRegions(int block, std::int32_t country, std::int32_t entry)
{
    wxChoice* choice = blocks_[block].region;
    choice->Clear();
    Expr::Context& context = window_.Interpreter();
    Expr::Object* regions = context.CallSymbol(context.Intern(u"GET-REGIONS"), {Expr::NewInteger(country)});
    // NIL stands for a country without regions. The ids are emptied too, so that RegionIdOf() and
    // StoredRegionOf() give an empty string and not a region of the country shown before.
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

// Empty when nothing is selected, whereas StoredCountryOf() then takes the first country. The id
// is returned as the interpreter gave it, not escaped.
wxString AddressPage::CountryIdOf(int block) const
{
    const int selected = blocks_[block].country->GetSelection();
    return selected >= 0 && static_cast<std::size_t>(selected) < countries_.size() ? countries_[selected].id
                                                                                   : wxString();
}

wxString AddressPage::RegionIdOf(int block) const
{
    const int selected = blocks_[block].region->GetSelection();
    const std::vector<wxString>& ids = regionIds_[block];
    return selected >= 0 && static_cast<std::size_t>(selected) < ids.size() ? ids[selected] : wxString();
}

wxString AddressPage::StoredCountryOf(int block) const
{
    // wxNOT_FOUND is -1, so the maximum turns a missing selection into entry 0: the profile gets
    // the first country. An empty string is left for the case that the country list is empty.
    const int selected = std::max(blocks_[block].country->GetSelection(), 0);
    if (static_cast<std::size_t>(selected) >= countries_.size())
        return wxString();
    return Expr::ToWxString(EscapeXml(Expr::ToUtf16(countries_[selected].id)));
}

wxString AddressPage::StoredRegionOf(int block) const
{
    // As with the country, no selection counts as the first region. For a country without regions
    // the id list is empty, so position 0 fails the test below and an empty string is stored.
    const int selected = std::max(blocks_[block].region->GetSelection(), 0);
    const std::vector<wxString>& ids = regionIds_[block];
    if (static_cast<std::size_t>(selected) >= ids.size())
        return wxString();
    return Expr::ToWxString(EscapeXml(Expr::ToUtf16(ids[selected])));
}

void AddressPage::OnCountryChoice(wxCommandEvent& event)
{
    // One handler serves the four country choices, so the block is found by comparing the control
    // that sent the event. If none matches, block ends at kCountryBlockCount and nothing is done.
    int block = 0;
    while (block < kCountryBlockCount && event.GetEventObject() != blocks_[block].country)
        ++block;
    if (block == kCountryBlockCount)
        return;
    const std::int32_t country = blocks_[block].country->GetSelection();
    // The former region does not belong to the new country, so its first region is selected.
    FillRegions(block, country, 0);
    if (block != 0)
        return;

    // The billing country decides which payment methods are offered.
    Expr::Context& context = window_.Interpreter();
    // The method chosen so far is fetched before the list of available payments is replaced, and
    // its index is asked for afterwards, because the same method may stand at another place in the
    // new list.
    Expr::Object* method = window_.Payment().GetSelectedPayment(context);
    const bool allowed = context.CallSymbol(context.Intern(u"PAYMENT-CHOICE-VALID-FOR-COUNTRY"),
                                            {method, Expr::NewInteger(country)}) != Expr::NIL;
    context.CallSymbol(context.Intern(u"UPDATE-AVAILABLE-PAYMENTS-FOR-COUNTRY"), {Expr::NewInteger(country)});
    // The choice always shows the methods of the new list, so that no entry
    // stands for a method the country does not offer: the chosen method
    // where it is still allowed, else the first.
    std::int32_t entry = 0;
    // entry stays 0, the first method, when the old one is not allowed and also when the lookup
    // gives no integer.
    if (allowed) {
        Expr::Object* index = context.CallSymbol(context.Intern(u"GET-PAYMENT-INDEX-FOR-ID"), {method});
        if (Expr::Is(index, Expr::kIntegerType))
            entry = static_cast<Expr::Integer*>(index)->value;
    }
    window_.Payment().FillPaymentChoice(entry);
}

// Disabling a panel disables the controls in it. Their texts stay as they are; the copying itself
// is done by ReadProfile().
void AddressPage::UpdateCopiedBlocks()
{
    shippingFields_->Enable(!shipToBillingBox_->GetValue());
    techFields_->Enable(!techToShippingBox_->GetValue());
}

void AddressPage::OnCopyAddressBox(wxCommandEvent&)
{
    UpdateCopiedBlocks();
    // The state of the boxes is part of the profile and decides which address ReadProfile() takes,
    // so a click is followed by a sync.
    window_.Profiles().SyncCurrentProfile();
}

void AddressPage::OnAddressPageChanged(wxBookCtrlEvent&)
{
    // A page change can already be reported while the notebook is being filled. Reading the form
    // then would reach controls that do not exist yet, so the sync waits until the form is ready.
    if (window_.IsFormReady())
        window_.Profiles().SyncCurrentProfile();
}

// Selects the country by its id and then rebuilds the region list for it. An id that is not in the
// list, such as the empty one of a blank address, falls back on position 0, the first country;
// with an empty list SelectOrNone() selects nothing.
void AddressPage::ShowCountryAndRegion(int block, const wxString& country, const wxString& region)
{
    std::int32_t index = 0;
    for (std::size_t i = 0; i < countries_.size(); ++i) {
        if (countries_[i].id == country) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    SelectOrNone(blocks_[block].country, index);
    Expr::Context& context = window_.Interpreter();
    // The region is looked up by the two ids, decoded first, and not by searching regionIds_,
    // which still holds the regions of the country shown before. A result that is no integer
    // counts as 0, the first region.
    const std::int32_t regionIndex = IndexOf(
        context.CallSymbol(context.Intern(u"GET-REGION-INDEX-BY-ID"), {DecodedString(country), DecodedString(region)}));
    FillRegions(block, index, regionIndex);
}

// Fills the three blocks from the profile, the counterpart of ReadProfile(). The fields are set
// without sending events of their own, so showing a profile does not start the handlers that write
// the form back into one.
void AddressPage::ShowProfile(const UserProfile& profile)
{
    Expr::Context& context = window_.Interpreter();
    // The billing address, with the tax that its destination carries.
    const ProfileAddress& billing = profile.billingAddr;
    ShowFields(blocks_[0], billing, kFieldsBeforeCountry);
    ShowCountryAndRegion(0, billing.country, billing.region);
    // The ids come from the profile and not from the choices, so the tax follows the stored
    // destination even where the choice fell back on its first entry. The third argument is true
    // when a tax number is stored.
    context.CallSymbol(
        context.Intern(u"SET-TAX-FOR-DESTINATION"),
        {DecodedString(billing.country), DecodedString(billing.region), Expr::Truth(!billing.taxno.empty())});
    ShowFields(blocks_[0], billing, kFieldsAfterCountry);

    // The shipping address and the technical contact, each disabled while
    // it copies the block before it.
    const auto showCopyingBlock = [&](int block, const ProfileAddress& address, bool copies, wxCheckBox* box,
                                      wxPanel* fields) {
        // The block's own stored address is shown even when it copies the one before; copies
        // affects just the box and whether the panel can be edited.
        ShowFields(blocks_[block], address, kFieldsBeforeCountry);
        ShowCountryAndRegion(block, address.country, address.region);
        ShowFields(blocks_[block], address, kFieldsAfterCountry);
        // No event comes from SetValue(), so OnCopyAddressBox() does not sync the form while it is
        // still being filled.
        box->SetValue(copies);
        fields->Enable(!copies);
    };
    showCopyingBlock(1, profile.shippingAddr, profile.shippingUseBillingAddr, shipToBillingBox_, shippingFields_);
    showCopyingBlock(2, profile.techAddr, profile.techUseShippingAddr, techToShippingBox_, techFields_);
}

void AddressPage::ReadProfile(UserProfile& profile) const
{
    // An address block; the shipping and technical blocks take the web
    // address and the tax number of the billing block.
    const auto readBlock = [&](int block, ProfileAddress& address) {
        const AddressControls& controls = blocks_[block];
        const auto text = [&](int field) {
            // A pointer is null just where the block has no such control; the billing block has
            // them all, so the fallback finds a field once Create() has run.
            const wxTextCtrl* own = controls.texts[field];
            return Escaped(TextOf(own != nullptr ? own : blocks_[0].texts[field]));
        };
        address.firstname = text(kFirstname);
        address.lastname = text(kLastname);
        address.company = text(kCompany);
        address.dept = text(kDept);
        address.street = text(kStreet);
        address.postcode = text(kPostcode);
        address.city = text(kCity);
        address.country = StoredCountryOf(block);
        address.region = StoredRegionOf(block);
        address.email = text(kEmail);
        address.phone = text(kPhone);
        address.fax = text(kFax);
        address.mobile = text(kMobile);
        address.url = text(kUrl);
        address.taxno = text(kTaxno);
    };
    // The order matters, since each address may be copied from the one before: billing is read
    // first, then shipping, then the technical contact. With both boxes checked, all three end up
    // equal to the billing address.
    readBlock(0, profile.billingAddr);
    profile.shippingUseBillingAddr = shipToBillingBox_->GetValue();
    // The whole address is copied, country and region included, and whatever stands in the
    // disabled fields is not read.
    if (profile.shippingUseBillingAddr)
        profile.shippingAddr = profile.billingAddr;
    else
        readBlock(1, profile.shippingAddr);
    profile.techUseShippingAddr = techToShippingBox_->GetValue();
    // Copies the shipping address as just settled above: with the shipping box clear and this one
    // checked, the technical contact gets what was typed as the shipping address, not the billing
    // address.
    if (profile.techUseShippingAddr)
        profile.techAddr = profile.shippingAddr;
    else
        readBlock(2, profile.techAddr);
}
