// The article views on the shipped scripts, driven through their widgets as
// a customer drives them: articles listed, two put into the basket with
// their quantities, one count changed and the other position removed; after
// every action the basket page shows the basket's rows and sums.
#include "MainWinHarness.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticleActionEvent.h"
#include "ui/ArticlesView.h"
#include "ui/UpdatableTextLabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/spinctrl.h>

namespace {

using MainWinTest::Installation;
using MainWinTest::Positions;
using MainWinTest::Press;
using MainWinTest::RunQueuedActions;
using MainWinTest::Spin;
using MainWinTest::WidgetsOf;
using TestSupport::ChildOutput;
using TestSupport::Report;

// The place of the article among the search results; -1 when it is not
// there.
int ResultRow(const char* id)
{
    const int count = std::stoi(MainWinTest::Eval("(length (cdr searchresult))"));
    for (int k = 0; k < count; ++k)
        if (MainWinTest::Eval("(article-article-id (nth 1 (nth " + std::to_string(k) + " (cdr searchresult))))") ==
            std::string("\"") + id + "\"")
            return k;
    return -1;
}

// What the basket page shows: each row's count and price, then the basket
// line, the goods, VAT and the total, and the rows of the small basket.
std::string BasketPage(MainWin* window)
{
    std::string text;
    for (Action_SpinCtrl* count : WidgetsOf<Action_SpinCtrl>(window->GetBasketView()))
        text += std::to_string(static_cast<int>(count->GetValue())) + " ";
    for (Updatable_TextLabel* price : WidgetsOf<Updatable_TextLabel>(window->GetBasketView()))
        text += price->GetLabel().utf8_string() + " ";
    const auto& labels = window->Views().GetSummaryLabels();
    text += "| " + labels[1]->GetLabel().utf8_string() + " | " + labels[2]->GetLabel().utf8_string() + " + " +
            labels[5]->GetLabel().utf8_string() + " = " + labels[6]->GetLabel().utf8_string() + " | small:";
    for (Updatable_TextLabel* label : WidgetsOf<Updatable_TextLabel>(window->GetSmallBasketView()))
        text += " " + label->GetLabel().utf8_string();
    return text;
}

void BasketViews()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    window->GetNotebook()->ChangeSelection(0);
    TestSupport::ClickButton(window, MainWin::kListArticlesId);
    ArticlesView* results = window->GetSearchResultView();
    const std::vector<Action_SpinCtrl*> quantities = WidgetsOf<Action_SpinCtrl>(results);
    const std::vector<Action_Button*> adds = WidgetsOf<Action_Button>(results);
    Report("listed", std::to_string(quantities.size()) + " " + std::to_string(adds.size()) + " " +
                         (results->GetPageText().Contains(wxString::FromUTF8("2,40 €")) ? "priced" : "no price"));
    const int knobs = ResultRow("KN-10");
    const int caps = ResultRow("TA-1");
    if (knobs < 0 || caps < 0 || quantities.size() != adds.size())
        return;

    // Three knobs, then four round key caps.
    Spin(quantities[knobs], 3);
    Press(adds[knobs]);
    Report("first", Positions() + " | " + BasketPage(window));
    Report("reset", std::to_string(static_cast<int>(quantities[knobs]->GetValue())));
    Spin(quantities[caps], 4);
    Press(adds[caps]);
    Report("second", Positions() + " | " + BasketPage(window));

    // Six caps, typed on the basket page: prices and sums follow in place.
    Spin(WidgetsOf<Action_SpinCtrl>(window->GetBasketView())[1], 6);
    Report("changed", Positions() + " | " + BasketPage(window));

    // The knobs leave, once the customer confirms; the caps' entry is
    // numbered 1 now, and the knobs' row, pressed again before its page
    // was regenerated, removes nothing else.
    Action_Button* removeKnobs = WidgetsOf<Action_Button>(window->GetBasketView())[0];
    Expr::Object* staleAction = removeKnobs->GetAction();
    {
        std::string question;
        const auto answer = TestSupport::WhenGtkDialogShown([&](GtkDialog* dialog) {
            question = MainWinTest::MessageText(dialog);
            return TestSupport::ClickResponse(dialog, GTK_RESPONSE_YES);
        });
        Press(removeKnobs);
        MainWinTest::WaitFor([&] { return Positions() != "KN-10:3 TA-1:6"; });
        Report("question", question);
    }
    Report("removed", Positions() + " | " + BasketPage(window));
    ArticleActionEvent stale(wxEVT_ARTICLE_ACTION, -1, staleAction, nullptr);
    window->GetEventHandler()->AddPendingEvent(stale);
    RunQueuedActions();
    Report("stale", Positions() + " " + std::to_string(WidgetsOf<Action_Button>(window->GetBasketView()).size()));

    // Five knobs chosen, then the same articles listed again: the knobs'
    // row shows 1 and puts one knob into the basket.
    window->GetNotebook()->ChangeSelection(0);
    Spin(WidgetsOf<Action_SpinCtrl>(results)[knobs], 5);
    TestSupport::ClickButton(window, MainWin::kListArticlesId);
    Action_SpinCtrl* relisted = WidgetsOf<Action_SpinCtrl>(results)[knobs];
    Press(WidgetsOf<Action_Button>(results)[knobs]);
    Report("relisted", std::to_string(static_cast<int>(relisted->GetValue())) + " " + Positions());

    window->GetNotebook()->ChangeSelection(1);
    MainWinTest::SavePicture(window, "picture", "basket-views");
}
const bool kBasketViews = TestSupport::RegisterChild("BasketViews", BasketViews);

TEST(BasketViewsTest, EveryActionBringsTheBasketPageUpToDate)
{
    Installation installation;
    const ChildOutput out = installation.Run("BasketViews");
    ASSERT_EQ(out["listed"], "6 6 priced") << out.raw;
    EXPECT_EQ(out["first"], "KN-10:3 | 3 7,20 € | 1 Artikel im Warenkorb | 7,20 € + 1,37 € = 8,57 € | small: 3 7,20 €");
    EXPECT_EQ(out["reset"], "1");
    EXPECT_EQ(out["second"], "KN-10:3 TA-1:4 | 3 4 7,20 € 3,40 € | 2 Artikel im Warenkorb | 10,60 € + 2,01 € = "
                             "12,61 € | small: 3 7,20 € 4 3,40 €");
    EXPECT_EQ(out["changed"], "KN-10:3 TA-1:6 | 3 6 7,20 € 5,10 € | 2 Artikel im Warenkorb | 12,30 € + 2,34 € = "
                              "14,64 € | small: 3 7,20 € 6 5,10 €");
    EXPECT_EQ(out["question"], "Position aus Warenkorb löschen?");
    EXPECT_EQ(out["removed"],
              "TA-1:6 | 6 5,10 € | 1 Artikel im Warenkorb | 5,10 € + 0,97 € = 6,07 € | small: 6 5,10 €");
    EXPECT_EQ(out["stale"], "TA-1:6 1");
    EXPECT_EQ(out["relisted"], "1 TA-1:6 KN-10:1");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
    std::printf("basket page: %s\n", out["picture"].c_str());
}

} // namespace
