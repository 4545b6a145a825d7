// Showing a customer profile in the order form: its addresses, payment
// method, card and direct-debit data and its own parcel-service account. The profile keeps its texts escaped;
// the form shows them decoded.
#include "ui/mainwin/MainWin.h"

#include "Shipping/OrderValues.h"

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

Expr::Object* DecodedString(const wxString& stored)
{
    return Expr::NewString(UnescapeXml(Expr::ToUtf16(stored)));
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

// The text fields of an address block and their profile fields.
struct FieldOfProfile {
    int control;
    wxString ProfileAddress::*field;
};

// Before the country, and after it.
constexpr FieldOfProfile kFieldsBeforeCountry[] = {
    {MainWin::kFirstname, &ProfileAddress::firstname}, {MainWin::kLastname, &ProfileAddress::lastname},
    {MainWin::kCompany, &ProfileAddress::company},     {MainWin::kDept, &ProfileAddress::dept},
    {MainWin::kStreet, &ProfileAddress::street},       {MainWin::kPostcode, &ProfileAddress::postcode},
    {MainWin::kCity, &ProfileAddress::city},
};
constexpr FieldOfProfile kFieldsAfterCountry[] = {
    {MainWin::kEmail, &ProfileAddress::email}, {MainWin::kPhone, &ProfileAddress::phone},
    {MainWin::kFax, &ProfileAddress::fax},     {MainWin::kMobile, &ProfileAddress::mobile},
    {MainWin::kUrl, &ProfileAddress::url},     {MainWin::kTaxno, &ProfileAddress::taxno},
};

template <std::size_t N>
void ShowFields(const MainWin::AddressControls& block, const ProfileAddress& address, const FieldOfProfile (&fields)[N])
{
    for (const FieldOfProfile& f : fields)
        if (wxTextCtrl* text = block.texts[f.control])
            text->ChangeValue(Decoded(address.*f.field));
}

} // namespace

void MainWin::ShowCountryAndRegion(int block, const wxString& country, const wxString& region)
{
    std::int32_t index = 0;
    for (std::size_t i = 0; i < countries_.size(); ++i) {
        if (countries_[i].id == country) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    SelectOrNone(addressBlocks_[block].country, index);
    Expr::Context& context = *GetExprContext();
    const std::int32_t regionIndex = IndexOf(
        context.CallSymbol(context.Intern(u"GET-REGION-INDEX-BY-ID"), {DecodedString(country), DecodedString(region)}));
    FillRegions(block, index, regionIndex);
}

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

    // The billing address, with the tax that its destination carries.
    const ProfileAddress& billing = profile.billingAddr;
    ShowFields(addressBlocks_[0], billing, kFieldsBeforeCountry);
    ShowCountryAndRegion(0, billing.country, billing.region);
    context.CallSymbol(
        context.Intern(u"SET-TAX-FOR-DESTINATION"),
        {DecodedString(billing.country), DecodedString(billing.region), Expr::Truth(!billing.taxno.empty())});
    ShowFields(addressBlocks_[0], billing, kFieldsAfterCountry);

    // The shipping address and the technical contact, each disabled while
    // it copies the block before it.
    const auto showCopyingBlock = [&](int block, const ProfileAddress& address, bool copies, wxCheckBox* box,
                                      wxPanel* fields) {
        ShowFields(addressBlocks_[block], address, kFieldsBeforeCountry);
        ShowCountryAndRegion(block, address.country, address.region);
        ShowFields(addressBlocks_[block], address, kFieldsAfterCountry);
        box->SetValue(copies);
        fields->Enable(!copies);
    };
    showCopyingBlock(1, profile.shippingAddr, profile.shippingUseBillingAddr, shipToBillingBox_, shippingFields_);
    showCopyingBlock(2, profile.techAddr, profile.techUseShippingAddr, techToShippingBox_, techFields_);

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
        const AddressControls& card = addressBlocks_[kCardBlock];
        card.texts[kStreet]->ChangeValue(Decoded(profile.CC_Addr.street));
        card.texts[kPostcode]->ChangeValue(Decoded(profile.CC_Addr.postcode));
        card.texts[kCity]->ChangeValue(Decoded(profile.CC_Addr.city));
        ShowCountryAndRegion(kCardBlock, profile.CC_Addr.country, profile.CC_Addr.region);
        payment_.sameAsBilling->SetValue(profile.CC_useBillingAddr);
        // The card holder's fields follow the box, as its click makes them.
        UpdateCardAddressFields();
    }

    payment_.debitHolder->ChangeValue(Decoded(profile.DD_holder));
    // A German account of an older profile is shown as its IBAN.
    if (billing.country == "DE" && profile.DD_iban.empty() && !profile.DD_accountNo.empty() &&
        !profile.DD_bankCode.empty()) {
        payment_.bic->ChangeValue(wxString());
        payment_.iban->ChangeValue(Decoded(
            Expr::ToWxString(MakeGermanIban(Expr::ToUtf16(profile.DD_accountNo), Expr::ToUtf16(profile.DD_bankCode)))));
    } else {
        payment_.bic->ChangeValue(Decoded(profile.DD_bic));
        payment_.iban->ChangeValue(Decoded(profile.DD_iban));
    }

    shippingAccountNumber_->SetLabel(Decoded(profile.shippingCustId));
    shippingAccountBox_->SetValue(profile.shippingCustIdEnabled);
}
