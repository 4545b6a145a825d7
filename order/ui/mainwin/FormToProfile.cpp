// Reading the order form back into a customer profile, and whether that
// changed it. Texts are stored escaped, except the profile's name, the card
// number (its digits only), the card's check number and the shipping
// method's code.
#include "ui/mainwin/DigitsOnly.h"
#include "ui/mainwin/MainWin.h"

#include "Shipping/OrderValues.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString Escaped(const wxString& text)
{
    return Expr::ToWxString(EscapeXml(Expr::ToUtf16(text)));
}

// An account text as stored: no white space, capitals, escaped.
wxString AccountText(const wxString& text)
{
    return Escaped(Expr::ToWxString(RemoveWhiteSpace(Expr::ToUtf16(text))).Upper());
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
    for (int i = 0; i < position && Expr::IsCons(list); ++i)
        list = Expr::Cdr(list);
    return Expr::IsCons(list) ? KeyOf(Expr::Car(list)) : Expr::NIL;
}

} // namespace

void MainWin::ToProfile(UserProfile& profile)
{
    if (!formReady_)
        return;
    const UserProfile before(profile);
    profile.profileName = shownProfileName_;

    addresses_.ReadProfile(profile);

    Expr::Context& context = *GetExprContext();
    Expr::Object* method = GetSelectedPayment(context);
    profile.paymentType = Expr::Is(method, Expr::kSymbolType) ? static_cast<Expr::Symbol*>(method) : Expr::NIL;

    // The home site takes no card data in the form: the profile keeps its own.
    if (!SiteIs(context, u"DURNAT")) {
        profile.CC_issuer =
            KeyAt(context.FindValue(u"AVAILABLE-CREDIT-CARDS"), std::max(payment_.issuer->GetSelection(), 0));
        profile.CC_holder = Escaped(payment_.holder->GetValue());
        profile.CC_cardNo = DigitsOnly(payment_.number->GetValue());
        profile.CC_ccv = payment_.check->GetValue();
        profile.CC_validityMonth = std::max(payment_.month->GetSelection(), 0) + 1;
        profile.CC_validityYear = std::max(payment_.year->GetSelection(), 0) + wxDateTime::GetCurrentYear();
        profile.CC_useBillingAddr = payment_.sameAsBilling->GetValue();
        if (profile.CC_useBillingAddr) {
            profile.CC_Addr = profile.billingAddr;
        } else {
            const AddressControls& card = addresses_.GetAddressBlock(kCardBlock);
            profile.CC_Addr.street = Escaped(card.texts[kStreet]->GetValue());
            profile.CC_Addr.postcode = Escaped(card.texts[kPostcode]->GetValue());
            profile.CC_Addr.city = Escaped(card.texts[kCity]->GetValue());
            profile.CC_Addr.country = addresses_.StoredCountryOf(kCardBlock);
            profile.CC_Addr.region = addresses_.StoredRegionOf(kCardBlock);
        }
    }

    profile.DD_holder = Escaped(payment_.debitHolder->GetValue());
    profile.DD_bic = AccountText(payment_.bic->GetValue());
    profile.DD_iban = AccountText(payment_.iban->GetValue());

    // The shipping method's code, and the own parcel-service account. A
    // choice without a selection (not filled yet for this profile) leaves
    // the profile's method as it is: the shipping page selects it, or
    // clears it where the method is not on offer.
    shipping_.ReadProfile(profile);

    formChangedProfile_ = profile != before;
    if (formChangedProfile_)
        profile.dirty = true;
}
