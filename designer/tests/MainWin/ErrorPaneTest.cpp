// The error pane: shown with the current panel's messages, errors first,
// hidden without any; the menu item follows it; a picture of the pane.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/ErrorListCtrl.h"

#include "IO/ToolTable.h"
#include "Panel/Model/Element.h"

#include "CheckedElement.h"
#include "UserInput.h"

#include "Other/LengthUnits.h"

#include <gtest/gtest.h>

#include <wx/menu.h>

using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// A panel with two errors at the same height, the right one first, and a
// warning above them; validated, so that they carry their messages.
std::shared_ptr<Halvorn::PWCore::Platte> PanelWithMessages(std::vector<std::int32_t>& expectedX)
{
    auto panel = TestSupport::PanelWithHoles({});
    const Halvorn::PWCore::ToolTable tools;
    const struct {
        std::int32_t x, y;
        unsigned message;
    } elements[] = {{60000, 20000, 5}, {50000, 40000, 12}, {20000, 20000, 5}};
    for (const auto& e : elements) {
        auto element = std::make_unique<PanelTest::CheckedElement>(panel);
        element->raise = {e.message};
        element->SetPosition({e.x, e.y});
        // The move leaves element null, so the steps after it go through the pointer AppendElement
        // returns; the panel holds the element from here on.
        Halvorn::PWCore::Element* added = panel->AppendElement(std::move(element));
        panel->MakeIdsUnique(*added);
        added->Validate(tools, true, false);
    }
    // Added in the order 60000, 50000, 20000. The two elements with message 5 come first, the left
    // before the right, then the one with message 12. Sorting by x alone would give 20000, 50000,
    // 60000, so this list tells the two rules apart.
    expectedX = {20000, 60000, 50000};
    return panel;
}

TEST(ErrorPane, TheMessagesOfTheCurrentPanelShowThePaneHighestSeverityFirst)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    // Made last and so destroyed first, while the settings store and the administrator level it
    // was built under still stand.
    const ShownMainFrame frame(store);
    std::vector<std::int32_t> expectedX;
    auto panel = PanelWithMessages(expectedX);
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("a.plw", true, panel);
    frame->UpdateErrorPane(canvas);

    Halvorn::PWCore::MessageList& messages = canvas->CollectMessages();
    std::vector<std::int32_t> x;
    // The three x values differ, so their sequence is enough to tell the order of the messages.
    for (const Halvorn::PWCore::ElementMessage& message : messages)
        x.push_back(static_cast<std::int32_t>(message.GetFirstElement()->GetPosition().x));
    EXPECT_EQ(x, expectedX);
    wxAuiPaneInfo& pane = frame->GetAuiManager().GetPane("ErrorListCtrl");
    EXPECT_TRUE(pane.IsShown());
    EXPECT_GE(pane.best_size.y, 80);
    EXPECT_EQ(pane.floating_size, wxSize(800, 80));
    EXPECT_EQ(frame->GetErrorList()->GetItemCount(), static_cast<int>(messages.size()));
    // Every heading ("X[mm]", "Y[mm]") shows whole above its short numbers.
    for (int column = 0; column < frame->GetErrorList()->GetColumnCount(); ++column) {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        frame->GetErrorList()->GetColumn(column, heading);
        // The 12 pixels are room beyond the text: a heading 40 pixels wide needs a column of at
        // least 52.
        EXPECT_GE(frame->GetErrorList()->GetColumnWidth(column),
                  frame->GetErrorList()->GetTextExtent(heading.GetText()).GetWidth() + 12)
            << heading.GetText();
    }
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(Cmd::ToggleErrorList));
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(Cmd::ToggleErrorList));
    TestSupport::Settle();
    EXPECT_TRUE(
        TestSupport::SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR) + "/designer-error-pane.png"));

    // The item shows the pane's state whatever was clicked.
    wxCommandEvent off(wxEVT_MENU, Cmd::ToggleErrorList);
    // A check item reports 0 when a click takes its mark away. The pane is still open, so the mark
    // has to be there after the event.
    off.SetInt(0);
    frame->ProcessWindowEvent(off);
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(Cmd::ToggleErrorList));
}

TEST(ErrorPane, ARowChosenInThePaneSelectsItsElementAndTheEditCommandsFollow)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    std::vector<std::int32_t> expectedX;
    auto panel = PanelWithMessages(expectedX);
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("a.plw", true, panel);
    panel->ClearSelection(0);
    canvas->PanelChanged(false);
    frame->UpdateErrorPane(canvas);
    // Brings the commands to a known state with nothing selected. No such call follows once the
    // row is chosen, so the change seen at the end has to come from the list's own event.
    frame->UpdateCommandStates();
    wxMenuBar& bar = *frame->GetMenuBar();
    ASSERT_FALSE(bar.IsEnabled(Cmd::MoveSelection));
    ASSERT_FALSE(bar.IsEnabled(Cmd::DeleteSelection));
    // The row chosen as a click chooses it: the list tells of it.
    ErrorListCtrl& list = *frame->GetErrorList();
    // The third argument names the bits to change, the second gives their new values.
    list.SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    TestSupport::Settle();
    // Fatal on failure, as front() on an empty selection would be undefined.
    ASSERT_EQ(panel->GetSelectionCount(), 1);
    EXPECT_EQ(panel->GetSelection().front()->GetPosition().x, expectedX.front());
    EXPECT_TRUE(bar.IsEnabled(Cmd::MoveSelection));
    EXPECT_TRUE(bar.IsEnabled(Cmd::DeleteSelection));
}

// The texts of the error pane's rows in one column.
std::vector<std::string> ColumnTexts(ErrorListCtrl& list, int column)
{
    // An empty list gives an empty vector, so comparing these texts checks the number of rows as
    // well.
    std::vector<std::string> texts;
    for (long row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column).utf8_string());
    return texts;
}

TEST(ErrorPane, ANudgedHoleShowsItsNewPlaceAndLeavesThePaneWhenClearOfTheEdge)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // A hole 1 mm above the lower edge, too close to it; the grid steps
    // 0.5 mm across and 2 mm up.
    auto panel = TestSupport::PanelWithHoles({{20000, 1000}});
    panel->GetSettings().GridSize = {500, 2000};
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("edge.plw", true, panel);
    frame->UpdateErrorPane(canvas);
    ErrorListCtrl& list = *frame->GetErrorList();
    // The cells hold formatted text, so the expected lengths are formatted too; 1000 micrometres
    // are 1 mm.
    const auto shown = [](std::int32_t micrometres) {
        return FormatLength(UnitMillimeter, micrometres, false).utf8_string();
    };
    ASSERT_EQ(ColumnTexts(list, 2), std::vector<std::string>{shown(1000)});
    // The arrow key moves what is selected, so the hole has to be selected first.
    panel->SelectAll(false);

    // One grid step up: 1000 + 2000 = 3000, with x left at 20000. UpdateErrorPane is not called
    // again; handling the key has to refresh the row.
    TestSupport::PressKey(canvas, GDK_KEY_Up);
    EXPECT_EQ(ColumnTexts(list, 2), std::vector<std::string>{shown(3000)});
    EXPECT_EQ(ColumnTexts(list, 1), std::vector<std::string>{shown(20000)});
    EXPECT_TRUE(frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());

    // The second step brings y to 5000, where the check no longer objects. The emptied list also
    // has to hide the pane and clear the menu mark.
    TestSupport::PressKey(canvas, GDK_KEY_Up);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_FALSE(frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(Cmd::ToggleErrorList));
}

TEST(ErrorPane, APanelWithoutMessagesAndNoDocumentLeaveThePaneHidden)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* canvas = TestSupport::AddPage(*frame.get(), "a.plw", false);
    frame->UpdateErrorPane(canvas);
    EXPECT_FALSE(frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());
    // With a document open the item stays enabled even though there is nothing to show; the null
    // canvas below disables it.
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(Cmd::ToggleErrorList));
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(Cmd::ToggleErrorList));

    frame->UpdateErrorPane(nullptr);
    EXPECT_FALSE(frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(Cmd::ToggleErrorList));
    EXPECT_EQ(frame->GetErrorList()->GetItemCount(), 0);
}

} // namespace

namespace {

// Every item of the menu and its submenus, and every separator.
void CountItems(const wxMenu& menu, int& items, int& separators)
{
    // The counts are added to what the caller passes in, so they have to start at zero. An entry
    // that opens a submenu counts itself, and then its contents are added.
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            ++separators;
        else
            ++items;
        if (item->GetSubMenu() != nullptr)
            CountItems(*item->GetSubMenu(), items, separators);
    }
}

TEST(ElementContextMenu, TheProductionFlagsAreOnlyThereInAdministratorMode)
{
    const TestSettingsStore store;
    for (const auto& [level, items, separators] : {std::tuple{1, 27, 5}, {0, 18, 3}}) {
        // Set before the frame is built, anew in each round, so that the menu is made under the
        // level it is counted for. Level 1 has 9 items and 2 separators more than level 0.
        const AdminLevel admin(level);
        const ShownMainFrame frame(store);
        int counted = 0;
        int separatorsCounted = 0;
        CountItems(*frame->GetElementContextMenu(), counted, separatorsCounted);
        EXPECT_EQ(counted, items) << level;
        EXPECT_EQ(separatorsCounted, separators) << level;
    }
}

} // namespace
