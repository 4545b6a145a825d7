// The document area: the grid of the tiled view, its tiles newest first with
// the active page's tile marked, the cursor given back after the tiles are
// made, the way back to the notebook, moving between pages, and the search
// for a free revision of an order position.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/TiledViewGrid.h"

#include "dlgOther/Common/CommandIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/aui/auibook.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::ShownMainFrame;
using TestSupport::TestSettingsStore;

namespace {

// The expected pairs follow one rule: columns are the square root of the count rounded up, rows
// are the count divided by the columns and rounded up. Five documents give 3 columns and 2 rows,
// ten give 4 and 3. Zero must be handled before that division, because its column count is zero as
// well.
TEST(TiledView, TheGridHasColumnsBeforeRows)
{
    const struct {
        int documents, columns, rows;
    } cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2}, {7, 3, 3}, {9, 3, 3}, {10, 4, 3}, {0, 0, 0}};
    for (const auto& c : cases) {
        const TiledViewGridSize grid = TiledViewGrid(c.documents);
        EXPECT_EQ(grid.columns, c.columns) << c.documents;
        EXPECT_EQ(grid.rows, c.rows) << c.documents;
    }
}

TEST(TiledView, ShowsTheNewestFirstWithTheActivePageMarked)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "first.plw", false);
    AddPage(*frame.get(), "second.plw", true);
    AddPage(*frame.get(), "third.plw", false);
    // The oldest page is made the active one. Tiles run newest first, so page 0 of three becomes
    // tile 3 - 1 - 0 = 2, the active index expected below.
    frame->GetNotebook()->SetSelection(0);
    // A cursor other than the usual arrow is set before the toggle. If making the tiles left
    // another cursor behind, the comparison further down would show it.
    frame->SetCursor(*wxCROSS_CURSOR);

    wxCommandEvent toggle(wxEVT_MENU, Cmd::TiledView);
    frame->ProcessWindowEvent(toggle);
    TestSupport::Settle();
    ASSERT_TRUE(frame->IsTiledViewShown());
    // The panel lives only as long as the tiled view is shown. After Enter has closed the view the
    // frame returns null here, and this pointer must not be used any more.
    hvnTiledPanel* tiles = frame->GetTiledPanel();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->GetName(), "hvnTiledPanel");
    // Three documents in a grid of 2 by 2 leave one cell without a tile, so the tile count is
    // checked apart from the grid.
    EXPECT_EQ(tiles->GetColumns(), 2);
    EXPECT_EQ(tiles->GetRows(), 2);
    ASSERT_EQ(tiles->GetTileCount(), 3);
    EXPECT_EQ(tiles->GetTileTitle(0), "third.plw");
    // The page added with true carries a star in its tile title. The two added with false have
    // none.
    EXPECT_EQ(tiles->GetTileTitle(1), "second.plw*");
    EXPECT_EQ(tiles->GetTileTitle(2), "first.plw");
    EXPECT_EQ(tiles->GetActiveIndex(), 2);
    EXPECT_TRUE(frame->GetCursor().IsSameAs(*wxCROSS_CURSOR));
    EXPECT_TRUE(frame->GetAuiManager().GetPane("tiled_panel").IsShown());
    EXPECT_FALSE(frame->GetAuiManager().GetPane("aui_notebook").IsShown());
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    EXPECT_TRUE(
        TestSupport::SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR) + "/designer-tiled-view.png"));

    // Enter on a marked tile opens its page and leaves the tiled view.
    tiles->UnmarkTile(tiles->GetActiveIndex());
    // Tile 1 of three stands for page 3 - 1 - 1 = 1. The mark is taken off the active tile first,
    // so that Enter finds one marked tile and the selection has to move from page 0 to page 1.
    tiles->MarkTile(1);
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    tiles->ProcessWindowEvent(enter);
    TestSupport::Settle();
    EXPECT_FALSE(frame->IsTiledViewShown());
    EXPECT_EQ(frame->GetTiledPanel(), nullptr);
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 1);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 3u);
    EXPECT_TRUE(frame->GetAuiManager().GetPane("aui_notebook").IsShown());
    // The pane manager answers an unknown name with a pane that is not ok. So this asks for the
    // tiled pane to be removed from the manager, which hiding it would not achieve.
    EXPECT_FALSE(frame->GetAuiManager().GetPane("tiled_panel").IsOk());

    // Toggled twice: the same pages and selection.
    frame->ProcessWindowEvent(toggle);
    // The second toggle follows with no settling in between, so leaving has to work directly after
    // entering.
    frame->ProcessWindowEvent(toggle);
    TestSupport::Settle();
    EXPECT_FALSE(frame->IsTiledViewShown());
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 1);
}

TEST(TiledView, WithoutDocumentsThereIsNoTiledView)
{
    const TestSettingsStore store;
    const AdminLevel admin(1);
    const ShownMainFrame frame(store);
    // The tiled view is asked for here through the text given to open a file, not through the menu
    // command. With no page open the request must leave the frame as it was.
    frame->CmdOpenFile("--tile-windows");
    EXPECT_FALSE(frame->IsTiledViewShown());
}

TEST(TiledView, PagesCycleAtBothEnds)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // Both calls run on an empty notebook. Nothing is compared, the point is that they return
    // without touching a page that does not exist.
    frame->SelectNextPage();
    frame->SelectPreviousPage();
    AddPage(*frame.get(), "a.plw", false);
    frame->SelectNextPage();
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 0);
    AddPage(*frame.get(), "b.plw", false);
    AddPage(*frame.get(), "c.plw", false);
    // The page added last is selected, so the next one after index 2 wraps to 0. Going back from 0
    // wraps to 2, and one more step gives 1.
    frame->SelectNextPage();
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 0);
    frame->SelectPreviousPage();
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 2);
    frame->SelectPreviousPage();
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 1);
}

TEST(TiledView, AFreeRevisionIsBelowEveryOpenOne)
{
    // The two open revisions of the same position are added in both orders, so the answer cannot
    // depend on which page is looked at first.
    for (const auto& order : {std::pair{3, 2}, std::pair{2, 3}}) {
        const TestSettingsStore store;
        const AdminLevel admin(1);
        const ShownMainFrame frame(store);
        AddPage(*frame.get(), "a.plw", false)->SetOrderIdentity("PLW:4711/2#3", 4711, 2, order.first, 0);
        AddPage(*frame.get(), "b.plw", false)->SetOrderIdentity("PLW:4711/2#2", 4711, 2, order.second, 0);
        AddPage(*frame.get(), "c.plw", false)->SetOrderIdentity("PLW:4711/3#1", 4711, 3, 1, 0);
        // Revision 3 is asked for, 3 and 2 are open, so the search steps down to 1. A wanted
        // revision that no page holds comes back unchanged, as 5 does. For position 3 the search
        // goes from 1 down to 0, and order 4712 has no page at all.
        EXPECT_EQ(frame->FindFreeRevision(4711, 2, 3), 1) << order.first;
        EXPECT_EQ(frame->FindFreeRevision(4711, 2, 5), 5);
        EXPECT_EQ(frame->FindFreeRevision(4711, 3, 1), 0);
        EXPECT_EQ(frame->FindFreeRevision(4712, 2, 3), 3);
    }
}

} // namespace
