// The page "Zahlungsweise": the payment methods that the start-up scripts
// offer for the billing country, and below the choice only the details of
// the chosen method: the card data with the card holder's address, a note
// for invoice and for prepayment, the account and the mandate text for
// direct debit.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/SepaMandate.h"

#include "Shipping/OrderValues.h"
#include "ui/DialogPrompts.h"

#include "ui/OrderApp.h"

#include "Basket/OrderSettings.h"
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Whether the object is the symbol of that name.
bool IsSymbolNamed(Expr::Context& context, Expr::Object* o, std::u16string_view name)
{
    return o == context.Intern(name);
}

// The texts of a list of strings, in order; a non-string element gives an
// empty entry, anything that is no list none.
wxArrayString NamesOf(Expr::Object* list)
{
    wxArrayString names;
    for (; Expr::IsCons(list); list = Expr::Cdr(list)) {
        Expr::Object* name = Expr::Car(list);
        names.Add(Expr::Is(name, Expr::kStringType) ? Expr::ToWxString(static_cast<Expr::StringObject*>(name)->text)
                                                    : wxString());
    }
    return names;
}

// Refills the choice with the names the function gives and selects the
// entry (none when it has no such entry).
void FillChoice(wxChoice* choice, std::u16string_view function, int index)
{
    choice->Clear();
    Expr::Context& context = *GetExprContext();
    const wxArrayString names = NamesOf(context.CallSymbol(context.Intern(function), {}));
    if (!names.empty())
        choice->Append(names);
    choice->SetSelection(index >= 0 && static_cast<unsigned>(index) < choice->GetCount() ? index : wxNOT_FOUND);
}

} // namespace

void MainWin::CreatePaymentPage(wxPanel* page)
{
    const int border = FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND);
    auto* frame = new wxStaticBox(page, wxID_ANY, _("Zahlungsweise"));
    auto* framed = new wxStaticBoxSizer(frame, wxVERTICAL);
    row->Add(framed, 1, wxEXPAND | wxALL, border);
    payment_.box = new wxBoxSizer(wxVERTICAL);
    framed->Add(payment_.box, 1, wxEXPAND);

    payment_.method = new wxChoice(page, kPaymentChoiceId);
    payment_.box->Add(payment_.method, 0, wxALL, border);
    payment_.box->AddSpacer(FromDIP(5));
    payment_.cardPanel = CreateCardPanel(page);
    payment_.box->Add(payment_.cardPanel, 1, wxEXPAND);

    // The two notes share their window id; only the window's references
    // tell them apart.
    const auto note = [&](wxPanel*& panel, const wxString& text) {
        panel = new wxPanel(page, kPaymentNoteId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        auto* label = new wxStaticText(panel, wxID_STATIC, text);
        label->Wrap(FromDIP(300));
        sizer->Add(label, 0, wxALL, border);
        panel->Hide();
        payment_.box->Add(panel, 1, wxEXPAND);
        return label;
    };
    payment_.invoiceText =
        note(payment_.invoiceNote, TranslatedText("Hinweis: Die Zahlungsweise 'Rechnung' ist nur für "
                                                  "Firmen, Institute oder ab der dritten Bestellung "
                                                  "zulässig."));
    note(payment_.prepaymentNote, TranslatedText("Der Versand erfolgt nach Zahlungseingang.\nUnsere Bankverbindung "
                                                 "erhalten Sie mit der\nAuftragsbestätigung."));
    payment_.debitPanel = CreateDebitPanel(page);
    payment_.debitPanel->Hide();
    payment_.box->Add(payment_.debitPanel, 1, wxEXPAND);

    column->Add(MakeProfileRow(page, 1, 3), 0, wxEXPAND);
}

wxPanel* MainWin::CreateCardPanel(wxWindow* parent)
{
    const int border = FromDIP(5);
    auto* panel = new wxPanel(parent, kCardPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* column = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(column);
    payment_.cardGrid =
        new wxPanel(panel, kCardGridId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    column->Add(payment_.cardGrid, 0, wxEXPAND);
    payment_.cardNote = new wxStaticText(
        panel, kCardNoteId,
        TranslatedText("* Benötigte Angaben. Die Angaben werden verschlüsselt übermittelt.\n"
                       "Kreditkartendaten werden nicht im Profil gespeichert und müssen bei jeder Bestellung erneut "
                       "eingegeben werden."));
    column->Add(payment_.cardNote, 0, wxALL, border);

    wxPanel* grid = payment_.cardGrid;
    auto* gridColumn = new wxBoxSizer(wxVERTICAL);
    grid->SetSizer(gridColumn);
    auto* cells = new wxGridBagSizer(0, 0);
    cells->SetEmptyCellSize(FromDIP(wxSize(10, 20)));
    gridColumn->Add(cells, 1, wxEXPAND);
    const auto label = [&](int row, int column, const char* text) {
        cells->Add(new wxStaticText(grid, wxID_STATIC, TranslatedText(text)), wxGBPosition(row, column), wxDefaultSpan,
                   wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, border);
    };
    const auto field = [&](wxWindow* control, int row, int column, int span) {
        cells->Add(control, wxGBPosition(row, column), wxGBSpan(1, span), wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL,
                   border);
    };
    AddressControls card;

    label(0, 0, "Ausgeber*:");
    field(payment_.issuer = new wxChoice(grid, kCardIssuerId), 0, 1, 1);
    label(1, 0, "Karteninhaber*:");
    field(payment_.holder = new wxTextCtrl(grid, kCardHolderId), 1, 1, 3);
    label(2, 0, "Kartennummer*:");
    field(payment_.number = new wxTextCtrl(grid, kCardNumberId), 2, 1, 1);
    label(2, 2, "Kartenprüfnummer*:");
    field(payment_.check = new wxTextCtrl(grid, kCardCheckId), 2, 3, 1);
    label(3, 0, "Gültig bis*:");
    auto* validity = new wxBoxSizer(wxHORIZONTAL);
    payment_.month = new wxChoice(grid, kCardMonthId);
    payment_.year = new wxChoice(grid, kCardYearId);
    validity->Add(payment_.month, 0, wxALIGN_CENTER_VERTICAL);
    validity->Add(new wxStaticText(grid, wxID_STATIC, "/"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
    validity->Add(payment_.year, 0, wxALIGN_CENTER_VERTICAL);
    cells->Add(validity, wxGBPosition(3, 1), wxGBSpan(1, 2), wxALIGN_CENTER_VERTICAL | wxALL, border);
    label(5, 0, "Adresse*:");
    payment_.sameAsBilling = new wxCheckBox(grid, kCardAddressBoxId, _("Gleich Rechnungsadresse."));
    payment_.sameAsBilling->SetValue(true);
    field(payment_.sameAsBilling, 5, 1, 3);
    label(6, 0, "Straße*:");
    field(card.texts[kStreet] = new wxTextCtrl(grid, kCardStreetId), 6, 1, 3);
    label(7, 0, "PLZ*:");
    field(card.texts[kPostcode] = new wxTextCtrl(grid, kCardPostcodeId), 7, 1, 1);
    auto* city = new wxBoxSizer(wxHORIZONTAL);
    city->Add(new wxStaticText(grid, wxID_STATIC, _("Ort*:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    card.texts[kCity] = new wxTextCtrl(grid, kCardCityId);
    city->Add(card.texts[kCity], 1, wxALIGN_CENTER_VERTICAL);
    cells->Add(city, wxGBPosition(7, 2), wxGBSpan(1, 2), wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, border);
    label(8, 0, "Land*:");
    field(card.country = new wxChoice(grid, kCardCountryId), 8, 1, 1);
    label(8, 2, "Region:");
    field(card.region = new wxChoice(grid, kCardRegionId), 8, 3, 1);
    cells->AddGrowableCol(1);
    cells->AddGrowableCol(3);
    addresses_.SetCardBlock(card);
    return panel;
}

wxPanel* MainWin::CreateDebitPanel(wxWindow* parent)
{
    const int border = FromDIP(5);
    auto* panel = new wxPanel(parent, kDebitPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(column);
    auto* cells = new wxGridBagSizer(0, 0);
    cells->SetEmptyCellSize(FromDIP(wxSize(10, 20)));
    column->Add(cells, 1, wxEXPAND);
    const auto row = [&](int index, const char* text, wxTextCtrl*& control, wxWindowID id) {
        cells->Add(new wxStaticText(panel, wxID_STATIC, TranslatedText(text)), wxGBPosition(index, 0), wxDefaultSpan,
                   wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, border);
        control = new wxTextCtrl(panel, id);
        cells->Add(control, wxGBPosition(index, 1), wxDefaultSpan, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, border);
    };
    row(0, "Kontoinhaber:", payment_.debitHolder, kDebitHolderId);
    row(1, "IBAN:", payment_.iban, kIbanId);
    row(2, "BIC (SWIFT-Code):", payment_.bic, kBicId);
    cells->Add(
        new wxStaticText(panel, wxID_STATIC,
                         TranslatedText("Die Bankverbindung wird verschlüsselt übermittelt und nur verschlüsselt "
                                        "gespeichert.")),
        wxGBPosition(5, 0), wxGBSpan(1, 2), wxALL, border);
    payment_.mandate = new wxStaticText(panel, wxID_STATIC,
                                        SepaMandateText(OrderSettings.SepaCreditorId, OrderSettings.SepaCreditorName,
                                                        OrderSettings.SepaCreditorAddress));
    cells->Add(payment_.mandate, wxGBPosition(7, 0), wxGBSpan(1, 2), wxALL, border);
    cells->AddGrowableCol(1);
    return panel;
}

void MainWin::FillCardDateChoices()
{
    payment_.month->Clear();
    for (int month = 1; month <= 12; ++month)
        payment_.month->Append(wxString::Format("%02d", month));
    payment_.month->SetSelection(0);
    payment_.year->Clear();
    const int year = wxDateTime::GetCurrentYear();
    for (int offset = 0; offset <= 20; ++offset)
        payment_.year->Append(wxString::Format("%04d", year + offset));
    payment_.year->SetSelection(0);
}

void MainWin::FillPaymentChoice(int index)
{
    FillChoice(payment_.method, u"GET-PAYMENT-NAMES", index);
    ShowPaymentDetails();
}

void MainWin::FillCreditCardChoice(int index)
{
    FillChoice(payment_.issuer, u"GET-CREDIT-CARD-NAMES", index);
}

Expr::Object* MainWin::GetSelectedPayment(Expr::Context& context) const
{
    const int selected = std::max(payment_.method->GetSelection(), 0);
    Expr::Object* entries = context.FindValue(u"AVAILABLE-PAYMENTS");
    for (int i = 0; i < selected && Expr::IsCons(entries); ++i)
        entries = Expr::Cdr(entries);
    if (!Expr::IsCons(entries))
        return Expr::NIL;
    Expr::Object* entry = Expr::Car(entries);
    return Expr::IsCons(entry) ? Expr::Car(entry) : Expr::NIL;
}

void MainWin::ShowPaymentDetails()
{
    Expr::Context& context = *GetExprContext();
    Expr::Object* method = GetSelectedPayment(context);
    payment_.cardPanel->Show(IsSymbolNamed(context, method, u"CC"));
    payment_.invoiceNote->Show(IsSymbolNamed(context, method, u"IN"));
    payment_.prepaymentNote->Show(IsSymbolNamed(context, method, u"PP"));
    payment_.debitPanel->Show(IsSymbolNamed(context, method, u"BE"));
    payment_.box->Layout();
    Layout();
}

void MainWin::UpdateCardAddressFields()
{
    const bool own = !payment_.sameAsBilling->GetValue();
    const AddressControls& card = addresses_.GetAddressBlock(kCardBlock);
    for (wxWindow* control : {static_cast<wxWindow*>(card.texts[kStreet]),
                              static_cast<wxWindow*>(card.texts[kPostcode]), static_cast<wxWindow*>(card.texts[kCity]),
                              static_cast<wxWindow*>(card.country), static_cast<wxWindow*>(card.region)})
        control->Enable(own);
}

void MainWin::OnCardAddressCheckbox(wxCommandEvent&)
{
    UpdateCardAddressFields();
    SyncCurrentProfile();
}

void MainWin::OnPaymentChoice(wxCommandEvent&)
{
    ShowPaymentDetails();
    Expr::Context& context = *GetExprContext();
    const bool pickUp = IsSymbolNamed(context, GetSelectedPayment(context), u"CA");
    if (ShippingMaster* master = wxGetApp().GetShippingMaster())
        master->SetMethodOverride(pickUp ? "PICKUP" : "");
}
