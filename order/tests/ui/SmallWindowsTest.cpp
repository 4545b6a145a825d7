// The source viewer, the updatable text label and the upload progress
// dialog on the test display.
#include "ui/ShowSource.h"
#include "ui/UpdatableTextLabel.h"
#include "ui/UploadDlg.h"

#include "Archive/Upload.h"

#include "GuiTestSupport.h"
#include "LogRecorder.h"
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

TEST(UpdatableTextLabelTest, ShowsStringValuesOnly)
{
    TestSupport::Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    wxFrame frame(nullptr, wxID_ANY, "Labels");
    // Belongs to the frame, which deletes it as its child; the test must not delete it.
    auto* label = new Updatable_TextLabel(&frame, wxID_ANY, "start");
    EXPECT_EQ(label->GetName(), "Updatable_TextLabel");
    label->UpdateValue(cx); // NIL: nothing
    EXPECT_EQ(label->GetLabel(), "start");

    lisp.Run("(defvar amount \"12,50 EUR\")");
    // The label gets the symbol and not its value, so each UpdateValue evaluates it again and sees
    // later changes of the variable.
    label->SetValueExpr(cx.ReadFromString(wxString("amount")));
    label->UpdateValue(cx);
    EXPECT_EQ(label->GetLabel(), "12,50 EUR");

    // Starts to record only now, so the count below covers just the two updates with the number 7.
    const PanelTest::LogRecorder log;
    lisp.Run("(set amount 7)");
    label->UpdateValue(cx);
    label->UpdateValue(cx);
    EXPECT_EQ(label->GetLabel(), "12,50 EUR");
    // Two updates give two messages: the error is logged every time, while the label keeps its
    // last good text.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0],
              "Updatable_TextLabel::UpdateValue(): eval'ing updatable_value_expr didn't yield a string.");

    // An expression that fails to evaluate is treated differently from one that yields no string:
    // the error reaches the caller as an exception.
    label->SetValueExpr(cx.ReadFromString(wxString("(car 1)")));
    EXPECT_THROW(label->UpdateValue(cx), Expr::Exn);
}

TEST(UploadDlgTest, ProgressValuesOfTheProgressPair)
{
    // The value is the share sent in thousandths, cut and not rounded: 99.99 of 100 gives 999.9
    // and so 999, which keeps the full 1000 for a finished upload. A total of 0 gives 0 even if
    // something was sent, so nothing is divided by zero.
    const struct {
        double sent, total;
        int value;
    } cases[] = {{0, 0, 0}, {5, 0, 0}, {0, 100, 0}, {50, 100, 500}, {99.99, 100, 999}, {100, 100, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(UploadDlg::ProgressValue(c.sent, c.total), c.value) << c.sent << "/" << c.total;
}

TEST(UploadDlgTest, AProgressEventMovesTheBar)
{
    wxFrame frame(nullptr, wxID_ANY, "Order");
    frame.Show();
    auto* dialog = new UploadDlg(&frame, false, std::make_shared<UploadState>());
    dialog->Show();
    EXPECT_EQ(dialog->GetTitle(), "Angebotsanforderung hochladen");
    EXPECT_EQ(dialog->GetRange(), 1000);
    EXPECT_EQ(dialog->GetMessage(), wxString::FromUTF8("Ihre Angebotsanforderung wird übertragen."));
    // No upload runs: the pair is 0 of 0.
    wxCommandEvent progress(wxEVT_MENU, kUploadProgress);
    dialog->ProcessWindowEvent(progress);
    EXPECT_EQ(dialog->GetValue(), 0);
    EXPECT_EQ(dialog->GetMessage(), wxString::FromUTF8("Ihre Angebotsanforderung wird übertragen."));
    EXPECT_TRUE(TestSupport::SaveWindowPicture(dialog, "UploadDlg.png"));
    // Destroy may only mark the dialog for deletion. The idle call carries that out here, before
    // the frame, its parent, goes out of scope.
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(ShowSourceTest, TheCloseButtonClosesTheFrame)
{
    auto* viewer = new ShowSource(nullptr, 10035, "Show HTML Source", wxDefaultPosition, wxSize(800, 600));
    viewer->GetTextCtrl()->SetValue("<html></html>");
    viewer->Show();
    EXPECT_EQ(viewer->GetSize(), wxSize(800, 600));
    EXPECT_FALSE(viewer->GetTextCtrl()->IsEditable());
    bool closed = false;
    // Only watches the closing: Skip passes the event on, so the frame's own handling still takes
    // place.
    viewer->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        closed = true;
        event.Skip();
    });
    TestSupport::ClickButton(viewer, ShowSource::ID_CLOSE);
    EXPECT_TRUE(closed);
    // Lets the toolkit delete the closed frame within this test. The viewer pointer must not be
    // used after this.
    wxTheApp->ProcessIdle();
}

} // namespace
