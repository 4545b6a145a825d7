// The interpreter functions that work on the main window, evaluated in the
// program's interpreter before and after the window exists.
#include "MainWinHarness.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticlesView.h"

#include <wx/notebook.h>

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
    // The start-up runs without opening the window here, so the first lookup below meets an
    // interpreter that has no basket page yet. If it fails, the scenario ends without reporting.
    if (!MainWinTest::StartUp({}))
        return;
    Report("before-window", Eval("(modify-anchor \"x\" \"top\")"));
    // Defined before the window opens and the views are updated, so that the page built from this
    // header holds the anchor when the lookups run.
    Eval("(defun view-basket-genheader () \"<a name=\\\"top\\\"></a><p>Warenkorb</p>\")");
    MainWin* window = MainWinTest::OpenWindow();
    if (window == nullptr)
        return;
    window->UpdateBasketViews();
    Report("found", Eval("(modify-anchor \"ignored\" \"top\")"));
    // The existing anchor now stands in the first place and an unknown one in the second. The
    // error shows that the first argument is not searched for.
    Report("missing", Eval("(modify-anchor \"top\" \"bottom\")"));
    // The second argument names an existing anchor, so only the symbol in the first place can
    // cause the error: the first argument is ignored for the lookup, but its type still counts.
    Report("not-strings", Eval("(modify-anchor 'top \"top\")"));
    Report("second-not-string", Eval("(modify-anchor \"top\" 1)"));
}
// Initialising this constant registers the scenario. The name has to match the one the test passes
// to Run.
const bool kModifyAnchor = TestSupport::RegisterChild("WindowFunctionsModifyAnchor", ModifyAnchor);

TEST(WindowFunctionsTest, ModifyAnchorLooksUpTheAnchorOfTheBasketPage)
{
    Installation installation;
    const ChildOutput out = installation.Run("WindowFunctionsModifyAnchor");
    // The one successful lookup is asserted first: if it is wrong, the test stops here and prints
    // the child's raw output.
    ASSERT_EQ(out["found"], "NIL") << out.raw;
    EXPECT_EQ(out["before-window"], "error: Anchor not found!");
    EXPECT_EQ(out["missing"], "error: Anchor not found!");
    EXPECT_EQ(out["not-strings"], "error: MODIFY-ANCHOR wants two strings as arguments.");
    EXPECT_EQ(out["second-not-string"], "error: MODIFY-ANCHOR wants two strings as arguments.");
}

// The argument errors of CHANGE-TO-PAGE and RESETTABLE-RESET-VALUE, checked
// before and after the window exists.
const char* const kArgumentErrors[][2] = {
    {"(change-to-page 1.0 0)", "error: CHANGE-TO-PAGE expects an integer (page no) as first argument."},
    {"(change-to-page 'x nil)", "error: CHANGE-TO-PAGE expects an integer (page no) as first argument."},
    {"(change-to-page 4 nil)", "error: CHANGE-TO-PAGE expects an integer (subpage no) as second argument."},
    {"(resettable-reset-value \"BASKETVIEW\" 0)",
     "error: RESETTABLE-RESET-VALUE expects a symbol (which view to use) as first argument."},
    {"(resettable-reset-value 'basketview \"0\")",
     "error: RESETTABLE-RESET-VALUE expects an integer (Resettable index) as second argument."},
};

void ReportArgumentErrors(const std::string& prefix)
{
    // The row number becomes part of the key, such as "early-0" or "late-4". The test builds the
    // same keys from the same table, so rows can be added without touching either loop.
    for (std::size_t i = 0; i < std::size(kArgumentErrors); ++i)
        Report(prefix + std::to_string(i), Eval(kArgumentErrors[i][0]));
}

// The spin control that the view's page embeds.
Action_SpinCtrl* SpinOf(ArticlesView* view)
{
    // Looks at direct children only and takes the first match, which is enough because each page
    // header defined below embeds a single spin control.
    for (wxWindow* child : view->GetChildren())
        if (auto* spin = dynamic_cast<Action_SpinCtrl*>(child))
            return spin;
    return nullptr;
}

void WindowFunctions()
{
    if (!MainWinTest::StartUp({}))
        return;
    // During the start-up scripts: nothing to act on.
    Report("no-window", Eval("(list (update-mainwin) (update-basket-views) (update-values) (layout-basket)"
                             " (change-to-page 3 0) (resettable-reset-value 'basketview 0))"));
    ReportArgumentErrors("early-");
    // Both spin controls share reset index 1 but start at different values, 3 and 4, so a reset
    // that reached the wrong view would show. The sbasket header counts how often it is evaluated.
    Eval("(progn (defvar sbasket-pages 0)"
         " (defun view-sbasket-genheader () (set sbasket-pages (+ sbasket-pages 1)) \"\")"
         " (defun view-basket-genheader ()"
         "   \"<widget type='spinctrl' initial-value-expr='3' reset-index='1'>\")"
         " (defun view-order-genheader ()"
         "   \"<widget type='spinctrl' initial-value-expr='4' reset-index='1'>\"))");
    MainWin* window = MainWinTest::OpenWindow();
    if (window == nullptr)
        return;
    wxNotebook* notebook = window->GetNotebook();
    ReportArgumentErrors("late-");
    // Joins the form's result, or its error text, with the page selected afterwards, as in "NIL
    // 3".
    const auto page = [&](const std::string& form) {
        const std::string result = Eval(form);
        return result + " " + std::to_string(notebook->GetSelection());
    };
    Report("page-3", page("(change-to-page 3 1)"));
    // Page 3 was selected just before, so a rejected number shows as a selection still at 3. These
    // calls depend on that order.
    Report("page-negative", page("(change-to-page -1 0)"));
    Report("page-beyond", page("(change-to-page 9 0)"));
    // Page 1 exists, yet the selection stays at 3: the bad subpage is refused before the page
    // changes.
    Report("bad-subpage", page("(change-to-page 1 nil)"));
    // Selecting the shown page again runs no page flow.
    Eval("(change-to-page 0 0)");
    // The count is taken once page 0 is already shown, so only the repeated selection can raise
    // it.
    const std::string first = Eval("sbasket-pages");
    Eval("(change-to-page 0 0)");
    Report("flows", first + " " + Eval("sbasket-pages"));

    Action_SpinCtrl* basket = SpinOf(window->GetBasketView());
    Action_SpinCtrl* order = SpinOf(window->GetOrderView());
    if (basket == nullptr || order == nullptr)
        return;
    // Both values are moved off their initial 3 and 4, as otherwise a reset would leave no trace.
    basket->SetValue(7);
    order->SetValue(8);
    const auto values = [&] {
        return std::to_string(static_cast<int>(basket->GetValue())) + " " +
               std::to_string(static_cast<int>(order->GetValue()));
    };
    // Unknown view, nil as the view, and indexes that no widget has: each gives NIL and leaves 7
    // and 8 alone. Nil passes the symbol check.
    Report("reset-other", Eval("(list (resettable-reset-value 'foo 1) (resettable-reset-value nil 1)"
                               " (resettable-reset-value 'basketview 99) (resettable-reset-value 'basketview -1))") +
                              " " + values());
    // Reset one at a time, with the values read in between: 7 8 becomes 7 4, then 3 4.
    Eval("(resettable-reset-value 'orderview 1)");
    Report("reset-order", values());
    Eval("(resettable-reset-value 'basketview 1)");
    Report("reset-basket", values());
}
const bool kWindowFunctions = TestSupport::RegisterChild("WindowFunctions", WindowFunctions);

TEST(WindowFunctionsTest, PagesAndResetsFollowTheArgumentsAndNothingHappensBeforeTheWindow)
{
    Installation installation;
    const ChildOutput out = installation.Run("WindowFunctions");
    // One NIL for each of the six calls made before the window exists: they do nothing and raise
    // no error.
    ASSERT_EQ(out["no-window"], "(NIL NIL NIL NIL NIL NIL)") << out.raw;
    for (std::size_t i = 0; i < std::size(kArgumentErrors); ++i) {
        EXPECT_EQ(out["early-" + std::to_string(i)], kArgumentErrors[i][1]) << kArgumentErrors[i][0];
        EXPECT_EQ(out["late-" + std::to_string(i)], kArgumentErrors[i][1]) << kArgumentErrors[i][0];
    }
    EXPECT_EQ(out["page-3"], "NIL 3");
    EXPECT_EQ(out["page-negative"], "NIL 3");
    EXPECT_EQ(out["page-beyond"], "NIL 3");
    EXPECT_EQ(out["bad-subpage"], "error: CHANGE-TO-PAGE expects an integer (subpage no) as second argument. 3");
    const std::string flows = out["flows"];
    ASSERT_NE(flows.find(' '), std::string::npos);
    // Compares the two counts around the space with each other, not with a fixed number, so the
    // test doesn't depend on how many flows ran earlier.
    EXPECT_EQ(flows.substr(0, flows.find(' ')), flows.substr(flows.find(' ') + 1));
    EXPECT_EQ(out["reset-other"], "(NIL NIL NIL NIL) 7 8");
    // ORDERVIEW resets the order view's own widget.
    EXPECT_EQ(out["reset-order"], "7 4");
    EXPECT_EQ(out["reset-basket"], "3 4");
}

} // namespace
