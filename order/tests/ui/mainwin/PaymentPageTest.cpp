// The page "Zahlungsweise" on the shipped scripts: the methods of the
// billing country, the detail panel of each method, cash on pick-up and
// the shipping method, the card holder's address box and the mandate.
#include "MainWinHarness.h"

#include "Basket/UserProfile.h"

#include <gtest/gtest.h>

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using MainWinTest::ChoiceEntries;
using MainWinTest::Choose;
using MainWinTest::Current;
using MainWinTest::Eval;
using MainWinTest::Installation;
using MainWinTest::Tick;
using TestSupport::ChildOutput;
using TestSupport::Report;

// The detail panels shown, by their method.
std::string Shown(const MainWin::PaymentControls& c)
{
    std::string shown;
    const std::pair<const char*, wxWindow*> panels[] = {
        {"card", c.cardPanel}, {"invoice", c.invoiceNote}, {"prepayment", c.prepaymentNote}, {"debit", c.debitPanel}};
    for (const auto& [name, panel] : panels)
        if (panel->IsShown())
            shown += (shown.empty() ? "" : "+") + std::string(name);
    return shown.empty() ? "none" : shown;
}

// The shipping method that the next shipping update gives a profile that
// had "DHL".
std::string ShippingMethodAfterUpdate(MainWin* window)
{
    Current()->shippingMethod = "DHL";
    window->Basket().UpdatePromotion(true);
    return Current()->shippingMethod.utf8_string();
}

void Payment()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const MainWin::PaymentControls& c = window->Payment().GetControls();
    window->GetNotebook()->SetSelection(3);
    Report("methods", ChoiceEntries(c.method));
    Report("issuers", ChoiceEntries(c.issuer));
    Report("dates", std::to_string(c.month->GetCount()) + " " + c.month->GetString(0).utf8_string() + " " +
                        std::to_string(c.year->GetCount()));
    Report("mandate", c.mandate->GetLabel().utf8_string());
    const char* const names[] = {"cc", "in", "pp", "be", "ca"};
    for (int entry = 0; entry < 5; ++entry) {
        Choose(c.method, entry);
        Report(std::string("shown-") + names[entry], Shown(c) + (c.cardGrid->IsShown() ? " grid" : ""));
        if (entry == 4)
            Report("pickup", ShippingMethodAfterUpdate(window));
        MainWinTest::SavePicture(window, std::string("picture-") + names[entry],
                                 std::string("payment-") + names[entry]);
    }
    Choose(c.method, 1);
    Report("after-pickup", ShippingMethodAfterUpdate(window));

    // Austria allows direct debit, the United States do not.
    wxChoice* billingCountry = window->Addresses().GetAddressBlock(0).country;
    Choose(c.method, 3);
    Choose(billingCountry, 1);
    Report("at", ChoiceEntries(c.method) + " | " + std::to_string(c.method->GetSelection()) + " " +
                     Eval("(car (nth " + std::to_string(c.method->GetSelection()) + " available-payments))") + " " +
                     Shown(c));
    Choose(billingCountry, 2);
    Report("us", ChoiceEntries(c.method) + " | " + std::to_string(c.method->GetSelection()) + " " + Shown(c));
}
const bool kPayment = TestSupport::RegisterChild("PaymentPage", Payment);

// Away from the home site the card data are entered in the form.
void CardAddress()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const MainWin::PaymentControls& c = window->Payment().GetControls();
    const MainWin::AddressControls& card = window->Addresses().GetAddressBlock(MainWin::kCardBlock);
    const auto enabled = [&] {
        std::string state;
        for (wxWindow* w : {static_cast<wxWindow*>(card.texts[MainWin::kStreet]),
                            static_cast<wxWindow*>(card.texts[MainWin::kPostcode]),
                            static_cast<wxWindow*>(card.texts[MainWin::kCity]), static_cast<wxWindow*>(card.country),
                            static_cast<wxWindow*>(card.region)})
            state += w->IsEnabled() ? "1" : "0";
        return state;
    };
    Report("methods", ChoiceEntries(c.method));
    Choose(c.method, 0);
    Report("card", Shown(c) + (c.cardGrid->IsShown() ? " grid" : ""));
    Report("ticked", enabled());
    Tick(c.sameAsBilling, false);
    card.texts[MainWin::kStreet]->ChangeValue("Main St 1");
    Report("unticked", enabled());
    window->Addresses().GetAddressBlock(0).texts[MainWin::kStreet]->ChangeValue("Billing Rd 9");
    Tick(c.sameAsBilling, true);
    Report("ticked-again", enabled() + " " + card.texts[MainWin::kStreet]->GetValue().utf8_string());
    Tick(c.sameAsBilling, false);
    Report("unticked-again", enabled() + " " + card.texts[MainWin::kStreet]->GetValue().utf8_string());
    window->GetNotebook()->SetSelection(3);
    MainWinTest::SavePicture(window, "picture", "payment-card-overseas");
}
const bool kCardAddress = TestSupport::RegisterChild("PaymentCardAddress", CardAddress);

TEST(PaymentPageTest, MethodsDetailsPickUpAndBillingCountry)
{
    Installation installation;
    const ChildOutput out = installation.Run("PaymentPage");
    ASSERT_EQ(out["methods"], "Kreditkarte,Rechnung,Vorkasse,Bankeinzug,Barzahlung bei Abholung") << out.raw;
    EXPECT_EQ(out["issuers"], "");
    EXPECT_EQ(out["dates"], "12 01 21");
    EXPECT_NE(out["mandate"].find("DE98ZZZ09999999999"), std::string::npos) << out["mandate"];
    EXPECT_NE(out["mandate"].find("Halvorn AG"), std::string::npos) << out["mandate"];
    // The home site shows only the note under card payment.
    const std::pair<const char*, const char*> shown[] = {
        {"shown-cc", "card"},  {"shown-in", "invoice"}, {"shown-pp", "prepayment"},
        {"shown-be", "debit"}, {"shown-ca", "none"},
    };
    for (const auto& [key, panels] : shown)
        EXPECT_EQ(out[key], panels) << key;
    EXPECT_EQ(out["pickup"], "PICKUP");
    EXPECT_EQ(out["after-pickup"], "DHL");
    // Direct debit stays chosen where the country allows it; elsewhere the
    // first method is chosen and the choice offers the country's methods.
    EXPECT_EQ(out["at"], "Kreditkarte,Rechnung,Vorkasse,Bankeinzug | 3 BE debit");
    EXPECT_EQ(out["us"], "Kreditkarte,Vorkasse | 0 card");
    for (const char* method : {"cc", "in", "pp", "be", "ca"}) {
        const std::string picture = out[std::string("picture-") + method];
        EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    }
    std::printf("payment page: %s\n", out["picture-be"].c_str());
}

TEST(PaymentPageTest, OverseasCardDataAndTheCardHoldersAddress)
{
    Installation installation("US01");
    const ChildOutput out = installation.Run("PaymentCardAddress");
    ASSERT_EQ(out["methods"], "Kreditkarte,Rechnung,Vorkasse,Barzahlung bei Abholung") << out.raw;
    EXPECT_EQ(out["card"], "card grid");
    EXPECT_EQ(out["ticked"], "00000");
    // Unticked, the card holder's own address is entered.
    EXPECT_EQ(out["unticked"], "11111");
    // Ticked again it shows the billing address it copies, and keeps that
    // copy when unticked.
    EXPECT_EQ(out["ticked-again"], "00000 Billing Rd 9");
    EXPECT_EQ(out["unticked-again"], "11111 Billing Rd 9");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
}

} // namespace
