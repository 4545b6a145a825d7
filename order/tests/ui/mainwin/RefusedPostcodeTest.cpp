// A postcode that gets no parcel, typed by the customer over one that did:
// the shipping page shows no price ("--") and no method, the order's sums
// name no method and no cost, and the method the customer had chosen stays
// theirs and comes back, with its price, once a postcode that gets a parcel
// is typed again.
#include "SendingByHand.h"

#include "ui/ArticlesView.h"
#include "ui/UpdatableTextLabel.h"

#include "Basket/UserProfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using namespace MainWinTest::ChildWindowTest;

// Clicks into the field, selects what it holds and types the text over it,
// through the X server.
void TypeOver(wxWindow* field, const char* text)
{
    SendingByHand::ClickOnScreen(field->GetScreenRect());
    wxUIActionSimulator keys;
    keys.Char('a', wxMOD_CONTROL);
    keys.Text(text);
    TestSupport::Settle();
}

// What the shipping page shows: the chosen method, the cost, the note.
std::string ShippingShown(MainWin* window)
{
    window->ChangePage(4);
    wxChoice* methods = window->Shipping().GetShippingMethodChoice();
    const int entry = methods->GetSelection();
    return (entry == wxNOT_FOUND ? std::string("no method") : methods->GetString(entry).utf8_string()) + " | " +
           window->Views().GetSummaryLabels()[7]->GetLabel().utf8_string() + " | " +
           (window->Shipping().GetShippingNote()->IsShown() ? "note" : "no note");
}

// The shipping line of the order's sums, as the overview shows it.
std::string OrderShippingLine(MainWin* window)
{
    window->UpdateBasketViews();
    const std::string page = window->GetOrderView()->GetPageText().utf8_string();
    const std::size_t at = page.find("Zzgl. Versandkosten");
    if (at == std::string::npos)
        return "no shipping line";
    std::string line = page.substr(at, page.find("</tr>", at) - at);
    // Without its tags.
    std::string text;
    bool inTag = false;
    for (char c : line) {
        inTag = c == '<' ? true : c == '>' ? false : inTag;
        if (!inTag && c != '>')
            text += c;
    }
    return text;
}

void TypedPostcodes()
{
    MainWin* window = SendingByHand::OpenFramedWindow();
    if (window == nullptr)
        return;
    MainWinTest::FillCompleteProfile(window);
    window->Intake().AddPLWFile(wxGetCwd() + "/a.plw");
    wxTextCtrl* postcode = window->Addresses().GetAddressBlock(0).texts[MainWin::kPostcode];
    const char* const typed[] = {"1234X", "10115"};
    int step = 0;
    bool done = false;
    SendingByHand::RunSteps(
        [&] {
            if (step == 0) {
                step = 1;
                SendingByHand::Later([&] {
                    window->ChangePage(4);
                    wxChoice* methods = window->Shipping().GetShippingMethodChoice();
                    MainWinTest::Choose(methods, methods->FindString("Paket"));
                    Report("chosen", ShippingShown(window));
                    for (const char* text : typed) {
                        window->ChangePage(2);
                        TestSupport::WindowManager::WaitUntilStill(*window);
                        TypeOver(postcode, text);
                        Report(std::string("field-") + text, postcode->GetValue().utf8_string());
                        Report(std::string("shipping-") + text, ShippingShown(window));
                        if (std::string(text) == "1234X")
                            MainWinTest::SavePicture(window, "picture", "shipping-refused-postcode");
                        Report(std::string("method-") + text, MainWinTest::Current()->shippingMethod.utf8_string());
                        Report(std::string("order-") + text, OrderShippingLine(window));
                    }
                    done = true;
                });
            }
            return done;
        },
        [&] { return "open: " + SendingByHand::ShownBoxText(); });
}
const bool kTypedPostcodes = TestSupport::RegisterChild("RefusedPostcodeTyped", TypedPostcodes);

TEST(RefusedPostcodeTest, NoPriceNorMethodForItAndTheChosenMethodComesBackWithAPlacedPostcode)
{
    Installation installation;
    installation.program.Write("home/a.plw", "panel\n");
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("RefusedPostcodeTyped", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;
    ASSERT_EQ(out["chosen"], "Paket | 5,90 € | no note") << out.raw;
    ASSERT_EQ(out["field-1234X"], "1234X");
    EXPECT_EQ(out["shipping-1234X"], "no method | -- | note");
    EXPECT_EQ(out["method-1234X"], "DPSTD");
    EXPECT_EQ(out["order-1234X"], "Zzgl. Versandkosten--");
    ASSERT_EQ(out["field-10115"], "10115");
    EXPECT_EQ(out["shipping-10115"], "Paket | 5,90 € | no note");
    EXPECT_EQ(out["method-10115"], "DPSTD");
    EXPECT_EQ(out["order-10115"], "Zzgl. Versandkosten (Paket)5,90 €");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
    std::printf("no parcel for the postcode: %s\n", out["picture"].c_str());
}

} // namespace
