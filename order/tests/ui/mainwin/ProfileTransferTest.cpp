// The form and the current profile on the shipped scripts: what the form
// stores (escaped texts, the card number's digits, accounts without blanks
// in capitals), what it shows again, when a reading counts as a change, and
// the copy boxes that bring both into step.
#include "MainWinHarness.h"

#include "Basket/UserProfile.h"

#include <gtest/gtest.h>

#include <wx/clntdata.h>
#include <wx/datetime.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using MainWinTest::Choose;
using MainWinTest::Current;
using MainWinTest::Installation;
using MainWinTest::Tick;
using TestSupport::ChildOutput;
using TestSupport::Report;

wxTextCtrl* Field(MainWin* window, int block, int field)
{
    return window->Addresses().GetAddressBlock(block).texts[field];
}

std::string Changed(MainWin* window, const UserProfile& profile)
{
    return std::string(window->Profiles().FormChangedProfile() ? "changed" : "unchanged") +
           (profile.dirty ? " dirty" : "");
}

// The overseas site, where the card data are part of the form.
void Overseas()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const MainWin::PaymentControls& c = window->Payment().GetControls();
    UserProfile& profile = *Current();
    profile.dirty = false;
    // A new profile has no state; the form shows the first of the US
    // states, which the first reading takes. Then the form is the profile.
    window->Profiles().ToProfile(profile);
    Report("untouched", Changed(window, profile) + " " + profile.billingAddr.region);
    profile.dirty = false;
    window->Profiles().ToProfile(profile);
    Report("untouched-again", Changed(window, profile));

    Field(window, 0, MainWin::kCompany)->ChangeValue("A&B <x>");
    Field(window, 0, MainWin::kStreet)->ChangeValue("1 Main St\nBuilding 2");
    Field(window, 0, MainWin::kUrl)->ChangeValue("www.example.com");
    Field(window, 0, MainWin::kTaxno)->ChangeValue("12-345");
    Choose(c.method, 0);
    c.holder->ChangeValue("J. O'Neil");
    c.number->ChangeValue("4111 1111-1111 1111");
    c.check->ChangeValue(" 123 ");
    c.iban->ChangeValue("de89 3704 0044 0532 0130 00");
    c.bic->ChangeValue("cobade ffxxx");
    window->Profiles().ToProfile(profile);
    Report("first", Changed(window, profile));
    Report("company", profile.billingAddr.company);
    // The line break is stored as a backslash and an "n".
    Report("street", profile.billingAddr.street == "1 Main St\\nBuilding 2" ? "escaped" : profile.billingAddr.street);
    Report("card", profile.CC_cardNo + "|" + profile.CC_ccv + "|" + profile.CC_holder);
    Report("account", profile.DD_iban + " " + profile.DD_bic);
    Report("validity", std::to_string(profile.CC_validityMonth) + " " +
                           std::to_string(profile.CC_validityYear - wxDateTime::GetCurrentYear()));
    Report("issuer", profile.CC_issuer != nullptr ? Expr::ToUtf8(profile.CC_issuer->name) : "null");
    Report("method", profile.paymentType != nullptr ? Expr::ToUtf8(profile.paymentType->name) : "null");
    // Both copy boxes are ticked: all three addresses are the billing one,
    // the card holder's too.
    Report("copies", std::string(profile.shippingAddr == profile.billingAddr ? "shipping" : "-") +
                         (profile.techAddr == profile.billingAddr ? " tech" : " -") +
                         (profile.CC_Addr == profile.billingAddr ? " card" : " -"));
    Report("region", profile.billingAddr.country + " [" + profile.billingAddr.region + "]");

    window->Profiles().ToProfile(profile);
    Report("second", Changed(window, profile));

    Field(window, 0, MainWin::kCompany)->ChangeValue("");
    window->Profiles().FromProfile(profile);
    const wxString street = Field(window, 0, MainWin::kStreet)->GetValue();
    Report("shown", Field(window, 0, MainWin::kCompany)->GetValue() + "|" +
                        (street == "1 Main St\nBuilding 2" ? wxString("line break") : street) + "|" +
                        c.iban->GetValue() + "|" + c.number->GetValue());

    // The card holder's own address keeps its other texts from the last
    // copy of the billing address.
    Tick(c.sameAsBilling, false);
    window->Addresses().GetAddressBlock(MainWin::kCardBlock).texts[MainWin::kCity]->ChangeValue("Reno");
    window->Profiles().ToProfile(profile);
    Report("card-address", profile.CC_Addr.city + " " + profile.CC_Addr.company);
}
const bool kOverseas = TestSupport::RegisterChild("ProfileOverseas", Overseas);

// The home site: the card fields are not the form's, the copy boxes, the
// German account shown as its IBAN, a profile still packed.
void Home()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const MainWin::PaymentControls& c = window->Payment().GetControls();
    UserProfile& profile = *Current();
    profile.dirty = false;

    const UserProfile start(profile);
    window->Profiles().ToProfile(profile);
    Report("untouched", Changed(window, profile));
    {
        std::string d;
        for (int i = 0; i < 15; ++i) {
            if (start.billingAddr.*ProfileAddress::kFields[i] != profile.billingAddr.*ProfileAddress::kFields[i])
                d += std::string(" b.") + ProfileAddress::kFieldNames[i];
            if (start.shippingAddr.*ProfileAddress::kFields[i] != profile.shippingAddr.*ProfileAddress::kFields[i])
                d += std::string(" s.") + ProfileAddress::kFieldNames[i];
            if (start.techAddr.*ProfileAddress::kFields[i] != profile.techAddr.*ProfileAddress::kFields[i])
                d += std::string(" t.") + ProfileAddress::kFieldNames[i];
            if (start.CC_Addr.*ProfileAddress::kFields[i] != profile.CC_Addr.*ProfileAddress::kFields[i])
                d += std::string(" c.") + ProfileAddress::kFieldNames[i];
        }
        if (start.CC_issuer != profile.CC_issuer)
            d += " issuer";
        if (start.paymentType != profile.paymentType)
            d += " payment";
        if (start.CC_validityYear != profile.CC_validityYear)
            d += " year";
        if (start.CC_validityMonth != profile.CC_validityMonth)
            d += " month";
        if (start.shippingMethod != profile.shippingMethod)
            d += " method:" + start.shippingMethod.utf8_string() + ">" + profile.shippingMethod.utf8_string();
        if (start.profileName != profile.profileName)
            d += " name";
        Report("diff", d);
    }
    c.number->ChangeValue("4111 1111 1111 1111");
    window->Profiles().ToProfile(profile);
    Report("card-typed", Changed(window, profile) + " [" + profile.CC_cardNo + "]");

    // A copy box click brings the copy into its disabled block.
    Field(window, 0, MainWin::kStreet)->ChangeValue("Hauptstr. 5");
    Tick(window->Addresses().GetShipToBillingBox(), true);
    Report("synced",
           Field(window, 1, MainWin::kStreet)->GetValue() + " " + Field(window, 2, MainWin::kStreet)->GetValue() + " " +
               (window->Profiles().FormChangedProfile() ? "pending" : "done") + (profile.dirty ? " dirty" : ""));
    Tick(window->Addresses().GetShipToBillingBox(), false);
    Field(window, 1, MainWin::kStreet)->ChangeValue("Nebenweg 2");
    window->GetAddressNotebook()->SetSelection(2);
    Report("tech-follows", Field(window, 2, MainWin::kStreet)->GetValue() + " " + profile.shippingAddr.street);

    // An older profile with a German account and bank code but no IBAN.
    UserProfile old(profile);
    old.billingAddr.country = "DE";
    old.DD_iban.clear();
    old.DD_bic = "COBADEFFXXX";
    old.DD_accountNo = "532013000";
    old.DD_bankCode = "37040044";
    window->Profiles().FromProfile(old);
    Report("generated", c.iban->GetValue() + " [" + c.bic->GetValue() + "]");
    old.DD_iban = "DE02120300000000202051";
    window->Profiles().FromProfile(old);
    Report("stored", c.iban->GetValue() + " [" + c.bic->GetValue() + "]");

    // A profile that still holds its packed texts never counts as changed.
    UserProfile packed(profile);
    packed.initstring = "packed";
    packed.dirty = false;
    Field(window, 0, MainWin::kCompany)->ChangeValue("Other GmbH");
    window->Profiles().ToProfile(packed);
    Report("packed", Changed(window, packed));

    // The shipping method is stored by its code; a choice without a
    // selection keeps the profile's own; the own account's number escaped.
    window->Basket().UpdatePromotion(true);
    window->UpdateShippingTypes();
    wxChoice* methods = window->Shipping().GetShippingMethodChoice();
    if (methods->GetCount() == 0)
        return;
    methods->SetSelection(static_cast<int>(methods->GetCount()) - 1);
    window->Profiles().ToProfile(profile);
    Report("method", "[" + profile.shippingMethod + "]");
    methods->SetSelection(wxNOT_FOUND);
    window->Profiles().ToProfile(profile);
    Report("no-method", "[" + profile.shippingMethod + "]");
    UserProfile account(profile);
    account.shippingCustId = "12&amp;3";
    account.shippingCustIdEnabled = true;
    window->Profiles().FromProfile(account);
    Report("account-shown", window->Shipping().GetShippingAccountNumber()->GetLabel() +
                                (window->Shipping().GetShippingAccountBox()->GetValue() ? " ticked" : " unticked"));
    window->Profiles().ToProfile(account);
    Report("account-stored", account.shippingCustId + (account.shippingCustIdEnabled ? " on" : " off"));

    // A country without regions stores an empty region.
    Choose(window->Addresses().GetAddressBlock(0).country, 1);
    window->Profiles().ToProfile(profile);
    Report("austria", profile.billingAddr.country + " [" + profile.billingAddr.region + "]");

    // A change of page stores the form: an Austrian customer with a VAT id
    // pays no German VAT.
    Field(window, 0, MainWin::kTaxno)->ChangeValue("ATU12345678");
    window->GetNotebook()->SetSelection(3);
    Report("vat", MainWinTest::Eval("vat-percent") + " " + profile.billingAddr.taxno);
    Field(window, 0, MainWin::kTaxno)->ChangeValue("");
    window->GetNotebook()->SetSelection(2);
    Report("vat-without", MainWinTest::Eval("vat-percent"));
    MainWinTest::SavePicture(window, "picture", "addresses-profile");
}
const bool kHome = TestSupport::RegisterChild("ProfileHome", Home);

TEST(ProfileTransferTest, OverseasFormStoredEscapedAndShownDecoded)
{
    Installation installation("US01");
    const ChildOutput out = installation.Run("ProfileOverseas");
    ASSERT_EQ(out["untouched"], "changed dirty AL") << out.raw;
    EXPECT_EQ(out["untouched-again"], "unchanged");
    EXPECT_EQ(out["first"], "changed dirty");
    EXPECT_EQ(out["company"], "A&amp;B &lt;x&gt;");
    EXPECT_EQ(out["street"], "escaped");
    EXPECT_EQ(out["card"], "4111111111111111| 123 |J. O&apos;Neil");
    EXPECT_EQ(out["account"], "DE89370400440532013000 COBADEFFXXX");
    EXPECT_EQ(out["validity"], "1 0");
    EXPECT_EQ(out["issuer"], "VISA");
    EXPECT_EQ(out["method"], "CC");
    EXPECT_EQ(out["copies"], "shipping tech card");
    EXPECT_EQ(out["region"], "US [AL]");
    // An unchanged form clears the change, the mark stays.
    EXPECT_EQ(out["second"], "unchanged dirty");
    EXPECT_EQ(out["shown"], "A&B <x>|line break|DE89370400440532013000|4111111111111111");
    EXPECT_EQ(out["card-address"], "Reno A&amp;B &lt;x&gt;");
}

TEST(ProfileTransferTest, HomeSiteCopyBoxesGermanAccountAndPackedProfile)
{
    Installation installation;
    const ChildOutput out = installation.Run("ProfileHome");
    ASSERT_EQ(out["untouched"], "unchanged") << out.raw;
    EXPECT_EQ(out["card-typed"], "unchanged []");
    EXPECT_EQ(out["synced"], "Hauptstr. 5 Hauptstr. 5 done dirty");
    EXPECT_EQ(out["tech-follows"], "Nebenweg 2 Nebenweg 2");
    EXPECT_EQ(out["generated"], "DE89370400440532013000 []");
    EXPECT_EQ(out["stored"], "DE02120300000000202051 [COBADEFFXXX]");
    EXPECT_EQ(out["packed"], "unchanged");
    EXPECT_EQ(out["austria"], "AT []");
    EXPECT_EQ(out["vat"], "0 ATU12345678");
    EXPECT_EQ(out["vat-without"], "19");
    EXPECT_EQ(out["method"], "[PICKUP]");
    EXPECT_EQ(out["no-method"], "[PICKUP]");
    EXPECT_EQ(out["account-shown"], "12&3 ticked");
    EXPECT_EQ(out["account-stored"], "12&amp;3 on");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
}

} // namespace
