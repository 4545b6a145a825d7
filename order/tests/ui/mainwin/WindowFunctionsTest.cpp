// The interpreter functions that work on the main window, evaluated in the
// program's interpreter before and after the window exists.
#include "MainWinHarness.h"

#include "ui/ArticlesView.h"

#include <gtest/gtest.h>

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

// The basket view's page with one anchor, "top"; MODIFY-ANCHOR looks up
// its second argument and ignores the first.
void ModifyAnchor()
{
    if (!MainWinTest::StartUp({}))
        return;
    Report("before-window", Eval("(modify-anchor \"x\" \"top\")"));
    Eval("(defun view-basket-genheader () \"<a name=\\\"top\\\"></a><p>Warenkorb</p>\")");
    MainWin* window = MainWinTest::OpenWindow();
    if (window == nullptr)
        return;
    window->UpdateBasketViews();
    Report("found", Eval("(modify-anchor \"ignored\" \"top\")"));
    Report("missing", Eval("(modify-anchor \"top\" \"bottom\")"));
    Report("not-strings", Eval("(modify-anchor 'top \"top\")"));
    Report("second-not-string", Eval("(modify-anchor \"top\" 1)"));
}
const bool kModifyAnchor = TestSupport::RegisterChild("WindowFunctionsModifyAnchor", ModifyAnchor);

TEST(WindowFunctionsTest, ModifyAnchorLooksUpTheAnchorOfTheBasketPage)
{
    Installation installation;
    const ChildOutput out = installation.Run("WindowFunctionsModifyAnchor");
    ASSERT_EQ(out["found"], "NIL") << out.raw;
    EXPECT_EQ(out["before-window"], "error: Anchor not found!");
    EXPECT_EQ(out["missing"], "error: Anchor not found!");
    EXPECT_EQ(out["not-strings"], "error: MODIFY-ANCHOR wants two strings as arguments.");
    EXPECT_EQ(out["second-not-string"], "error: MODIFY-ANCHOR wants two strings as arguments.");
}

} // namespace
