// Many panel files handed to the program at once, as a second start hands
// them over: each panel is evaluated once and the basket refreshed once for
// all of them, so that the interpreter's storage grows in proportion to the
// panels, not with their square; and a count changed in a basket of four
// times the rows costs about four times, not sixteen times, as much.
#include "MainWinHarness.h"

#include "ui/ArticlesView.h"
#include "ui/OrderCommandLine.h"

#include "Basket/PanelFacts.h"

#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace MainWinTest::ChildWindowTest;

long IntegerOf(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

// The panel files q001.plw ... of the home, handed over one by one and
// closed by the empty text, as the messaging service delivers a second
// start's arguments; what that cost, and what a count change costs then.
void ManyPanels()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    PanelSource::Register(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const int count = std::atoi(std::getenv("PW_PANELS"));
    OrderCommandLine& commandLine = wxGetApp().GetCommandLine();
    const long keysBefore = IntegerOf(Eval("view-row-count"));
    const std::size_t before = Expr::ObjectStorageBytes();
    for (int i = 1; i <= count; ++i)
        commandLine.ProcessCmdLine(wxString::Format("q%03d.plw", i));
    commandLine.ProcessCmdLine(wxString());
    const std::size_t after = Expr::ObjectStorageBytes();
    Report("rows", std::to_string(IntegerOf(Eval("(basket-positions)"))));
    Report("shown", window->GetBasketView()->GetPageText().Contains(wxString::Format("q%03d.plw", count))
                        ? "last shown"
                        : "last missing");
    Report("keys", std::to_string(IntegerOf(Eval("view-row-count")) - keysBefore));
    Report("intake-bytes", std::to_string(after - before));
    // The count of the basket page's last row, as its control sets it.
    const std::string key = Eval("(let ((page (view-page 'basket))) (+ (nth 1 page) (nth 3 page) -1))");
    Report("row-view", Eval("(nth 1 (view-row " + key + "))"));
    Eval("(view-set-count " + key + " 2)");
    const std::size_t beforeChange = Expr::ObjectStorageBytes();
    Eval("(view-set-count " + key + " 3)");
    Report("change-bytes", std::to_string(Expr::ObjectStorageBytes() - beforeChange));
    Report("last-count", Eval("(view-entry-count " + key + ")"));
}
const bool kManyPanels = TestSupport::RegisterChild("ManyPanels", ManyPanels);

struct Taken {
    long keys;
    double intakeBytes;
    double changeBytes;
};

Taken TakeIn(int count)
{
    Installation installation;
    for (int i = 1; i <= count; ++i)
        installation.program.Write("home/q" +
                                       std::string(i < 10    ? "00"
                                                   : i < 100 ? "0"
                                                             : "") +
                                       std::to_string(i) + ".plw",
                                   "panel\n");
    const ChildOutput out = installation.Run("ManyPanels", {"PW_PANELS=" + std::to_string(count)});
    EXPECT_EQ(out["rows"], std::to_string(count)) << out.raw;
    EXPECT_EQ(out["shown"], "last shown");
    EXPECT_EQ(out["row-view"], "BASKET");
    EXPECT_EQ(out["last-count"], "\"3\"");
    return {IntegerOf(out["keys"]), std::stod("0" + out["intake-bytes"]), std::stod("0" + out["change-bytes"])};
}

TEST(ManyPanelsTest, PanelsHandedOverTogetherCostInProportionToTheirNumber)
{
    const Taken some = TakeIn(20);
    const Taken more = TakeIn(80);
    // One refresh for the batch: the two basket views key each row once
    // (a refresh per panel keys about the square of the rows).
    EXPECT_LE(some.keys, 3 * 20);
    EXPECT_LE(more.keys, 3 * 80);
    ASSERT_GT(some.intakeBytes, 0.0);
    ASSERT_GT(some.changeBytes, 0.0);
    // Four times the panels cost about four times as much (the square would
    // be sixteen times).
    EXPECT_LT(more.intakeBytes / some.intakeBytes, 5.0) << some.intakeBytes << " " << more.intakeBytes;
    EXPECT_LT(more.changeBytes / some.changeBytes, 5.0) << some.changeBytes << " " << more.changeBytes;
    std::printf("20 and 80 panels: %ld and %ld rows keyed, %.0f and %.0f bytes taken in, %.0f and %.0f bytes a "
                "count change\n",
                some.keys, more.keys, some.intakeBytes, more.intakeBytes, some.changeBytes, more.changeBytes);
}

} // namespace
