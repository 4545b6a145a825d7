// The tiled view on a frame of its own with an owner double: the grid, the
// navigation over full and short last rows, clicks, the focus look, the
// keys that leave it and a picture with the focused tile.
#include "Support/WindowLayout.h"
#include "UiTestSupport.h"

#include "dlgOther/Panes/ClientWindow.h"
#include "dlgOther/Panes/TiledPanel.h"
#include "dlgOther/Panes/TitleWindow.h"
#include "dlgOther/Panes/TitledWindow.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>

namespace {

using Halvorn::PWCore::Platte;

struct OwnerDouble : TiledPanelOwner {
    int busy = 0;
    int idle = 0;
    int leaves = 0;
    const Platte* selected = nullptr;
    void BeginBusyCursor() override { ++busy; }
    void EndBusyCursor() override { ++idle; }
    void SelectPanelPage(const Platte* panel) override { selected = panel; }
    void ApplyViewMode() override
    {
        ++leaves;
        if (tiles != nullptr)
            tiles->Close(false);
    }
    hvnTiledPanel* tiles = nullptr;
};

std::shared_ptr<Platte> Document(int width)
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    auto* outline =
        static_cast<Halvorn::PWCore::Border*>(panel->AppendElement(std::make_unique<Halvorn::PWCore::Border>(panel)));
    outline->SetSize(width, 50000);
    outline->SetThickness(2000);
    outline->Update();
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

struct TiledView {
    explicit TiledView(int count)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tiles", wxDefaultPosition, wxSize(600, 450));
        const int columns = count <= 1 ? 1 : count <= 4 ? 2 : 3;
        const int rows = (count + columns - 1) / columns;
        tiles = new hvnTiledPanel(frame, &owner, columns, rows);
        owner.tiles = tiles;
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(tiles, 1, wxEXPAND);
        frame->SetSizer(sizer);
        tiles->BeginFill();
        for (int i = 0; i < count; ++i) {
            documents.push_back(Document(100000 + 20000 * i));
            tiles->AddTile(wxString::Format("doc%d.plw", i), documents.back());
        }
        tiles->EndFill();
        frame->Show();
        TestSupport::Settle();
    }
    ~TiledView() { frame->Destroy(); }

    // The active tile after the operation, starting from tile `from`.
    int After(int from, void (hvnTiledPanel::*move)())
    {
        tiles->UnmarkTile(tiles->GetActiveIndex());
        tiles->MarkTile(from);
        (tiles->*move)();
        return tiles->GetActiveIndex();
    }
    void Key(int code, int modifiers = 0)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        tiles->ProcessWindowEvent(key);
    }

    OwnerDouble owner;
    wxFrame* frame = nullptr;
    hvnTiledPanel* tiles = nullptr;
    std::vector<std::shared_ptr<Platte>> documents;
};

using Move = void (hvnTiledPanel::*)();

TEST(TiledPanel, NavigationWrapsWithinRowsAndColumns)
{
    struct Case {
        int count;
        int from;
        Move move;
        int to;
        const char* name;
    };
    const Case cases[] = {
        // 3 documents: 2 x 2, one tile in the last row.
        {3, 2, &hvnTiledPanel::SelectRight, 2, "3: right on 2"},
        {3, 2, &hvnTiledPanel::SelectLeft, 2, "3: left on 2"},
        {3, 2, &hvnTiledPanel::SelectDown, 0, "3: down on 2"},
        {3, 2, &hvnTiledPanel::SelectUp, 0, "3: up on 2"},
        {3, 1, &hvnTiledPanel::SelectDown, 1, "3: down on 1"},
        {3, 1, &hvnTiledPanel::SelectUp, 1, "3: up on 1"},
        {3, 0, &hvnTiledPanel::SelectPrevious, 2, "3: shift-tab on 0"},
        {3, 2, &hvnTiledPanel::SelectNext, 0, "3: tab on 2"},
        // 4 documents: a full last row counts all its columns.
        {4, 2, &hvnTiledPanel::SelectRight, 3, "4: right on 2"},
        {4, 0, &hvnTiledPanel::SelectUp, 2, "4: up on 0"},
        {4, 3, &hvnTiledPanel::SelectRight, 2, "4: right on 3"},
        // 7 documents: 3 x 3, one tile in the last row.
        {7, 0, &hvnTiledPanel::SelectUp, 6, "7: up on 0"},
        {7, 1, &hvnTiledPanel::SelectUp, 4, "7: up on 1"},
        {7, 6, &hvnTiledPanel::SelectDown, 0, "7: down on 6"},
        {7, 6, &hvnTiledPanel::SelectRight, 6, "7: right on 6"},
        {7, 5, &hvnTiledPanel::SelectRight, 3, "7: right on 5"},
        {7, 3, &hvnTiledPanel::SelectLeft, 5, "7: left on 3"},
    };
    for (const Case& c : cases) {
        TiledView view(c.count);
        EXPECT_EQ(view.After(c.from, c.move), c.to) << c.name;
        int active = 0;
        for (int i = 0; i < view.tiles->GetTileCount(); ++i)
            active += view.tiles->GetTile(i)->IsActive();
        EXPECT_EQ(active, 1) << c.name;
    }
}

TEST(TiledPanel, GridFillAndKeys)
{
    TiledView view(3);
    EXPECT_EQ(view.owner.busy, 1);
    EXPECT_EQ(view.owner.idle, 1);
    EXPECT_EQ(view.tiles->GetLastRowCount(), 1);
    EXPECT_EQ(view.tiles->GetActiveIndex(), 0);
    EXPECT_EQ(view.tiles->GetTileTitle(2), "doc2.plw");
    EXPECT_EQ(view.tiles->GetTile(3), nullptr);
    EXPECT_EQ(wxString(view.tiles->GetClassInfo()->GetClassName()), "hvnTiledPanel");
    // Tab with other modifiers than Shift alone goes on.
    view.Key(WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(view.tiles->GetActiveIndex(), 1);
    view.Key(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(view.tiles->GetActiveIndex(), 0);
    view.Key(WXK_NUMPAD_DOWN);
    EXPECT_EQ(view.tiles->GetActiveIndex(), 2);
    // Enter opens the active tile's document and leaves; the panel goes
    // after the handler, hidden at once.
    wxWeakRef<hvnTiledPanel> alive(view.tiles);
    view.Key(WXK_RETURN);
    EXPECT_EQ(view.owner.leaves, 1);
    EXPECT_EQ(view.owner.selected, view.documents[2].get());
    ASSERT_TRUE(alive);
    EXPECT_FALSE(view.tiles->IsShown());
    TestSupport::Settle();
    EXPECT_FALSE(alive);
}

TEST(TiledPanel, EscapeLeavesWithoutOpening)
{
    TiledView view(2);
    view.Key(WXK_ESCAPE);
    EXPECT_EQ(view.owner.leaves, 1);
    EXPECT_EQ(view.owner.selected, nullptr);
    TiledView other(2);
    other.tiles->UnmarkTile(0);
    other.tiles->OpenActiveTile();
    EXPECT_EQ(other.owner.leaves, 0);
}

TEST(TiledPanel, ATilesPictureLeavesThePanelsViewAsItWas)
{
    TiledView view(1);
    Platte& panel = *view.documents[0];
    panel.SetViewScale({800, 600}, 12, 34, 0.05);
    ClientWindow* picture = view.tiles->GetTile(0)->GetClientWindow();
    const int renders = picture->GetRenderCount();
    view.frame->SetSize(wxSize(500, 380));
    // GTK gives the picture its new size in a later cycle of its frame
    // clock, which a loaded display may take a while to reach.
    for (int i = 0; i < 200 && picture->GetRenderCount() == renders; ++i) {
        TestSupport::WaitForLayout(picture);
        picture->Update();
    }
    ASSERT_GT(picture->GetRenderCount(), renders) << "a new size renders again";
    EXPECT_EQ(panel.GetView().GetWindowSize().x, 800);
    EXPECT_EQ(panel.GetView().GetWindowSize().y, 600);
    EXPECT_EQ(panel.GetView().GetViewOffsetX(), 12);
    EXPECT_EQ(panel.GetView().GetViewOffsetY(), 34);
    EXPECT_DOUBLE_EQ(panel.GetView().GetViewScale(), 0.05);
}

TEST(TiledPanel, ClicksFocusLookAndPicture)
{
    TiledView view(4);
    view.tiles->SetFocus();
    TestSupport::Settle();
    // A click on the picture of tile 3 makes it the active tile.
    hvnTitledWindow* tile = view.tiles->GetTile(3);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    tile->GetClientWindow()->ProcessWindowEvent(click);
    TestSupport::Settle();
    EXPECT_EQ(view.tiles->GetActiveIndex(), 3);
    EXPECT_FALSE(view.tiles->GetTile(0)->IsActive());
    EXPECT_EQ(view.tiles->GetTile(0)->GetTitleBar()->GetBackgroundFor(), wxColour(255, 255, 255));
    EXPECT_TRUE(tile->HasFocusedLook());
    EXPECT_EQ(tile->GetTitleBar()->GetBackgroundFor(), wxColour(0, 0, 255));
    EXPECT_EQ(tile->GetTitleBar()->GetTextColourFor(), wxColour(255, 255, 255));
    // The picture is rendered once per size.
    const int renders = tile->GetClientWindow()->GetRenderCount();
    EXPECT_GE(renders, 1);
    tile->GetClientWindow()->Refresh();
    TestSupport::Settle();
    EXPECT_EQ(tile->GetClientWindow()->GetRenderCount(), renders);
    // The title bar is one text line high.
    EXPECT_EQ(tile->GetTitleBar()->GetSize().GetHeight(), tile->GetTitleBar()->GetMinSize().GetHeight());
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    EXPECT_TRUE(
        TestSupport::SaveWindowPicture(view.frame, std::string(PW_SCREENSHOT_DIR) + "/tiled-panel-focused.png"));
    // The focus lost: light grey with black text.
    wxFocusEvent lost(wxEVT_KILL_FOCUS);
    view.tiles->ProcessWindowEvent(lost);
    EXPECT_EQ(tile->GetTitleBar()->GetBackgroundFor(), wxColour(192, 192, 192));
    EXPECT_EQ(tile->GetTitleBar()->GetTextColourFor(), wxColour(0, 0, 0));
    EXPECT_FALSE(view.tiles->HasFocusState());
    // A double click on a title bar opens that tile's document.
    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    view.tiles->GetTile(1)->GetTitleBar()->ProcessWindowEvent(twice);
    TestSupport::Settle();
    EXPECT_EQ(view.owner.selected, view.documents[1].get());
    EXPECT_EQ(view.owner.leaves, 1);
}

} // namespace
