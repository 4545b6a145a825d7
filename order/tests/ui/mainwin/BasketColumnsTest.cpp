// The columns of the basket page stay where they are while the customer
// types counts under a window manager, with the keys of the X server: a
// price text that grows with a rebate ("82,20 € (je 16,44 €, 5 % Rabatt)")
// moves neither the count control nor the remove button sideways.
#include "SendingByHand.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticlesView.h"
#include "ui/UpdatableTextLabel.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/notebook.h>

namespace {

using namespace MainWinTest::ChildWindowTest;
using MainWinTest::WidgetsOf;

PanelFacts RebatedPanel(const wxString& path)
{
    PanelFacts facts = MainWinTest::SmallPanelFacts(path);
    facts.priceTotal = 17.3;
    facts.rebateTable = "1=0\n5=5000\n10=10000\n25=15000\n100=*";
    return facts;
}

// The row's price as it shows it; empty while the page has no one row.
std::string RowPrice(MainWin* window)
{
    const auto prices = WidgetsOf<Updatable_TextLabel>(window->GetBasketView());
    return prices.size() == 1 ? prices[0]->GetLabel().utf8_string() : std::string();
}

// Where the count control and the remove button of the row stand on the
// page.
std::string Places(MainWin* window)
{
    ArticlesView* view = window->GetBasketView();
    const auto spins = WidgetsOf<Action_SpinCtrl>(view);
    const auto buttons = WidgetsOf<Action_Button>(view);
    if (spins.size() != 1 || buttons.size() != 1)
        return "not one row";
    return std::to_string(spins[0]->GetPosition().x) + " " + std::to_string(buttons[0]->GetPosition().x);
}

void TypedCounts()
{
    MainWin* window = SendingByHand::OpenFramedWindow();
    if (window == nullptr)
        return;
    wxGetApp().UsePanelReader(RebatedPanel);
    window->GetNotebook()->ChangeSelection(1);
    window->Intake().AddPLWFile(wxGetCwd() + "/front.plw");
    TestSupport::WindowManager::WaitUntilStill(*window);
    Report("places-1", Places(window));
    const struct {
        const char* typed;
        const char* price;
    } counts[] = {{"5", "82,20 € (je 16,44 €, 5 % Rabatt)"}, {"99", "1.456,29 € (je 14,71 €, 15 % Rabatt)"}};
    std::size_t next = 0;
    bool typing = false;
    auto shown = std::chrono::steady_clock::now();
    SendingByHand::RunSteps(
        [&] {
            if (next == std::size(counts))
                return true;
            if (!typing) {
                const char* typed = counts[next].typed;
                SendingByHand::Later([window, typed] {
                    Action_SpinCtrl* spin = WidgetsOf<Action_SpinCtrl>(window->GetBasketView())[0];
                    SendingByHand::ClickOnScreen(spin->GetScreenRect());
                    wxUIActionSimulator keys;
                    keys.Char('a', wxMOD_CONTROL);
                    keys.Text(typed);
                    keys.Char(WXK_RETURN);
                    TestSupport::Settle();
                });
                typing = true;
                shown = std::chrono::steady_clock::now();
                return false;
            }
            // The price shown, and the page given a moment for the rebuild a
            // grown text asks for.
            if (RowPrice(window) != counts[next].price) {
                shown = std::chrono::steady_clock::now();
                return false;
            }
            if (std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(500))
                return false;
            Report(std::string("places-") + counts[next].typed, Places(window));
            typing = false;
            ++next;
            return false;
        },
        [&] { return "count " + std::to_string(next) + ", price " + RowPrice(window); });
    MainWinTest::SavePicture(window, "picture", "basket-rebate-columns");
}
const bool kTypedCounts = TestSupport::RegisterChild("BasketColumnsTypedCounts", TypedCounts);

TEST(BasketColumnsTest, TheCountControlStaysWhereItIsWhenThePriceTextGrows)
{
    Installation installation;
    installation.program.Write("home/front.plw", "panel\n");
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("BasketColumnsTypedCounts", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;
    ASSERT_NE(out["places-1"], "not one row") << out.raw;
    EXPECT_EQ(out["places-5"], out["places-1"]);
    EXPECT_EQ(out["places-99"], out["places-1"]);
    std::printf("the basket with a rebate: %s\n", out["picture"].c_str());
}

} // namespace
