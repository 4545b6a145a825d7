// The check of the order form before anything is sent: the current
// profile, the payment choice, the promotion code, the shipping page's
// account number and the basket, row by row in a fixed order; the fields
// of the problems highlighted and the report that leads to the first one.
#include "ui/mainwin/InputCheck.h"
#include "ui/mainwin/MainWin.h"

#include "Shipping/OrderContext.h"
#include "Shipping/OrderValues.h"
#include "Shipping/PostcodePlace.h"

#include "ui/CheckReportDlg.h"
#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"
#include "ui/validation/FieldRules.h"

#include "Articles/Article.h"
#include "Basket/ArticlesList.h"
#include "Basket/AttachedFiles.h"
#include "Basket/Basket.h"
#include "Basket/UserProfile.h"
#include "Shipping/ShippingMaster.h"

#include "PWOrder/ShippingTables.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Where a problem is: the main page, the inner page of "Adressen" and the
// control to correct (none for the basket's rows).
struct Place {
    std::int32_t page;
    std::int32_t subPage;
    wxWindow* control;
};

class Rows {
public:
    Rows(CheckResult& result, const ValidationColours& colours) : result_(result), colours_(colours) {}

    // Adds the line when the problem is there.
    void Check(bool problem, const wxString& message, const Place& place)
    {
        if (!problem)
            return;
        any_ = true;
        result_.report += "* " + message + "\n";
        if (result_.page == -1) {
            result_.page = place.page;
            result_.subPage = place.subPage;
        }
        if (place.control != nullptr) {
            place.control->SetBackgroundColour(colours_.highlightBackground);
            place.control->SetForegroundColour(colours_.highlightText);
            place.control->Refresh();
            if (result_.control == nullptr)
                result_.control = place.control;
        }
    }
    // The same with the message looked up in the catalogue.
    void Check(bool problem, const char* message, const Place& place)
    {
        Check(problem, TranslatedText(message), place);
    }
    bool Any() const { return any_; }

private:
    CheckResult& result_;
    const ValidationColours& colours_;
    bool any_ = false;
};

// The names of the basket's invalid articles, in basket order, separated
// by commas; empty when every article is valid.
wxString InvalidArticleNames(Expr::Context& context)
{
    wxString names;
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return names;
    int row = 0;
    for (const ArticlesEntry& entry : basket->Entries()) {
        ++row;
        if (entry.article == nullptr || entry.article->valid)
            continue;
        wxString name = entry.article->nameDe.empty() ? entry.article->id : entry.article->nameDe;
        // A panel is named with its file, which the row's name may not tell.
        Expr::Object* path = entry.article->GetParameterValue(context.Intern(u"FRONTPANEL-PATHNAME"));
        if (entry.article->GetParameterValue(context.Intern(u"FRONTPANEL")) != Expr::NIL &&
            Expr::Is(path, Expr::kStringType)) {
            const wxFileName panel(Expr::ToWxString(static_cast<Expr::StringObject*>(path)->text));
            const wxString file = panel.GetFullName();
            // A file that is gone, or one that is there and cannot be used,
            // told apart as the row's own text tells them.
            const bool present =
                context.CallSymbol(context.Intern(u"VIEW-PANEL-FILE-PRESENT"), {entry.article}) != Expr::NIL;
            if (file == name)
                name = wxString::Format(
                    present ? TranslatedText("Datei %s nicht lesbar") : TranslatedText("Datei %s fehlt"), file);
            else if (!file.empty())
                name = wxString::Format(present ? TranslatedText("%s (Datei %s nicht lesbar)")
                                                : TranslatedText("%s (Datei %s fehlt)"),
                                        name, file);
        }
        names += (names.empty() ? "" : ", ") + wxString::Format(TranslatedText("Zeile %d: %s"), row, name);
    }
    return names;
}

// The rows whose count the price sheet of their article prices on request
// only (ARTICLE-ON-REQUEST-P of the scripts, when they define it), in
// basket order, separated by commas; empty when there are none.
wxString OnRequestArticleNames(Expr::Context& context)
{
    wxString names;
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket || context.FindFunction(u"ARTICLE-ON-REQUEST-P") == nullptr)
        return names;
    int row = 0;
    for (const ArticlesEntry& entry : basket->Entries()) {
        ++row;
        if (entry.article == nullptr || !entry.article->valid ||
            context.CallSymbol(context.Intern(u"ARTICLE-ON-REQUEST-P"),
                               {entry.article, Expr::NewInteger(entry.quantity)}) == Expr::NIL)
            continue;
        const wxString name = entry.article->nameDe.empty() ? entry.article->id : entry.article->nameDe;
        names += (names.empty() ? "" : ", ") +
                 wxString::Format(TranslatedText("Zeile %d: %d x %s"), row, entry.quantity, name);
    }
    return names;
}

bool HasRegions(Expr::Context& context, const wxString& country)
{
    return context.CallSymbol(context.Intern(u"GET-REGIONS-BY-ID"), {Expr::NewString(Expr::ToUtf16(country))}) !=
           Expr::NIL;
}

} // namespace

InputCheck::InputCheck(MainWin& window) : window_(window)
{
}

void InputCheck::InitColours()
{
    colours_.normalBackground = *wxWHITE;
    colours_.normalText = *wxBLACK;
    colours_.highlightBackground = wxColour(255, 230, 160);
    colours_.highlightText = wxTheColourDatabase->Find("BLACK");
}

std::vector<wxWindow*> InputCheck::CheckedControls() const
{
    std::vector<wxWindow*> controls;
    const AddressControls& billing = window_.Addresses().GetAddressBlock(0);
    for (int field : {kFirstname, kLastname, kStreet, kPostcode, kCity})
        controls.push_back(billing.texts[field]);
    controls.push_back(billing.country);
    controls.push_back(billing.region);
    controls.push_back(billing.texts[kPhone]);
    controls.push_back(billing.texts[kEmail]);
    const AddressControls& shipping = window_.Addresses().GetAddressBlock(1);
    for (int field : {kFirstname, kLastname, kStreet, kPostcode, kCity})
        controls.push_back(shipping.texts[field]);
    controls.push_back(shipping.country);
    controls.push_back(shipping.region);
    controls.push_back(shipping.texts[kEmail]);
    const AddressControls& card = window_.Addresses().GetAddressBlock(kCardBlock);
    const PaymentControls& payment = window_.Payment().GetControls();
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             payment.holder, payment.number, payment.check, payment.month, payment.year, card.texts[kStreet],
             card.texts[kPostcode], card.texts[kCity], payment.debitHolder, payment.iban, payment.bic,
             window_.Shipping().GetShippingMethodChoice(), payment.method, window_.Shipping().GetPromotionCodeField(),
             window_.Shipping().GetShippingAccountNumber()})
        controls.push_back(control);
    return controls;
}

void InputCheck::ResetFieldColours()
{
    for (wxWindow* control : CheckedControls()) {
        if (control == nullptr)
            continue;
        control->SetBackgroundColour(colours_.normalBackground);
        control->SetForegroundColour(colours_.normalText);
        control->Refresh();
    }
}

bool InputCheck::ValidateInputs(CheckResult& result)
{
    Expr::Context& context = window_.Interpreter();
    result.control = nullptr;
    result.page = -1;
    result.subPage = -1;
    const UserProfile& p = *AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    ResetFieldColours();

    Rows rows(result, colours_);
    const AddressControls& billing = window_.Addresses().GetAddressBlock(0);
    const auto atBilling = [&](wxWindow* control) { return Place{2, 0, control}; };
    const ProfileAddress& b = p.billingAddr;
    rows.Check(b.firstname.empty(), "Vorname fehlt in der Rechnungsadresse", atBilling(billing.texts[kFirstname]));
    rows.Check(b.lastname.empty(), "Nachname fehlt in der Rechnungsadresse", atBilling(billing.texts[kLastname]));
    rows.Check(b.street.empty(), "Straße fehlt in der Rechnungsadresse", atBilling(billing.texts[kStreet]));
    rows.Check(b.postcode.empty(), "Postleitzahl fehlt in der Rechnungsadresse", atBilling(billing.texts[kPostcode]));
    // A postcode without the country's form, or one the country's zone
    // tables do not know, is named at once: it would only take the parcel
    // services out of the shipping choice, or give a parcel a price that
    // cannot reach its address.
    const ShippingMaster* master = window_.Program().shipping.get();
    const auto placed = [&](const ProfileAddress& address) {
        const wxString postcode = Expr::ToWxString(UnescapeXml(Expr::ToUtf16(address.postcode)));
        return address.postcode.empty() ||
               PlacesParcel(master != nullptr ? &master->Tables() : nullptr, address.country, postcode);
    };
    rows.Check(!placed(b), "Postleitzahl der Rechnungsadresse gibt es im gewählten Land nicht",
               atBilling(billing.texts[kPostcode]));
    rows.Check(b.city.empty(), "Ort fehlt in der Rechnungsadresse", atBilling(billing.texts[kCity]));
    rows.Check(HasRegions(context, b.country) && b.region.empty(), "Region fehlt in der Rechnungsadresse",
               atBilling(billing.region));
    rows.Check(b.country.empty(), "Land fehlt in der Rechnungsadresse", atBilling(billing.country));
    rows.Check(b.phone.empty(), "Telefonnummer fehlt in der Rechnungsadresse", atBilling(billing.texts[kPhone]));
    rows.Check(b.email.empty(), "E-Mail-Adresse fehlt in der Rechnungsadresse", atBilling(billing.texts[kEmail]));

    const AddressControls& shipping = window_.Addresses().GetAddressBlock(1);
    const auto atShipping = [&](wxWindow* control) { return Place{2, 1, control}; };
    const ProfileAddress& s = p.shippingAddr;
    // A shipping address that copies the billing address has the billing
    // address's problems, which are reported there, where they are mended.
    const bool ownShipping = !p.shippingUseBillingAddr;
    rows.Check(ownShipping && s.firstname.empty(), "Vorname fehlt in der Lieferadresse",
               atShipping(shipping.texts[kFirstname]));
    rows.Check(ownShipping && s.lastname.empty(), "Nachname fehlt in der Lieferadresse",
               atShipping(shipping.texts[kLastname]));
    rows.Check(ownShipping && s.street.empty(), "Straße fehlt in der Lieferadresse",
               atShipping(shipping.texts[kStreet]));
    rows.Check(ownShipping && s.postcode.empty(), "Postleitzahl fehlt in der Lieferadresse",
               atShipping(shipping.texts[kPostcode]));
    rows.Check(ownShipping && !placed(s), "Postleitzahl der Lieferadresse gibt es im gewählten Land nicht",
               atShipping(shipping.texts[kPostcode]));
    rows.Check(ownShipping && s.city.empty(), "Ort fehlt in der Lieferadresse", atShipping(shipping.texts[kCity]));
    rows.Check(ownShipping && HasRegions(context, s.country) && s.region.empty(), "Region fehlt in der Lieferadresse",
               atShipping(shipping.region));
    rows.Check(ownShipping && s.country.empty(), "Land fehlt in der Lieferadresse", atShipping(shipping.country));

    // The method as the payment choice shows it, not as the profile holds it.
    const auto atPayment = [](wxWindow* control) { return Place{3, 0, control}; };
    Expr::Object* method = window_.Payment().GetSelectedPayment(context);
    const PaymentControls& payment = window_.Payment().GetControls();
    if (method == context.Intern(u"CC") && !SiteIs(context, u"DURNAT")) {
        const wxDateTime now = window_.Calendar().Now();
        const int year = now.GetYear();
        const int month = static_cast<int>(now.GetMonth()) + 1;
        rows.Check(p.CC_holder.empty(), "Karteninhaber fehlt bei Kreditkartenzahlung", atPayment(payment.holder));
        rows.Check(p.CC_cardNo.empty(), "Kartennummer fehlt bei Kreditkartenzahlung", atPayment(payment.number));
        rows.Check(!IsValidCardNumber(p.CC_cardNo), "Kreditkartennummer hat kein gültiges Format",
                   atPayment(payment.number));
        rows.Check(p.CC_ccv.empty(), "Kartenprüfnummer (CVV) fehlt bei Kreditkartenzahlung", atPayment(payment.check));
        rows.Check(p.CC_validityYear < year, "Gültigkeitsdatum der Kreditkarte liegt in der Vergangenheit (Jahr)",
                   atPayment(payment.year));
        rows.Check(p.CC_validityYear == year && p.CC_validityMonth < month,
                   "Gültigkeitsdatum der Kreditkarte liegt in der Vergangenheit (Monat)", atPayment(payment.month));
        Expr::Object* length =
            context.CallSymbol(context.Intern(u"CREDIT-CARD-CCV-LENGTH"),
                               {p.CC_issuer != nullptr ? static_cast<Expr::Object*>(p.CC_issuer) : Expr::NIL});
        // A length that is no integer accepts no check number.
        const long digits = Expr::Is(length, Expr::kIntegerType) ? static_cast<Expr::Integer*>(length)->value : -1;
        rows.Check(!IsValidCheckNumber(p.CC_ccv, digits),
                   wxString::Format(TranslatedText("Der Kreditkarten-CCV Code muss aus %ld Ziffern bestehen."), digits),
                   atPayment(payment.check));
        const AddressControls& card = window_.Addresses().GetAddressBlock(kCardBlock);
        rows.Check(p.CC_Addr.street.empty(), "Straße fehlt bei Kreditkartenadresse", atPayment(card.texts[kStreet]));
        rows.Check(p.CC_Addr.postcode.empty(), "Postleitzahl fehlt bei Kreditkartenadresse",
                   atPayment(card.texts[kPostcode]));
        rows.Check(p.CC_Addr.city.empty(), "Ort fehlt bei Kreditkartenadresse", atPayment(card.texts[kCity]));
    }
    if (method == context.Intern(u"BE")) {
        rows.Check(p.DD_holder.empty(), "Kontoinhaber fehlt bei Bankeinzug", atPayment(payment.debitHolder));
        rows.Check(b.country != "DE" && p.DD_bic.empty(), "BIC fehlt bei Bankeinzug", atPayment(payment.bic));
        rows.Check(!p.DD_bic.empty() && !IsValidBic(p.DD_bic), "BIC hat kein gültiges Format", atPayment(payment.bic));
        rows.Check(p.DD_iban.empty(), "IBAN fehlt bei Bankeinzug", atPayment(payment.iban));
        rows.Check(!IsValidIban(p.DD_iban), "IBAN hat kein gültiges Format", atPayment(payment.iban));
    }

    // A rejected promotion code leaves its reason as a text.
    Expr::Object* discount = context.FindValue(u"PROMOTION-DISCOUNT");
    if (discount != nullptr && Expr::Is(discount, Expr::kStringType))
        rows.Check(true, Expr::ToWxString(static_cast<Expr::StringObject*>(discount)->text),
                   Place{4, 0, window_.Shipping().GetPromotionCodeField()});
    rows.Check(ownShipping && !IsValidEmailAddress(s.email), "E-Mail-Adresse in der Lieferadresse ist ungültig",
               atShipping(shipping.texts[kEmail]));
    rows.Check(!b.email.empty() && !IsValidEmailAddress(b.email), "E-Mail-Adresse in der Rechnungsadresse ist ungültig",
               atBilling(billing.texts[kEmail]));
    rows.Check((master != nullptr && !master->IsPriceOk()) || p.shippingMethod.empty(), "Versandart auswählen",
               Place{4, 0, window_.Shipping().GetShippingMethodChoice()});
    rows.Check(GetBasketEntryCounter(context) == 0, "Keine Artikel im Warenkorb.", Place{1, 0, nullptr});
    const wxString invalid = InvalidArticleNames(context);
    rows.Check(!invalid.empty(), wxString::Format(TranslatedText("Ungültige Artikel im Warenkorb: %s"), invalid),
               Place{1, 0, nullptr});
    rows.Check(p.paymentType == context.Intern(u"CA") && p.shippingMethod != "PICKUP",
               "Bezahlart \"Bar bei Abholung\" nur möglich bei Versandart \"Selbstabholung\"",
               atPayment(payment.method));
    wxStaticText* accountNumber = window_.Shipping().GetShippingAccountNumber();
    rows.Check(p.shippingCustIdEnabled && accountNumber != nullptr && accountNumber->GetLabel().empty(),
               "Paketdienst-Kontonr. fehlt", Place{4, 0, accountNumber});
    // An attached file that cannot go with the order is named; those a
    // basket file named are asked about first, when the order is sent.
    const std::vector<RowAttachment> unconfirmed = UnconfirmedAttachments(context);
    for (const RowAttachment& attachment : BasketAttachments(context)) {
        if (std::any_of(unconfirmed.begin(), unconfirmed.end(),
                        [&](const RowAttachment& asked) { return asked.entry == attachment.entry; }))
            continue;
        const wxString problem = AttachedFileProblem(attachment.path);
        rows.Check(!problem.empty(),
                   wxString::Format(TranslatedText("Anhang in Zeile %d kann nicht mitgeschickt werden: %s"),
                                    attachment.row, problem),
                   Place{1, 0, nullptr});
    }
    // A count that the price sheet prices on request has no price to order
    // at; it can be asked for in a quotation.
    const wxString onRequest = OnRequestArticleNames(context);
    // A total that is not above zero is no order (rows priced on request
    // only have no price yet).
    const std::optional<ArticlesList> positions = GetBasketList(context);
    rows.Check(positions && !positions->Positions(context).empty() && invalid.empty() && onRequest.empty() &&
                   BasketPriceSum(context) <= 0,
               "Der Gesamtbetrag des Warenkorbs ist nicht größer als 0.", Place{1, 0, nullptr});
    const bool others = rows.Any();
    rows.Check(!onRequest.empty(),
               wxString::Format(TranslatedText("Nur auf Anfrage, bitte fordern Sie ein Angebot an: %s"), onRequest),
               Place{1, 0, nullptr});
    result.quotationOnly = !others && !onRequest.empty();
    return !rows.Any();
}

bool InputCheck::CheckInputs(bool showReport, bool forQuotation)
{
    window_.Application().CheckPromotionCode();
    checkResult_.report = TranslatedText("Bitte überprüfen Sie folgende Eingaben:\n\n");
    inputsValid_ = ValidateInputs(checkResult_);
    UpdateSendControls();
    if (forQuotation && checkResult_.quotationOnly)
        return true;
    if (!showReport || inputsValid_)
        return inputsValid_;
    if (AskToChangeEntries(&window_, checkResult_.report, window_.GetPrompts())) {
        if (checkResult_.page >= 0)
            window_.ChangePage(checkResult_.page);
        wxNotebook* addressNotebook = window_.Addresses().GetAddressNotebook();
        if (checkResult_.page == 2 && checkResult_.subPage >= 0 && addressNotebook != nullptr)
            addressNotebook->SetSelection(checkResult_.subPage);
        if (wxWindow* control = checkResult_.control) {
            control->SetFocus();
            // A report shown on entering a page comes inside the notebook's
            // change of page, whose end gives the notebook the focus: the
            // field takes it back once that is done.
            window_.CallAfter([control] { control->SetFocus(); });
        }
    }
    return inputsValid_;
}

void InputCheck::UpdateSendControls()
{
    window_.Overview().ShowSendState(inputsValid_, checkResult_.quotationOnly, colours_);
}
