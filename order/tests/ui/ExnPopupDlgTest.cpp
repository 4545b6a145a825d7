/*
 * Checks the error dialog by itself, without an interpreter or a report. One test reads the
 * controls of a dialog that is never shown. The other runs it modally once for each EndCase:
 * WhenShown is armed first, Give then ends the dialog from inside ShowModal, and the returned id
 * is compared with the expected one.
 */
#include "GuiTestSupport.h"

#include "ui/ExnPopupDlg.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/textctrl.h>

using TestSupport::ClickButton;
using TestSupport::WhenShown;

namespace {

constexpr long kStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

TEST(ExnPopupDlgTest, HasTheReportFieldAndTwoButtons)
{
    ExnPopupDlg dialog(nullptr, 10003, "Expr Error", wxDefaultPosition, wxSize(600, 400), kStyle);
    EXPECT_TRUE(dialog.GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
    EXPECT_EQ(dialog.GetName(), "dialog");

    wxTextCtrl* text = dialog.GetTextCtrl();
    // The checks below dereference the pointer, so a missing field has to stop the test here.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetId(), 10005);
    EXPECT_EQ(text->GetName(), "text");
    EXPECT_TRUE(text->IsMultiLine());
    EXPECT_TRUE(text->IsEditable());
    EXPECT_EQ(text->GetValue(), "");
    EXPECT_EQ(text->GetFont().GetFaceName(), "Monospace");
    EXPECT_EQ(text->GetFont().GetPointSize(), 9);
    EXPECT_EQ(text->GetForegroundColour(), wxColour(165, 42, 42));

    auto* close = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    auto* breakOff = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
    ASSERT_NE(close, nullptr);
    ASSERT_NE(breakOff, nullptr);
    EXPECT_EQ(close->GetLabel(), "&Close");
    EXPECT_EQ(breakOff->GetLabel(), "&Break");
}

// How the user ends the dialog, and the result that the dialog ends with.
enum class Answer {
    CloseButton,
    BreakButton,
    EscapeKey,
    CloseBox
};

// One way to end the dialog with the id ShowModal must return, such as BreakButton with wxID_STOP.
struct EndCase {
    Answer answer;
    int result;
};

// Ends the shown dialog the way the user would.
void Give(ExnPopupDlg* shown, Answer answer)
{
    switch (answer) {
    case Answer::CloseButton:
        ClickButton(shown, wxID_OK);
        break;
    case Answer::BreakButton:
        // The button's own id is wxID_CANCEL, but the run must end with wxID_STOP. wxWidgets by
        // default turns Escape and the close box into a click on a wxID_CANCEL button, which would
        // here mean breaking off, so those two cases expect wxID_OK.
        ClickButton(shown, wxID_CANCEL);
        break;
    case Answer::EscapeKey: {
        // The key goes to the focused report field and travels up.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(shown->GetTextCtrl());
        shown->GetTextCtrl()->ProcessWindowEvent(key);
        break;
    }
    case Answer::CloseBox:
        shown->Close();
        break;
    }
}

class ExnPopupDlgEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ExnPopupDlgEndTest, EndsWith)
{
    ExnPopupDlg dialog(nullptr, 10003, "Expr Error", wxDefaultPosition, wxSize(600, 400), kStyle);
    dialog.GetTextCtrl()->ChangeValue("line 1\nline 2");
    const Answer answer = GetParam().answer;
    // The dialog is a local object, so its address serves as the lookup; it outlives ShowModal and
    // can still be read afterwards.
    const auto pending = WhenShown([&] { return &dialog; },
                                   [answer](wxWindow* window) { Give(static_cast<ExnPopupDlg*>(window), answer); });
    EXPECT_EQ(dialog.ShowModal(), GetParam().result);
    // Ending the dialog must leave the two lines of the report as they were.
    EXPECT_EQ(dialog.GetTextCtrl()->GetNumberOfLines(), 2);
}

// Only an explicit "&Break" breaks off; Escape and the close box close.
INSTANTIATE_TEST_SUITE_P(Answers, ExnPopupDlgEndTest,
                         ::testing::Values(EndCase{Answer::CloseButton, wxID_OK},
                                           EndCase{Answer::BreakButton, wxID_STOP}, EndCase{Answer::EscapeKey, wxID_OK},
                                           EndCase{Answer::CloseBox, wxID_OK}));

} // namespace
