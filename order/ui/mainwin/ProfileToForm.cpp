// Showing a customer profile in the order form: its addresses, payment
// method, card and direct-debit data and its own parcel-service account. The profile keeps its texts escaped;
// the form shows them decoded.
#include "ui/mainwin/MainWin.h"

#include "Shipping/OrderValues.h"

#include "ui/OrderApp.h"
#include "ui/validation/GermanIban.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The stored text as it is shown.
wxString Decoded(const wxString& stored)
{
    return Expr::ToWxString(UnescapeXml(Expr::ToUtf16(stored)));
}

// The integer an interpreter function gave; 0 for anything else.
std::int32_t IndexOf(Expr::Object* result)
{
    return Expr::Is(result, Expr::kIntegerType) ? static_cast<Expr::Integer*>(result)->value : 0;
}

Expr::Object* OrNil(Expr::Symbol* symbol)
{
    return symbol != nullptr ? static_cast<Expr::Object*>(symbol) : Expr::NIL;
}

// Selects the entry, or nothing when the choice has no such entry.
void SelectOrNone(wxChoice* choice, int entry)
{
    choice->SetSelection(entry >= 0 && static_cast<unsigned>(entry) < choice->GetCount() ? entry : wxNOT_FOUND);
}

} // namespace

void MainWin::FromProfile(UserProfile& profile)
{
    if (!formReady_)
        return;
    // What the form shows of a profile is no edit of it.
    showingProfile_ = true;
    const struct Showing {
        bool& flag;
        ~Showing() { flag = false; }
    } showing{showingProfile_};
    Expr::Context& context = *GetExprContext();
    shownProfileName_ = profile.profileName;

    addresses_.ShowProfile(profile);

    FillPaymentChoice(
        IndexOf(context.CallSymbol(context.Intern(u"GET-PAYMENT-INDEX-FOR-ID"), {OrNil(profile.paymentType)})));

    // The home site takes no card data in the form.
    if (!SiteIs(context, u"DURNAT")) {
        FillCreditCardChoice(
            IndexOf(context.CallSymbol(context.Intern(u"GET-CARD-INDEX-FOR-ID"), {OrNil(profile.CC_issuer)})));
        payment_.holder->ChangeValue(Decoded(profile.CC_holder));
        payment_.number->ChangeValue(profile.CC_cardNo);
        payment_.check->ChangeValue(profile.CC_ccv);
        if (profile.CC_validityMonth < 1 || profile.CC_validityMonth > 12)
            wxLogError("Invalid CC validity month: %d", static_cast<int>(profile.CC_validityMonth));
        SelectOrNone(payment_.month, profile.CC_validityMonth - 1);
        if (profile.CC_validityYear < 2010 || profile.CC_validityYear > 2100)
            wxLogError("Invalid CC validity year: %d", static_cast<int>(profile.CC_validityYear));
        SelectOrNone(payment_.year, profile.CC_validityYear - wxDateTime::GetCurrentYear());
        const AddressControls& card = addresses_.GetAddressBlock(kCardBlock);
        card.texts[kStreet]->ChangeValue(Decoded(profile.CC_Addr.street));
        card.texts[kPostcode]->ChangeValue(Decoded(profile.CC_Addr.postcode));
        card.texts[kCity]->ChangeValue(Decoded(profile.CC_Addr.city));
        addresses_.ShowCountryAndRegion(kCardBlock, profile.CC_Addr.country, profile.CC_Addr.region);
        payment_.sameAsBilling->SetValue(profile.CC_useBillingAddr);
        // The card holder's fields follow the box, as its click makes them.
        UpdateCardAddressFields();
    }

    payment_.debitHolder->ChangeValue(Decoded(profile.DD_holder));
    // A German account of an older profile is shown as its IBAN.
    if (profile.billingAddr.country == "DE" && profile.DD_iban.empty() && !profile.DD_accountNo.empty() &&
        !profile.DD_bankCode.empty()) {
        payment_.bic->ChangeValue(wxString());
        payment_.iban->ChangeValue(Decoded(
            Expr::ToWxString(MakeGermanIban(Expr::ToUtf16(profile.DD_accountNo), Expr::ToUtf16(profile.DD_bankCode)))));
    } else {
        payment_.bic->ChangeValue(Decoded(profile.DD_bic));
        payment_.iban->ChangeValue(Decoded(profile.DD_iban));
    }

    shipping_.ShowProfile(profile);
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
