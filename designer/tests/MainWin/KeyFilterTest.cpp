// The administrator's keys on the main window: taken only in administrator
// mode, with the focus in the main window and outside the property pane.
#include "App/KeyFilter.h"

#include "Support/MainFrameHarness.h"

#include "dlgOther/Panes/PanelProperty.h"

#include <gtest/gtest.h>

#include <vector>

#include <wx/aui/auibook.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/modalhook.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// Cancels every modal dialog at once and keeps its id.
class CancelDialogs : public wxModalDialogHook {
public:
    CancelDialogs() { Register(); }
    ~CancelDialogs() override { Unregister(); }
    std::vector<int> ids;

protected:
    int Enter(wxDialog* dialog) override
    {
        ids.push_back(dialog->GetId());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Whether the window is the other one or lies inside it.
bool InWindow(const wxWindow* window, const wxWindow* other)
{
    for (; window != nullptr; window = window->GetParent())
        if (window == other)
            return true;
    return false;
}

int Filter(MainFrame* frame, int key, wxEventType type = wxEVT_KEY_DOWN)
{
    wxKeyEvent event(type);
    event.m_keyCode = key;
    return FilterAdminKeys(event, frame, PanelTest::TestSettings());
}

TEST(KeyFilter, TakesTheAdministratorsKeysOnlyWhereTheyBelong)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const ShownMainFrame frame(store);
    frame->GetNotebook()->SetFocus();
    TestSupport::Settle();
    if (wxWindow::FindFocus() == nullptr)
        GTEST_SKIP() << "the test display gives no window the keyboard focus";

    // The multiply key opens quick open, which the hook cancels.
    CancelDialogs dialogs;
    EXPECT_EQ(Filter(frame.get(), WXK_NUMPAD_MULTIPLY), 1);
    EXPECT_EQ(dialogs.ids, std::vector<int>{10216});
    // The divide key shows the tiled view, which takes the focus; a second
    // one goes back to the pages.
    EXPECT_EQ(Filter(frame.get(), WXK_NUMPAD_DIVIDE), 1);
    TestSupport::Settle();
    EXPECT_EQ(Filter(frame.get(), WXK_NUMPAD_DIVIDE), 1);
    TestSupport::Settle();
    frame->GetNotebook()->SetFocus();
    TestSupport::Settle();
    EXPECT_EQ(Filter(frame.get(), WXK_NUMPAD_DECIMAL), 1);
    // Esc only when the order data went back to its first position.
    EXPECT_EQ(Filter(frame.get(), WXK_ESCAPE), -1);
    EXPECT_EQ(Filter(frame.get(), 'A'), -1);
    EXPECT_EQ(Filter(frame.get(), WXK_NUMPAD_MULTIPLY, wxEVT_KEY_UP), -1);
    {
        const AdminLevel user(0);
        EXPECT_EQ(Filter(frame.get(), WXK_NUMPAD_MULTIPLY), -1);
    }
    // In the property pane the numeric pad works as it does anywhere.
    frame->GetPropertyPane()->SetFocus();
    TestSupport::Settle();
    if (!InWindow(wxWindow::FindFocus(), frame->GetPropertyPane()))
        GTEST_SKIP() << "another window of the test display took the keyboard focus";
    EXPECT_EQ(Filter(frame.get(), WXK_NUMPAD_MULTIPLY), -1);
}

TEST(KeyFilter, WithoutAMainWindowNothingIsTaken)
{
    const AdminLevel admin(1);
    EXPECT_EQ(Filter(nullptr, WXK_NUMPAD_MULTIPLY), -1);
}

} // namespace
