// The interpreter console over the program's standard streams: which
// expression the caret or the selection gives, evaluation with results and
// errors (in red) in the text, output that waited while no console was open,
// and the field that tells whether a console is open.
#include "ui/InteractionWindow.h"
#include "ui/StdStreamAdapter.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/textctrl.h>

namespace {

TEST(ConsoleExpressionTest, TakesTheExpressionBeforeTheCaret)
{
    // Trailing white space is skipped, and a list reaches back to its matching parenthesis, those
    // inside strings not counting. The character just before the list comes along, which keeps the
    // quote of '(a b) but also the blank in "x (+ 1 2)". In (a "b) the string never closes, so
    // there is no expression.
    const struct {
        const char* text;
        const char* expression;
    } cases[] = {
        {"(list (car '(1 2)) \"a)(\")  \n", "(list (car '(1 2)) \"a)(\")"},
        {"x (+ 1 2)", " (+ 1 2)"},
        {"'(a b)", "'(a b)"},
        {"foo  bar ", "bar"},
        {"say \"a b\"", "\"a b\""},
        {"say \"a \\\" b\"", "\"a \\\" b\""},
        {"a \\)", "\\)"},
        {"(a \"b)", ""},
        {" \n ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConsoleExpressionBefore(wxString::FromUTF8(c.text)).utf8_string(), c.expression) << c.text;
}

// Wires a console to an interpreter as the program does: the adapters hold the address of the
// console field, the streams write through the adapters, and the context uses the streams. The
// members are declared in that order because each is built from the ones before it.
class InteractionWindowTest : public ::testing::Test {
protected:
    InteractionWindowTest()
    {
        window = new InteractionWindow(context, nullptr, 10017, "Console", wxDefaultPosition, wxSize(800, 700));
        window->SetOwnerField(&console);
        console = window;
    }
    ~InteractionWindowTest() override
    {
        // Null once a test has closed the window, which must then not be destroyed a second time.
        if (console != nullptr)
            console->Destroy();
        // Destroy only queues a top-level window for deletion. The idle pass deletes it now, while
        // the context and streams it was given still exist.
        wxTheApp->ProcessIdle();
    }

    wxTextCtrl& Text() { return *window->GetTextCtrl(); }

    InteractionWindow* console = nullptr;
    StdStreamAdapter inAdapter{&console}, outAdapter{&console}, errAdapter{&console};
    Expr::Stream in{&inAdapter, Expr::Stream::kInput};
    Expr::Stream out{&outAdapter, Expr::Stream::kOutput};
    Expr::Stream err{&errAdapter, Expr::Stream::kOutput};
    Expr::Context context{&in, &out, &err};
    // Stays set when a test clears console to act as if none were open. After a close it is no
    // longer valid, so only console may be looked at then.
    InteractionWindow* window = nullptr;
};

TEST_F(InteractionWindowTest, AnErrorIsRedAndLeavesNothingForTheNextEvaluation)
{
    window->SetStreams(&in, &out, &err);
    Text().SetValue("(+ 1 2) (car 5) (+ 3 4)");
    // With a selection, all of its forms are evaluated in turn; the error in the second must keep
    // the third from running.
    Text().SetSelection(0, Text().GetLastPosition());
    window->Evaluate();
    const wxString afterError = Text().GetValue();
    ASSERT_TRUE(afterError.StartsWith("(+ 1 2) (car 5) (+ 3 4)\n3\n")) << afterError;
    // The typed text has 23 characters, and the line break and "3\n" add 3, so the error message
    // starts at 26.
    const long errorAt = static_cast<long>(wxString("(+ 1 2) (car 5) (+ 3 4)\n3\n").length());
    ASSERT_GT(static_cast<long>(afterError.length()), errorAt + 1) << "no error message";
    wxTextAttr style;
    ASSERT_TRUE(Text().GetStyle(errorAt + 1, style));
    EXPECT_EQ(style.GetTextColour(), *wxRED);

    Text().SetInsertionPointEnd();
    Text().WriteText("7");
    window->Evaluate();
    EXPECT_EQ(Text().GetValue(), afterError + "7\n7\n") << "a stale form was evaluated";
    window->Show();
    EXPECT_TRUE(TestSupport::SaveWindowPicture(window, "InteractionWindow.png"));
}

TEST_F(InteractionWindowTest, EvaluatesTheListBeforeTheCaret)
{
    window->SetStreams(&in, &out, &err);
    // The inner list yields "a)", which appended to "(" gives (a), shown without string quotes.
    Text().SetValue("(string-append \"(\" (car (list \"a)\")))");
    Text().SetInsertionPointEnd();
    window->Evaluate();
    EXPECT_EQ(Text().GetValue(), "(string-append \"(\" (car (list \"a)\")))\n(a)\n");
}

TEST_F(InteractionWindowTest, OutputWrittenWithoutAConsoleShowsWhenOneOpens)
{
    // The adapters look through this field, so from here on the output has no console to go to and
    // must wait.
    console = nullptr;
    out.PutString(u"waiting");
    out.Put(u'\n');
    err.PutString(u"trouble\n");
    Text().SetValue(wxString());
    console = window;
    window->SetStreams(&in, &out, &err);
    // The waiting error output comes first although it was written last.
    EXPECT_EQ(Text().GetValue(), "trouble\nwaiting\n");
    // Characters alone wait for a line feed or a string.
    out.Put(u'x');
    EXPECT_EQ(Text().GetValue(), "trouble\nwaiting\n");
    out.Put(u'\n');
    EXPECT_EQ(Text().GetValue(), "trouble\nwaiting\nx\n");
}

TEST_F(InteractionWindowTest, ClosingClearsTheField)
{
    window->Close(true);
    // The field is cleared by the close itself, before the idle pass deletes the window.
    EXPECT_EQ(console, nullptr);
    wxTheApp->ProcessIdle();
}

TEST_F(InteractionWindowTest, ShiftEnterEvaluatesAndEnterAloneDoesNot)
{
    window->SetStreams(&in, &out, &err);
    Text().SetValue("(+ 2 3)");
    Text().SetInsertionPointEnd();
    const auto press = [&](bool shift, bool control) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = WXK_RETURN;
        key.SetShiftDown(shift);
        key.SetControlDown(control);
        key.SetEventObject(&Text());
        Text().GetEventHandler()->ProcessEvent(key);
    };
    press(false, false);
    press(true, true);
    // The typed text holds no 5, so finding one would mean that plain Enter or Ctrl+Shift+Enter
    // had evaluated it.
    EXPECT_EQ(Text().GetValue().Find("5"), wxNOT_FOUND);
    press(true, false);
    EXPECT_TRUE(Text().GetValue().EndsWith("\n5\n")) << Text().GetValue();
}

} // namespace
