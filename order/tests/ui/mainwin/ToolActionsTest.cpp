// The window's expert console button and the actions that article views hand to the window.
#include "MainWinHarness.h"

#include "ui/ArticleActionEvent.h"
#include "ui/ArticlesView.h"
#include "ui/InteractionWindow.h"

#include <gtest/gtest.h>

namespace {

using MainWinTest::Eval;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::Report;

// Sends the action form with the value (null for none) to the window as an
// article view does and lets it run; the printed result of the check form,
// or the error the action raised.
std::string RunAction(MainWin* window, const std::string& action, Expr::Object* value, const std::string& check)
{
    Expr::Context& context = *wxGetApp().GetContext();
    ArticleActionEvent event(wxEVT_ARTICLE_ACTION, -1, context.ReadFromString(wxString::FromUTF8(action)), value);
    try {
        window->Views().OnArticleAction(event);
    } catch (const Expr::Exn& error) {
        return "error: " + Expr::ToUtf8(error.Message()) + " " + Eval(check);
    }
    return Eval(check);
}

void ActionsAndConsole()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    Eval("(progn (defvar value 'outer) (defvar seen nil))");
    Report("with-value", RunAction(window, "(set seen value)", Expr::NewString(u"5"), "(list seen value)"));
    Report("without-value", RunAction(window, "(set seen value)", nullptr, "(list seen value)"));
    Report("failing",
           RunAction(window, "(progn (set seen value) (car 1 2))", Expr::NewString(u"7"), "(list seen value)"));

    // A queued action reaches the window after the current event.
    Eval("(set seen nil)");
    ArticleActionEvent queued(wxEVT_ARTICLE_ACTION, -1,
                              wxGetApp().GetContext()->ReadFromString(wxString("(set seen 'queued)")), nullptr);
    window->GetBasketView()->GetEventHandler()->AddPendingEvent(queued);
    MainWinTest::WaitFor([] { return Eval("seen") == "QUEUED"; });
    Report("queued", Eval("seen"));

    TestSupport::ClickButton(window, MainWin::kConsoleButtonId);
    InteractionWindow* first = wxGetApp().GetConsole();
    TestSupport::ClickButton(window, MainWin::kConsoleButtonId);
    Report("console", first == nullptr ? "none" : first == wxGetApp().GetConsole() ? "one" : "two");
}
const bool kActionsAndConsole = TestSupport::RegisterChild("ToolActionsActionsAndConsole", ActionsAndConsole);

TEST(ToolActionsTest, ActionsBindValueOnlyWhileTheyRunAndTheConsoleOpensOnce)
{
    Installation installation;
    const ChildOutput out = installation.Run("ToolActionsActionsAndConsole");
    ASSERT_EQ(out["with-value"], "(\"5\" OUTER)") << out.raw;
    EXPECT_EQ(out["without-value"], "(NIL OUTER)");
    ASSERT_EQ(out["failing"].rfind("error: ", 0), 0u) << out["failing"];
    EXPECT_NE(out["failing"].find("(\"7\" OUTER)"), std::string::npos) << out["failing"];
    EXPECT_EQ(out["queued"], "QUEUED");
    EXPECT_EQ(out["console"], "one");
}

} // namespace
