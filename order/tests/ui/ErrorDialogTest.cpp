/*
 * Answers a modal error dialog from a callback that WhenShown arms before ShowExprErrorDialog is
 * called, because that call returns only once the dialog has ended. SampleError provokes a real
 * interpreter error for each case, and ErrorDialog finds the window by its id. What the callback
 * sees is copied into locals and compared after the call. Closing in the ordinary ways must return
 * to the caller, while "&Break" ends the process, so that case runs as a death test in a child
 * process.
 */
#include "GuiTestSupport.h"
#include "Support/FdRedirect.h"
#include "Support/Interpreter.h"

#include "Interpreter/Diagnostics/Report.h"
#include "ui/ExnPopupDlg.h"
#include "ui/ExprErrorDialog.h"

#include <gtest/gtest.h>

#include <csignal>

#include <wx/textctrl.h>

using TestSupport::ClickButton;
using TestSupport::WhenShown;

namespace {

// The error that an unbound variable inside a function call raises.
Expr::Exn SampleError(TestSupport::Interpreter& lisp)
{
    Expr::Context& cx = lisp.Context();
    try {
        // The string argument comes back in the call trace, where the death test expects it as
        // ("<text>").
        cx.eval(cx.ReadFromString(std::u16string_view(u"(funcall (lambda (a) missing-variable) \"<text>\")")));
    } catch (const Expr::Exn& error) {
        return error;
    }
    // Reached only if the evaluation raises nothing; the empty error lets the caller go on with
    // the failure already recorded.
    ADD_FAILURE() << "no error";
    return Expr::Exn(std::u16string());
}

// Null while no such window exists, which also lets the first test check that the dialog is gone.
wxWindow* ErrorDialog()
{
    return wxWindow::FindWindowById(10003);
}

TEST(ErrorDialogTest, WritesTheReportThenShowsItUntilClosed)
{
    TestSupport::Interpreter lisp;
    const Expr::Exn error = SampleError(lisp);
    const std::string report = Expr::ToUtf8(FormatExnReport(error));
    TestSupport::FdRedirect standardError(2);

    std::string errorOutputWhenShown;
    wxString title;
    wxString shownText;
    long insertionPoint = -1;
    wxSize size;
    bool pictureSaved = false;
    const auto answer = WhenShown(ErrorDialog, [&](wxWindow* window) {
        auto* dialog = static_cast<ExnPopupDlg*>(window);
        // Read while the dialog is still open: a report written only after closing would leave
        // this empty.
        errorOutputWhenShown = standardError.Text();
        title = dialog->GetTitle();
        shownText = dialog->GetTextCtrl()->GetValue();
        insertionPoint = dialog->GetTextCtrl()->GetInsertionPoint();
        size = dialog->GetSize();
        pictureSaved = TestSupport::SaveWindowPicture(dialog, "ExprErrorDialog.png");
        ClickButton(dialog, wxID_OK);
    });
    ShowExprErrorDialog(error);

    EXPECT_EQ(errorOutputWhenShown, report + "\n");
    EXPECT_EQ(title, "Expr Error");
    EXPECT_EQ(shownText, wxString::FromUTF8(report));
    EXPECT_EQ(insertionPoint, 0);
    EXPECT_EQ(size, wxSize(600, 400));
    EXPECT_TRUE(pictureSaved);
    // The dialog is gone when the function returns.
    EXPECT_EQ(ErrorDialog(), nullptr);
}

TEST(ErrorDialogTest, EscapeAndTheCloseBoxReturnToTheCaller)
{
    TestSupport::Interpreter lisp;
    const Expr::Exn error = SampleError(lisp);
    TestSupport::FdRedirect standardError(2);
    for (const bool escape : {true, false}) {
        const auto answer = WhenShown(ErrorDialog, [escape](wxWindow* window) {
            if (escape) {
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                key.SetEventObject(window);
                // The key goes straight to the dialog here, not through its text field.
                window->ProcessWindowEvent(key);
            } else {
                window->Close();
            }
        });
        ShowExprErrorDialog(error); // a SIGINT would end the test program here
    }
}

// Shows the error dialog and presses "&Break".
void ShowAndBreak()
{
    TestSupport::Interpreter lisp;
    const Expr::Exn error = SampleError(lisp);
    const auto answer = WhenShown(ErrorDialog, [](wxWindow* window) { ClickButton(window, wxID_CANCEL); });
    ShowExprErrorDialog(error);
}

// The expected text is a regular expression, hence the escaped dots and parentheses, and it need
// only match a part of the standard error output.
TEST(ErrorDialogDeathTest, BreakRaisesTheInterruptSignal)
{
    // The report is on standard error before the signal ends the program.
    EXPECT_EXIT(ShowAndBreak(), ::testing::KilledBySignal(SIGINT),
                "Expr interpreter exception caught:\n\nMISSING-VARIABLE is unbound\\.\n\n"
                "Function call trace:\n--------------------\n  1\\. <anonymous function> \\(\"<text>\"\\)");
}

} // namespace
