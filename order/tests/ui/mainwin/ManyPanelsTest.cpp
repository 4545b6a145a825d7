// Many panel files handed to the program at once, as a second start hands
// them over: each panel is evaluated once and the basket refreshed once for
// all of them, so that the interpreter's storage grows in proportion to the
// panels, not with their square; and a count changed through its row's
// control keeps nothing in the interpreter's storage, whatever the rows.
#include "MainWinHarness.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticleActionEvent.h"
#include "ui/ArticlesView.h"
#include "ui/OrderCommandLine.h"
#include "ui/UpdatableTextLabel.h"

#include "Basket/PanelFacts.h"

#include "Interpreter/Core/Heap.h"

#include "SendingByHand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <wx/progdlg.h>

namespace {

using namespace MainWinTest::ChildWindowTest;

long IntegerOf(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

// The key of the basket page's last row.
constexpr const char* kLastBasketKey =
    "(let ((rows (nth 1 (view-page 'basket)))) (car (nth (- (length rows) 1) rows)))";

// The panel files q001.plw ... of the home, handed over one by one and
// closed by the empty text, as the messaging service delivers a second
// start's arguments; what that cost, and what a count change costs then.
void ManyPanels()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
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
    const std::string key = Eval(kLastBasketKey);
    Report("row-view", Eval("(nth 1 (view-row " + key + "))"));
    // The row's count control's action with its values, as the control
    // hands them to the window.
    Expr::Context& context = *wxGetApp().GetContext();
    Expr::Object* action = context.ReadFromString(wxString::FromUTF8("(view-set-count " + key + " value)"));
    Expr::Object* counts[] = {Expr::NewInteger(2), Expr::NewInteger(4), Expr::NewInteger(3)};
    const auto change = [&](Expr::Object* count) {
        ArticleActionEvent event(wxEVT_ARTICLE_ACTION, -1, action, count);
        window->GetEventHandler()->ProcessEvent(event);
    };
    change(counts[0]);
    const std::size_t beforeChange = Expr::ObjectStorageBytes();
    change(counts[1]);
    change(counts[2]);
    Report("change-bytes", std::to_string(Expr::ObjectStorageBytes() - beforeChange));
    Report("last-count", Eval("(view-entry-count " + key + ")"));
    // An article put into the basket and taken out again, as the search
    // page's button and the row's remove button do: what the second time
    // keeps.
    // An article the basket does not hold yet: a copy of the first panel's
    // told apart by a parameter.
    Expr::Object* inAndOut =
        context.ReadFromString(wxString::FromUTF8("(let ((a (copy (nth 1 (car (cdr basket))))))"
                                                  " (article-set-parameter-value a 'in-and-out 1)"
                                                  " (let ((id (articles-add basket a 1)))"
                                                  " (update-basket-views)"
                                                  " (set basket (articles-remove basket id)) (update-basket-views)))"));
    const auto article = [&] {
        ArticleActionEvent event(wxEVT_ARTICLE_ACTION, -1, inAndOut, nullptr);
        window->GetEventHandler()->ProcessEvent(event);
    };
    article();
    const std::size_t beforeArticle = Expr::ObjectStorageBytes();
    article();
    Report("article-bytes", std::to_string(Expr::ObjectStorageBytes() - beforeArticle));
    Report("rows-after-article", std::to_string(IntegerOf(Eval("(basket-positions)"))));
    // The kept basket file written again keeps nothing.
    window->KeepBasketOnDisk();
    const std::size_t beforeKeeping = Expr::ObjectStorageBytes();
    window->KeepBasketOnDisk();
    Report("keeping-bytes", std::to_string(Expr::ObjectStorageBytes() - beforeKeeping));
    // What a page generated anew keeps, the second time (the first may
    // intern symbols and grow the rows' registry).
    const auto regenerated = [](ArticlesView* view) {
        view->UpdateView();
        const wxString text = view->GetPageText();
        const std::size_t before = Expr::ObjectStorageBytes();
        view->UpdateView();
        Report(view->GetName().utf8_string() + "-same", view->GetPageText() == text ? "yes" : "no");
        return std::to_string(Expr::ObjectStorageBytes() - before);
    };
    Report("order-page-bytes", regenerated(window->GetOrderView()));
    Report("basket-page-bytes", regenerated(window->GetBasketView()));
    // The regenerated basket page shows the last row's count in its control
    // and its price in its label, as they were before.
    int countsShown = 0;
    bool priceShown = false;
    const std::string lastKey = Eval(kLastBasketKey);
    const std::string price = Eval("(view-entry-price " + lastKey + ")");
    Report("last-price", price);
    for (wxWindow* child : window->GetBasketView()->GetChildren()) {
        if (auto* spin = dynamic_cast<Action_SpinCtrl*>(child); spin != nullptr && spin->GetValue() == 3.0)
            ++countsShown;
        if (auto* label = dynamic_cast<Updatable_TextLabel*>(child))
            priceShown = priceShown || "\"" + label->GetLabel().utf8_string() + "\"" == price;
    }
    Report("counts-of-3-shown", std::to_string(countsShown));
    Report("last-price-shown", priceShown ? "yes" : "no");
}
const bool kManyPanels = TestSupport::RegisterChild("ManyPanels", ManyPanels);

struct Taken {
    long keys;
    double intakeBytes;
    double changeBytes;
    double orderPageBytes;
    double basketPageBytes;
    double articleBytes;
    double keepingBytes;
};

// What an article put in and taken out again may keep at most per row of
// the basket beyond what its own rows make: the basket's list made anew
// without it (about 32 bytes a row in the test build), not the other rows'
// registry entries, texts or controls' expressions (about 2 kB a row).
constexpr double kArticleChangeRowBytes = 256;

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
    EXPECT_EQ(out["counts-of-3-shown"], "1");
    EXPECT_EQ(out["last-price-shown"], "yes");
    EXPECT_EQ(out["OrderView-same"], "yes");
    EXPECT_EQ(out["rows-after-article"], std::to_string(count));
    // A figure the child did not report fails, instead of reading as 0.
    const auto figure = [&out](const char* key) {
        const std::string text = out[key];
        EXPECT_FALSE(text.empty()) << "no figure " << key << "\n" << out.raw;
        return text.empty() ? -1.0 : std::stod(text);
    };
    return {IntegerOf(out["keys"]),      figure("intake-bytes"),  figure("change-bytes"), figure("order-page-bytes"),
            figure("basket-page-bytes"), figure("article-bytes"), figure("keeping-bytes")};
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
    // Four times the panels cost about four times as much (the square would
    // be sixteen times).
    EXPECT_LT(more.intakeBytes / some.intakeBytes, 5.0) << some.intakeBytes << " " << more.intakeBytes;
    // The storage after count changes is where it was before them: their
    // prices, sums and the kept basket file are given back.
    EXPECT_EQ(some.changeBytes, 0.0);
    EXPECT_EQ(more.changeBytes, 0.0);
    // A page generated anew that shows what it showed keeps nothing: the
    // order page, rows of text alone, and the basket page, whose rows keep
    // their keys and whose controls their expressions.
    EXPECT_EQ(some.orderPageBytes, 0.0);
    EXPECT_EQ(more.orderPageBytes, 0.0);
    EXPECT_EQ(some.basketPageBytes, 0.0);
    EXPECT_EQ(more.basketPageBytes, 0.0);
    // An article in and out keeps what its own rows made, nearly the same
    // with 80 rows as with 20.
    EXPECT_LT((more.articleBytes - some.articleBytes) / 60, kArticleChangeRowBytes)
        << some.articleBytes << " " << more.articleBytes;
    EXPECT_EQ(some.keepingBytes, 0.0);
    EXPECT_EQ(more.keepingBytes, 0.0);
    std::printf("basket page of 20 and 80 rows generated anew: %.0f and %.0f bytes kept, an article in and out %.0f "
                "and %.0f\n",
                some.basketPageBytes, more.basketPageBytes, some.articleBytes, more.articleBytes);
    std::printf("20 and 80 panels: %ld and %ld rows keyed, %.0f and %.0f bytes taken in, %.0f and %.0f bytes a "
                "count change\n",
                some.keys, more.keys, some.intakeBytes, more.intakeBytes, some.changeBytes, more.changeBytes);
}

// --- A long batch and its cancel ---------------------------------------------

// The shown progress of the batch, or null.
wxGenericProgressDialog* ShownProgress()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* progress = dynamic_cast<wxGenericProgressDialog*>(window); progress != nullptr && progress->IsShown())
            return progress;
    return nullptr;
}

std::string progressSeen;
bool cancelClicked = false;

// A panel that takes 50 ms to read; once the progress of the batch is on
// the screen, its message is noted and its cancel clicked.
PanelFacts SlowPanel(const wxString& path)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    wxGenericProgressDialog* progress = ShownProgress();
    if (progress != nullptr && !cancelClicked && progress->GetValue() >= 30) {
        progressSeen = progress->GetTitle().utf8_string() + " | " + progress->GetMessage().utf8_string();
        SendingByHand::ClickOnScreen(progress->FindWindow(wxID_CANCEL)->GetScreenRect());
        cancelClicked = true;
    }
    return MainWinTest::SmallPanelFacts(path);
}

void LongBatchCancelled()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    std::vector<wxString> arguments;
    for (int i = 1; i <= 80; ++i)
        arguments.push_back(wxString::Format("q%03d.plw", i));
    if (!MainWinTest::StartUp(arguments))
        return;
    wxGetApp().UsePanelReader(SlowPanel);
    MainWin* window = MainWinTest::OpenWindow();
    if (window == nullptr)
        return;
    Report("progress", progressSeen);
    const long rows = IntegerOf(Eval("(basket-positions)"));
    Report("rows", rows > 30 && rows < 80 ? "some left out" : std::to_string(rows));
    Report("shown", window->GetBasketView()->GetPageText().Contains(wxString::Format("q%03ld.plw", rows)) &&
                            !window->GetBasketView()->GetPageText().Contains(wxString::Format("q%03ld.plw", rows + 1))
                        ? "the rows taken"
                        : "other rows");
    Report("after", ShownProgress() == nullptr ? "progress closed" : "progress open");
}
const bool kLongBatchCancelled = TestSupport::RegisterChild("ManyPanelsLongBatch", LongBatchCancelled);

TEST(ManyPanelsTest, ALongBatchShowsItsProgressAndItsCancelLeavesTheRestOut)
{
    Installation installation;
    for (int i = 1; i <= 80; ++i)
        installation.program.Write("home/q" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".plw", "panel\n");
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("ManyPanelsLongBatch", {display.Environment()});
    ASSERT_EQ(out["progress"].rfind("Frontplatten hinzufügen | Frontplatten werden in den Warenkorb gelegt: ", 0), 0u)
        << out.raw;
    EXPECT_NE(out["progress"].find(" von 80"), std::string::npos) << out["progress"];
    EXPECT_EQ(out["rows"], "some left out");
    EXPECT_EQ(out["shown"], "the rows taken");
    EXPECT_EQ(out["after"], "progress closed");
}

} // namespace
