// The keys the menus show without Ctrl or Alt, pressed on a focused canvas
// as GDK key events: each enabled one runs its command, and the window shows
// what it did.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "dlgOther/Common/CommandIds.h"

#include "UserInput.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <wx/menu.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// The GDK key value the keyboard sends for the accelerator's key.
guint KeyValue(const PlainKeyShortcut& shortcut)
{
    // Delete and space have key values of their own in GDK; the other keys leave the switch and
    // are worked out from their code below.
    switch (shortcut.keyCode) {
    case WXK_DELETE:
        return GDK_KEY_Delete;
    case WXK_SPACE:
        return GDK_KEY_space;
    default:
        break;
    }
    // Both toolkits number the function keys consecutively, so the distance from F1 carries over:
    // WXK_F3 is two above WXK_F1 and gives GDK_KEY_F1 + 2, which is F3.
    if (shortcut.keyCode >= WXK_F1 && shortcut.keyCode <= WXK_F12)
        return GDK_KEY_F1 + static_cast<guint>(shortcut.keyCode - WXK_F1);
    // Accelerators store letters as capitals, while a keyboard sends the character that is typed.
    // 'T' without Shift therefore has to become 't' and with Shift stays 'T'; digits pass through
    // unchanged.
    const int letter =
        (shortcut.flags & wxACCEL_SHIFT) != 0 ? std::toupper(shortcut.keyCode) : std::tolower(shortcut.keyCode);
    return gdk_unicode_to_keyval(static_cast<guint32>(letter));
}

// Records each menu command the frame gets and keeps it from running.
struct CommandRecorder {
    // Handlers bound at run time are tried before those of the event table and the latest binding
    // comes first, so the recorder sees a command ahead of the frame's earlier handlers.
    explicit CommandRecorder(wxWindow& window) : window_(window)
    {
        window_.Bind(wxEVT_MENU, &CommandRecorder::OnMenu, this);
    }
    // Unbinding takes the same event, method and object as the binding. Without it the window
    // would go on calling a recorder that no longer exists.
    ~CommandRecorder() { window_.Unbind(wxEVT_MENU, &CommandRecorder::OnMenu, this); }
    // The event is not skipped, so its processing ends here and the real command does not run.
    void OnMenu(wxCommandEvent& event) { ids.push_back(event.GetId()); }
    std::vector<int> ids;

private:
    // Held by reference: the window has to outlive the recorder.
    wxWindow& window_;
};

TEST(MenuKeys, EveryEnabledPlainKeyOfTheMenusRunsItsCommandFromTheCanvas)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    auto panel = TestSupport::PanelWithHoles({{20000, 20000}, {60000, 30000}});
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("keys.plw", true, panel);
    // The selection and the focus are set before the command states are updated, since
    // DeleteSelection has to count as enabled further down.
    panel->SelectAll(false);
    canvas->SetFocus();
    frame->UpdateCommandStates();
    TestSupport::Settle();

    // The enabled commands are noted once, before any key is pressed. The note stays valid through
    // the loop because the recorder keeps the commands from running and changing the document.
    std::set<int> enabled;
    for (const PlainKeyShortcut& shortcut : frame->GetPlainKeyShortcuts())
        if (frame->GetMenuBar()->IsEnabled(shortcut.id))
            enabled.insert(shortcut.id);
    // The letters of the element tools, the grid and the view are there.
    for (int id : {Cmd::InsertHole, Cmd::InsertTextEngraving, Cmd::SnapToGrid, Cmd::ZoomMode, Cmd::Measure,
                   Cmd::SetOrigin, Cmd::DeleteSelection, Cmd::InsertEngravedLine})
        EXPECT_TRUE(enabled.count(id) == 1) << id;

    for (const PlainKeyShortcut& shortcut : frame->GetPlainKeyShortcuts()) {
        const std::string label = shortcut.label.utf8_string();
        SCOPED_TRACE(label);
        // A new recorder for each key starts with an empty list, so the comparison with a single
        // id also fails if one key press sends its command twice.
        CommandRecorder recorder(*frame.get());
        const GdkModifierType modifiers =
            (shortcut.flags & wxACCEL_SHIFT) != 0 ? GDK_SHIFT_MASK : static_cast<GdkModifierType>(0);
        TestSupport::PressKey(canvas, KeyValue(shortcut), modifiers);
        // Keys of disabled commands are pressed as well and must send nothing.
        if (enabled.count(shortcut.id) == 1)
            EXPECT_EQ(recorder.ids, std::vector<int>{shortcut.id});
        else
            EXPECT_TRUE(recorder.ids.empty());
    }
}

TEST(MenuKeys, GTogglesTheGridsCheckMarkAndBStartsTheHoleTool)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    auto panel = TestSupport::PanelWithHoles({{20000, 20000}});
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("grid.plw", true, panel);
    frame->UpdateCommandStates();
    // The grid's first state is read and not assumed; the expectations below are relative to it.
    const bool snapping = frame->GetMenuBar()->IsChecked(Cmd::SnapToGrid);

    // No recorder is bound here, so the command really runs. One press has to turn both the check
    // mark and the panel's own setting, and the second press turns the mark back.
    TestSupport::PressKey(canvas, GDK_KEY_g);
    EXPECT_EQ(frame->GetMenuBar()->IsChecked(Cmd::SnapToGrid), !snapping);
    EXPECT_EQ(panel->GetSettings().GridOn, !snapping);
    TestSupport::PressKey(canvas, GDK_KEY_g);
    EXPECT_EQ(frame->GetMenuBar()->IsChecked(Cmd::SnapToGrid), snapping);

    TestSupport::PressKey(canvas, GDK_KEY_b);
    EXPECT_EQ(canvas->GetTool(), hvnCanvasPlatte::InsertionTool);
    TestSupport::Settle();
    EXPECT_TRUE(
        TestSupport::SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR) + "/designer-key-b-hole-tool.png"));
}

} // namespace
