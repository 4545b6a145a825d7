// The administrator's keys on the main window: taken only in administrator
// mode, with the focus in the main window and outside the property pane.
#include "KeyFilter.h"

#include "MainFrameHarness.h"

#include "dlgOther/PanelProperty.h"

#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/event.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

int Filter(int key, wxEventType type = wxEVT_KEY_DOWN)
{
    wxKeyEvent event(type);
    event.m_keyCode = key;
    return FilterAdminKeys(event);
}

TEST(KeyFilter, TakesTheAdministratorsKeysOnlyWhereTheyBelong)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const ShownMainFrame frame;
    frame->GetNotebook()->SetFocus();
    TestSupport::Settle();
    if (wxWindow::FindFocus() == nullptr)
        GTEST_SKIP() << "the test display gives no window the keyboard focus";

    EXPECT_EQ(Filter(WXK_NUMPAD_MULTIPLY), 1);
    EXPECT_EQ(Filter(WXK_NUMPAD_DIVIDE), 1);
    EXPECT_EQ(Filter(WXK_NUMPAD_DECIMAL), 1);
    // Esc only when the order data went back to its first position.
    EXPECT_EQ(Filter(WXK_ESCAPE), -1);
    EXPECT_EQ(Filter('A'), -1);
    EXPECT_EQ(Filter(WXK_NUMPAD_MULTIPLY, wxEVT_KEY_UP), -1);
    {
        const AdminLevel user(0);
        EXPECT_EQ(Filter(WXK_NUMPAD_MULTIPLY), -1);
    }
    // In the property pane the numeric pad works as it does anywhere.
    frame->GetPropertyPane()->SetFocus();
    TestSupport::Settle();
    if (wxWindow::FindFocus() != frame->GetPropertyPane())
        GTEST_SKIP() << "another window of the test display took the keyboard focus";
    EXPECT_EQ(Filter(WXK_NUMPAD_MULTIPLY), -1);
}

TEST(KeyFilter, WithoutAMainWindowNothingIsTaken)
{
    const AdminLevel admin(1);
    ASSERT_EQ(TheMainFrame, nullptr);
    EXPECT_EQ(Filter(WXK_NUMPAD_MULTIPLY), -1);
}

} // namespace
