// The page "Zahlungsweise": the payment methods that the start-up scripts
// offer for the billing country, and below the choice only the details of
// the chosen method: the card data with the card holder's address, a note
// for invoice and for prepayment, the account and the mandate text for
// direct debit.
#include "ui/mainwin/PaymentPage.h"
#include "ui/mainwin/DigitsOnly.h"
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/SepaMandate.h"

#include "Shipping/OrderContext.h"
#include "Shipping/OrderValues.h"
#include "ui/DialogPrompts.h"

#include "ui/OrderApp.h"
#include "ui/validation/GermanIban.h"

#include "Basket/OrderSettings.h"
#include "Basket/UserProfile.h"
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Whether the object is the symbol of that name.
bool IsSymbolNamed(Expr::Context& context, Expr::Object* o, std::u16string_view name)
{
    // Compares by identity, which relies on Intern giving the same symbol object for the same
    // name.
    return o == context.Intern(name);
}

// The texts of a list of strings, in order; a non-string element gives an
// empty entry, anything that is no list none.
wxArrayString NamesOf(Expr::Object* list)
{
    wxArrayString names;
    for (; Expr::IsCons(list); list = Expr::Cdr(list)) {
        Expr::Object* name = Expr::Car(list);
        // A non-string must still take up an entry: the position in the choice is later used as
        // the position in the interpreter's list, and a skipped name would shift all entries after
        // it.
        names.Add(Expr::Is(name, Expr::kStringType) ? Expr::ToWxString(static_cast<Expr::StringObject*>(name)->text)
                                                    : wxString());
    }
    return names;
}

// Refills the choice with the names the interpreter's function gives and
// selects the entry (none when it has no such entry).
void FillChoice(Expr::Context& context, wxChoice* choice, std::u16string_view function, int index)
{
    choice->Clear();
    const wxArrayString names = NamesOf(context.CallSymbol(context.Intern(function), {}));
    if (!names.empty())
        choice->Append(names);
    // Negative values are ruled out before the cast, which would make them huge. With three names,
    // 2 selects the last one, while 3 and -1 select nothing.
    choice->SetSelection(index >= 0 && static_cast<unsigned>(index) < choice->GetCount() ? index : wxNOT_FOUND);
}

// The stored text as it is shown.
wxString Decoded(const wxString& stored)
{
    // The counterpart of Escaped: ShowProfile decodes what ReadProfile escaped, so a name with "&"
    // comes back to the form as it was typed.
    return Expr::ToWxString(UnescapeXml(Expr::ToUtf16(stored)));
}

wxString Escaped(const wxString& text)
{
    return Expr::ToWxString(EscapeXml(Expr::ToUtf16(text)));
}

// An account text as stored: no white space, capitals, escaped.
wxString AccountText(const wxString& text)
{
    // Capitals are made before the escaping, otherwise the entity names would be changed as well,
    // "&amp;" into "&AMP;". For example, "de12 3456" is stored as "DE123456".
    return Escaped(Expr::ToWxString(RemoveWhiteSpace(Expr::ToUtf16(text))).Upper());
}

// The integer an interpreter function gave; 0 for anything else.
std::int32_t IndexOf(Expr::Object* result)
{
    // As an index the fallback 0 means the first entry, not "none", so a function that gives no
    // integer leads to the first entry being selected.
    return Expr::Is(result, Expr::kIntegerType) ? static_cast<Expr::Integer*>(result)->value : 0;
}

// Lets a symbol pointer of the profile that is null be passed to an interpreter function, which
// gets NIL instead.
Expr::Object* OrNil(Expr::Symbol* symbol)
{
    return symbol != nullptr ? static_cast<Expr::Object*>(symbol) : Expr::NIL;
}

// Selects the entry, or nothing when the choice has no such entry.
void SelectOrNone(wxChoice* choice, int entry)
{
    // Callers may pass the plain result of a subtraction: a stored month 0 arrives here as -1, a
    // year already past as a negative number, and both clear the selection.
    choice->SetSelection(entry >= 0 && static_cast<unsigned>(entry) < choice->GetCount() ? entry : wxNOT_FOUND);
}

// The key of a list's entry: its first element when that is a symbol.
Expr::Symbol* KeyOf(Expr::Object* entry)
{
    Expr::Object* key = Expr::Car(entry);
    return Expr::Is(key, Expr::kSymbolType) ? static_cast<Expr::Symbol*>(key) : Expr::NIL;
}

// The key of the list's entry at the position; NIL when the list ends first.
Expr::Symbol* KeyAt(Expr::Object* list, int position)
{
    // Stops at the end of the list, so a position past it gives NIL instead of reading on.
    // Positions count from 0; a negative one acts like 0.
    for (int i = 0; i < position && Expr::IsCons(list); ++i)
        list = Expr::Cdr(list);
    return Expr::IsCons(list) ? KeyOf(Expr::Car(list)) : Expr::NIL;
}

} // namespace

// The handlers are bound on the window by control id, which works before Create has made the
// controls, because command events travel up from a control to its parent windows.
PaymentPage::PaymentPage(MainWin& window) : window_(window)
{
    window_.Bind(wxEVT_CHECKBOX, &PaymentPage::OnCardAddressCheckbox, this, MainWinIds::kCardAddressBoxId);
    window_.Bind(wxEVT_CHOICE, &PaymentPage::OnPaymentChoice, this, MainWinIds::kPaymentChoiceId);
}

// Puts the choice and below it one panel for each kind of payment detail into the same vertical
// sizer. ShowPaymentDetails later shows the panel that fits the method; hidden ones take no room
// in the sizer. The other methods use the controls made here without testing for null, so this has
// to run before them.
void PaymentPage::Create(wxPanel* page)
{
    const int border = window_.FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND);
    auto* frame = new wxStaticBox(page, wxID_ANY, _("Zahlungsweise"));
    auto* framed = new wxStaticBoxSizer(frame, wxVERTICAL);
    row->Add(framed, 1, wxEXPAND | wxALL, border);
    controls_.box = new wxBoxSizer(wxVERTICAL);
    framed->Add(controls_.box, 1, wxEXPAND);

    controls_.method = new wxChoice(page, MainWinIds::kPaymentChoiceId);
    controls_.box->Add(controls_.method, 0, wxALL, border);
    controls_.box->AddSpacer(window_.FromDIP(5));
    controls_.cardPanel = CreateCardPanel(page);
    controls_.box->Add(controls_.cardPanel, 1, wxEXPAND);

    // The two notes share their window id; only the window's references
    // tell them apart.
    const auto note = [&](wxPanel*& panel, const wxString& text) {
        // The panel is taken by reference, so this assignment fills the member of controls_ that
        // the caller named, while the label is handed back for callers that need to change its
        // text.
        panel = new wxPanel(page, MainWinIds::kPaymentNoteId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        auto* label = new wxStaticText(panel, wxID_STATIC, text);
        label->Wrap(window_.FromDIP(300));
        sizer->Add(label, 0, wxALL, border);
        panel->Hide();
        controls_.box->Add(panel, 1, wxEXPAND);
        return label;
    };
    // This label is kept because FinishForSite replaces its text for the overseas site; the label
    // of the prepayment note never changes, so it is not stored.
    controls_.invoiceText =
        note(controls_.invoiceNote, TranslatedText("Hinweis: Die Zahlungsweise 'Rechnung' ist nur für "
                                                   "Firmen, Institute oder ab der dritten Bestellung "
                                                   "zulässig."));
    note(controls_.prepaymentNote, TranslatedText("Der Versand erfolgt nach Zahlungseingang.\nUnsere Bankverbindung "
                                                  "erhalten Sie mit der\nAuftragsbestätigung."));
    controls_.debitPanel = CreateDebitPanel(page);
    controls_.debitPanel->Hide();
    controls_.box->Add(controls_.debitPanel, 1, wxEXPAND);

    column->Add(window_.Profiles().MakeRow(page, 1, 3), 0, wxEXPAND);
}

// The input fields sit in a panel of their own inside the card panel, with the note beside them in
// the outer sizer. That way FinishForSite can hide all fields at once and still show the note.
wxPanel* PaymentPage::CreateCardPanel(wxWindow* parent)
{
    const int border = window_.FromDIP(5);
    auto* panel =
        new wxPanel(parent, MainWinIds::kCardPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* column = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(column);
    controls_.cardGrid =
        new wxPanel(panel, MainWinIds::kCardGridId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    column->Add(controls_.cardGrid, 0, wxEXPAND);
    controls_.cardNote = new wxStaticText(
        panel, MainWinIds::kCardNoteId,
        TranslatedText("* Benötigte Angaben. Die Angaben werden verschlüsselt übermittelt.\n"
                       "Kreditkartendaten werden nicht im Profil gespeichert und müssen bei jeder Bestellung erneut "
                       "eingegeben werden."));
    column->Add(controls_.cardNote, 0, wxALL, border);

    wxPanel* grid = controls_.cardGrid;
    auto* gridColumn = new wxBoxSizer(wxVERTICAL);
    grid->SetSizer(gridColumn);
    auto* cells = new wxGridBagSizer(0, 0);
    cells->SetEmptyCellSize(window_.FromDIP(wxSize(10, 20)));
    gridColumn->Add(cells, 1, wxEXPAND);
    // Both helpers place by row and column: labels stand right-aligned in one cell, fields may
    // span several columns. A grid bag sizer does not accept two items in the same cell, so a new
    // field needs a free position.
    const auto label = [&](int row, int column, const char* text) {
        cells->Add(new wxStaticText(grid, wxID_STATIC, TranslatedText(text)), wxGBPosition(row, column), wxDefaultSpan,
                   wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, border);
    };
    const auto field = [&](wxWindow* control, int row, int column, int span) {
        cells->Add(control, wxGBPosition(row, column), wxGBSpan(1, span), wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL,
                   border);
    };
    // Collects the card holder's address controls while they are created; only street, postcode,
    // city, country and region are set in this method.
    AddressControls card;

    label(0, 0, "Ausgeber*:");
    field(controls_.issuer = new wxChoice(grid, MainWinIds::kCardIssuerId), 0, 1, 1);
    label(1, 0, "Karteninhaber*:");
    field(controls_.holder = new wxTextCtrl(grid, MainWinIds::kCardHolderId), 1, 1, 3);
    label(2, 0, "Kartennummer*:");
    field(controls_.number = new wxTextCtrl(grid, MainWinIds::kCardNumberId), 2, 1, 1);
    label(2, 2, "Kartenprüfnummer*:");
    field(controls_.check = new wxTextCtrl(grid, MainWinIds::kCardCheckId), 2, 3, 1);
    label(3, 0, "Gültig bis*:");
    auto* validity = new wxBoxSizer(wxHORIZONTAL);
    controls_.month = new wxChoice(grid, MainWinIds::kCardMonthId);
    controls_.year = new wxChoice(grid, MainWinIds::kCardYearId);
    validity->Add(controls_.month, 0, wxALIGN_CENTER_VERTICAL);
    validity->Add(new wxStaticText(grid, wxID_STATIC, "/"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
    validity->Add(controls_.year, 0, wxALIGN_CENTER_VERTICAL);
    cells->Add(validity, wxGBPosition(3, 1), wxGBSpan(1, 2), wxALIGN_CENTER_VERTICAL | wxALL, border);
    // Row 4 is left out on purpose of the layout: it gets the empty cell height of 20 DIP and
    // separates the card data from the address.
    label(5, 0, "Adresse*:");
    controls_.sameAsBilling = new wxCheckBox(grid, MainWinIds::kCardAddressBoxId, _("Gleich Rechnungsadresse."));
    controls_.sameAsBilling->SetValue(true);
    field(controls_.sameAsBilling, 5, 1, 3);
    label(6, 0, "Straße*:");
    field(card.texts[kStreet] = new wxTextCtrl(grid, MainWinIds::kCardStreetId), 6, 1, 3);
    label(7, 0, "PLZ*:");
    field(card.texts[kPostcode] = new wxTextCtrl(grid, MainWinIds::kCardPostcodeId), 7, 1, 1);
    // The label and the field of the city share one sizer across columns 2 and 3, so the field
    // starts right after its label instead of at the column border.
    auto* city = new wxBoxSizer(wxHORIZONTAL);
    city->Add(new wxStaticText(grid, wxID_STATIC, _("Ort*:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    card.texts[kCity] = new wxTextCtrl(grid, MainWinIds::kCardCityId);
    city->Add(card.texts[kCity], 1, wxALIGN_CENTER_VERTICAL);
    cells->Add(city, wxGBPosition(7, 2), wxGBSpan(1, 2), wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, border);
    label(8, 0, "Land*:");
    field(card.country = new wxChoice(grid, MainWinIds::kCardCountryId), 8, 1, 1);
    label(8, 2, "Region:");
    field(card.region = new wxChoice(grid, MainWinIds::kCardRegionId), 8, 3, 1);
    cells->AddGrowableCol(1);
    cells->AddGrowableCol(3);
    // From here on the address page holds these controls. UpdateCardAddressFields, ShowProfile and
    // ReadProfile fetch them back with kCardBlock, so they depend on this call.
    window_.Addresses().SetCardBlock(card);
    return panel;
}

// Builds three rows of label and field, then the two texts. Rows 3, 4 and 6 hold nothing and act
// as gaps.
wxPanel* PaymentPage::CreateDebitPanel(wxWindow* parent)
{
    const int border = window_.FromDIP(5);
    auto* panel = new wxPanel(parent, MainWinIds::kDebitPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(column);
    auto* cells = new wxGridBagSizer(0, 0);
    cells->SetEmptyCellSize(window_.FromDIP(wxSize(10, 20)));
    column->Add(cells, 1, wxEXPAND);
    // The control is a reference to a member pointer, so each call below both creates the field
    // and stores it in controls_.
    const auto row = [&](int index, const char* text, wxTextCtrl*& control, wxWindowID id) {
        cells->Add(new wxStaticText(panel, wxID_STATIC, TranslatedText(text)), wxGBPosition(index, 0), wxDefaultSpan,
                   wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, border);
        control = new wxTextCtrl(panel, id);
        cells->Add(control, wxGBPosition(index, 1), wxDefaultSpan, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, border);
    };
    row(0, "Kontoinhaber:", controls_.debitHolder, MainWinIds::kDebitHolderId);
    row(1, "IBAN:", controls_.iban, MainWinIds::kIbanId);
    row(2, "BIC (SWIFT-Code):", controls_.bic, MainWinIds::kBicId);
    cells->Add(
        new wxStaticText(panel, wxID_STATIC,
                         TranslatedText("Die Bankverbindung wird verschlüsselt übermittelt und nur verschlüsselt "
                                        "gespeichert.")),
        wxGBPosition(5, 0), wxGBSpan(1, 2), wxALL, border);
    const OrderSettingsRecord& settings = window_.Program().settings;
    // The text is left unwrapped here; FinishForSite breaks it into lines. It is built once from
    // the settings, so later changes to them do not show.
    controls_.mandate = new wxStaticText(
        panel, wxID_STATIC,
        SepaMandateText(settings.SepaCreditorId, settings.SepaCreditorName, settings.SepaCreditorAddress));
    cells->Add(controls_.mandate, wxGBPosition(7, 0), wxGBSpan(1, 2), wxALL, border);
    cells->AddGrowableCol(1);
    return panel;
}

// The position of an entry carries its value: month entry 0 is "01", year entry 0 is the current
// year. ShowProfile and ReadProfile calculate with that, so both lists must stay without gaps and
// in this order. In 2030 the years would run from 2030 to 2050, 21 entries, and entry 3 would be
// 2033.
void PaymentPage::FillCardDateChoices()
{
    controls_.month->Clear();
    for (int month = 1; month <= 12; ++month)
        controls_.month->Append(wxString::Format("%02d", month));
    controls_.month->SetSelection(0);
    controls_.year->Clear();
    const int year = wxDateTime::GetCurrentYear();
    for (int offset = 0; offset <= 20; ++offset)
        controls_.year->Append(wxString::Format("%04d", year + offset));
    controls_.year->SetSelection(0);
}

// Setting a selection from code sends no choice event in wxWidgets, so the panels have to be
// switched here explicitly.
void PaymentPage::FillPaymentChoice(int index)
{
    FillChoice(window_.Interpreter(), controls_.method, u"GET-PAYMENT-NAMES", index);
    ShowPaymentDetails();
}

void PaymentPage::FillCreditCardChoice(int index)
{
    FillChoice(window_.Interpreter(), controls_.issuer, u"GET-CREDIT-CARD-NAMES", index);
}

// Finds the method by walking AVAILABLE-PAYMENTS to the selected position, which requires that
// GET-PAYMENT-NAMES lists the names in the same order. The result is the first element of the
// entry, or NIL when the list is too short or the entry is no list.
Expr::Object* PaymentPage::GetSelectedPayment(Expr::Context& context) const
{
    // No selection (-1) counts as the first entry, so the result may be a method although the
    // choice shows none.
    const int selected = std::max(controls_.method->GetSelection(), 0);
    Expr::Object* entries = context.FindValue(u"AVAILABLE-PAYMENTS");
    for (int i = 0; i < selected && Expr::IsCons(entries); ++i)
        entries = Expr::Cdr(entries);
    if (!Expr::IsCons(entries))
        return Expr::NIL;
    Expr::Object* entry = Expr::Car(entries);
    return Expr::IsCons(entry) ? Expr::Car(entry) : Expr::NIL;
}

void PaymentPage::ShowPaymentDetails()
{
    Expr::Context& context = window_.Interpreter();
    Expr::Object* method = GetSelectedPayment(context);
    // At most one of the four panels is shown, since the method is compared with four different
    // symbols. A method without details, such as CA, or NIL hides them all.
    controls_.cardPanel->Show(IsSymbolNamed(context, method, u"CC"));
    controls_.invoiceNote->Show(IsSymbolNamed(context, method, u"IN"));
    controls_.prepaymentNote->Show(IsSymbolNamed(context, method, u"PP"));
    controls_.debitPanel->Show(IsSymbolNamed(context, method, u"BE"));
    // Showing or hiding a panel does not move its neighbours; the sizer must be laid out again to
    // close or open the space.
    controls_.box->Layout();
    window_.Layout();
}

// The address fields are only open for input while the box is unticked. Their contents stay as
// they are, so unticking brings back what was there before.
void PaymentPage::UpdateCardAddressFields()
{
    const bool own = !controls_.sameAsBilling->GetValue();
    const AddressControls& card = window_.Addresses().GetAddressBlock(kCardBlock);
    // The casts give the list one element type; text fields and choices are different classes and
    // could not be deduced together.
    for (wxWindow* control : {static_cast<wxWindow*>(card.texts[kStreet]),
                              static_cast<wxWindow*>(card.texts[kPostcode]), static_cast<wxWindow*>(card.texts[kCity]),
                              static_cast<wxWindow*>(card.country), static_cast<wxWindow*>(card.region)})
        control->Enable(own);
}

void PaymentPage::OnCardAddressCheckbox(wxCommandEvent&)
{
    // The fields are switched first and the profile is synchronised afterwards, since the box
    // decides which address ReadProfile stores.
    UpdateCardAddressFields();
    window_.Profiles().SyncCurrentProfile();
}

void PaymentPage::OnPaymentChoice(wxCommandEvent&)
{
    ShowPaymentDetails();
    Expr::Context& context = window_.Interpreter();
    // The choice of payment also reaches into shipping: CA passes "PICKUP" as the method override,
    // every other method an empty text. Without a shipping master there is nothing to tell.
    const bool pickUp = IsSymbolNamed(context, GetSelectedPayment(context), u"CA");
    if (ShippingMaster* master = window_.Program().shipping.get())
        master->SetMethodOverride(pickUp ? "PICKUP" : "");
}

// Adapts texts and fields to the site and needs the controls that Create made. The two flags are
// handled independently of each other.
void PaymentPage::FinishForSite(bool home, bool overseas)
{
    if (home) {
        // The card data are taken after the order; the page only says so.
        controls_.cardGrid->Hide();
        controls_.cardNote->SetLabel(TranslatedText(
            "Alle weiteren Informationen zu Ihrer Zahlung erhalten Sie zusammen mit der Auftragsbestätigung."));
    }
    // Wrap writes line breaks into the label for the given width, here 700 DIP.
    controls_.mandate->Wrap(window_.FromDIP(700));
    if (overseas) {
        controls_.invoiceText->SetLabel(TranslatedText("Hinweis: Die Zahlungsweise 'Rechnung' ist nur für Firmen "
                                                       "innerhalb der USA, Institute oder ab der dritten Bestellung "
                                                       "zulässig."));
        // SetLabel replaced the text together with the breaks Create had put in, so the new one is
        // wrapped again to the same 300 DIP.
        controls_.invoiceText->Wrap(window_.FromDIP(300));
    }
}

// Fills the form from the profile, the reverse of ReadProfile. Text fields are set with
// ChangeValue, which unlike SetValue sends no text event, so filling the form does not look like
// typing.
void PaymentPage::ShowProfile(const UserProfile& profile)
{
    Expr::Context& context = window_.Interpreter();
    // Refills the list of methods as well as selecting one, so the names are fetched anew each
    // time a profile is shown.
    FillPaymentChoice(
        IndexOf(context.CallSymbol(context.Intern(u"GET-PAYMENT-INDEX-FOR-ID"), {OrNil(profile.paymentType)})));

    // The home site takes no card data in the form.
    if (!SiteIs(context, u"DURNAT")) {
        FillCreditCardChoice(
            IndexOf(context.CallSymbol(context.Intern(u"GET-CARD-INDEX-FOR-ID"), {OrNil(profile.CC_issuer)})));
        controls_.holder->ChangeValue(Decoded(profile.CC_holder));
        // Number and check number are shown undecoded because ReadProfile stores them unescaped,
        // the number as digits only.
        controls_.number->ChangeValue(profile.CC_cardNo);
        controls_.check->ChangeValue(profile.CC_ccv);
        // An invalid month is only logged and the method goes on; SelectOrNone then leaves the
        // choice empty. A stored 12 selects entry 11.
        if (profile.CC_validityMonth < 1 || profile.CC_validityMonth > 12)
            wxLogError("Invalid CC validity month: %d", static_cast<int>(profile.CC_validityMonth));
        SelectOrNone(controls_.month, profile.CC_validityMonth - 1);
        if (profile.CC_validityYear < 2010 || profile.CC_validityYear > 2100)
            wxLogError("Invalid CC validity year: %d", static_cast<int>(profile.CC_validityYear));
        // The entry is the distance from the current year: in 2030, a stored 2032 selects entry 2,
        // while 2028 gives -2 and selects nothing.
        SelectOrNone(controls_.year, profile.CC_validityYear - wxDateTime::GetCurrentYear());
        AddressPage& addresses = window_.Addresses();
        const AddressControls& card = addresses.GetAddressBlock(kCardBlock);
        card.texts[kStreet]->ChangeValue(Decoded(profile.CC_Addr.street));
        card.texts[kPostcode]->ChangeValue(Decoded(profile.CC_Addr.postcode));
        card.texts[kCity]->ChangeValue(Decoded(profile.CC_Addr.city));
        addresses.ShowCountryAndRegion(kCardBlock, profile.CC_Addr.country, profile.CC_Addr.region);
        controls_.sameAsBilling->SetValue(profile.CC_useBillingAddr);
        // The card holder's fields follow the box, as its click makes them.
        UpdateCardAddressFields();
    }

    // From here on the fields are filled on every site, whether or not the card part above was
    // skipped.
    controls_.debitHolder->ChangeValue(Decoded(profile.DD_holder));
    // A German account of an older profile is shown as its IBAN.
    if (profile.billingAddr.country == "DE" && profile.DD_iban.empty() && !profile.DD_accountNo.empty() &&
        !profile.DD_bankCode.empty()) {
        // The BIC field is emptied because only the IBAN is made from account number and bank
        // code. The next ReadProfile stores that IBAN, and as DD_iban is then no longer empty,
        // later calls take the other branch.
        controls_.bic->ChangeValue(wxString());
        controls_.iban->ChangeValue(Decoded(
            Expr::ToWxString(MakeGermanIban(Expr::ToUtf16(profile.DD_accountNo), Expr::ToUtf16(profile.DD_bankCode)))));
    } else {
        controls_.bic->ChangeValue(Decoded(profile.DD_bic));
        controls_.iban->ChangeValue(Decoded(profile.DD_iban));
    }
}

// Writes the form into the profile without checking the inputs; incomplete or wrong texts are
// stored too. The billing address must already be up to date in the profile, because the card
// address may be copied from it.
void PaymentPage::ReadProfile(UserProfile& profile) const
{
    Expr::Context& context = window_.Interpreter();
    Expr::Object* method = GetSelectedPayment(context);
    // Anything but a symbol is stored as NIL, which covers an empty list of methods as well.
    profile.paymentType = Expr::Is(method, Expr::kSymbolType) ? static_cast<Expr::Symbol*>(method) : Expr::NIL;

    // The home site takes no card data in the form: the profile keeps its own.
    if (!SiteIs(context, u"DURNAT")) {
        // The issuer is stored as the key at the selected position, so AVAILABLE-CREDIT-CARDS must
        // have the same order as GET-CREDIT-CARD-NAMES. With nothing selected the first card is
        // taken.
        profile.CC_issuer =
            KeyAt(context.FindValue(u"AVAILABLE-CREDIT-CARDS"), std::max(controls_.issuer->GetSelection(), 0));
        profile.CC_holder = Escaped(controls_.holder->GetValue());
        profile.CC_cardNo = DigitsOnly(controls_.number->GetValue());
        profile.CC_ccv = controls_.check->GetValue();
        // Turns positions back into values, with no selection read as the first entry: entry 0
        // becomes month 1, entry 11 month 12. The year adds its position to the current year.
        profile.CC_validityMonth = std::max(controls_.month->GetSelection(), 0) + 1;
        profile.CC_validityYear = std::max(controls_.year->GetSelection(), 0) + wxDateTime::GetCurrentYear();
        profile.CC_useBillingAddr = controls_.sameAsBilling->GetValue();
        if (profile.CC_useBillingAddr) {
            // Copies the address as the profile has it at this moment; a later change of the
            // billing address needs another ReadProfile to arrive here.
            profile.CC_Addr = profile.billingAddr;
        } else {
            const AddressPage& addresses = window_.Addresses();
            const AddressControls& card = addresses.GetAddressBlock(kCardBlock);
            // Only these five fields are overwritten. Texts are escaped here, while country and
            // region come from the address page in their stored form.
            profile.CC_Addr.street = Escaped(card.texts[kStreet]->GetValue());
            profile.CC_Addr.postcode = Escaped(card.texts[kPostcode]->GetValue());
            profile.CC_Addr.city = Escaped(card.texts[kCity]->GetValue());
            profile.CC_Addr.country = addresses.StoredCountryOf(kCardBlock);
            profile.CC_Addr.region = addresses.StoredRegionOf(kCardBlock);
        }
    }

    // Account number and bank code of an older profile are not touched; ShowProfile uses them only
    // while DD_iban is empty.
    profile.DD_holder = Escaped(controls_.debitHolder->GetValue());
    profile.DD_bic = AccountText(controls_.bic->GetValue());
    profile.DD_iban = AccountText(controls_.iban->GetValue());
}
