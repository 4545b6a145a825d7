// Dragging a macro element from the side bar onto a canvas double that
// records the placement calls: begun, fed and dropped only inside the
// canvas's client area (its border lines outside), ended when the pointer
// leaves it; categories and a missing canvas never reach it; a press and
// release in the preview drops nothing.
#include "SideBarFixture.h"

#include "Macro/MacroPlacementCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A canvas of 200 x 100 pixels whose client origin is the screen point
// (1000, 800).
class CanvasDouble : public MacroPlacementCanvas {
public:
    bool IsMacroPlacementActive() const override { return active; }
    // Keeps the pointer only for comparison; the double neither changes nor deletes the element.
    void BeginMacroPlacement(Halvorn::PWCore::Element* element) override
    {
        calls.push_back("begin");
        placed = element;
        active = true;
    }
    void OnMouseEvent(wxMouseEvent& event) override
    {
        // A motion at (50, 40) with the left button held is recorded as "motion 50,40 left".
        calls.push_back("motion " + std::to_string(event.GetX()) + "," + std::to_string(event.GetY()) +
                        (event.LeftIsDown() ? " left" : ""));
    }
    void EndMacroPlacement() override
    {
        calls.push_back("end");
        active = false;
    }
    void DropMacro() override
    {
        calls.push_back("drop");
        // Dropping ends the placement just as EndMacroPlacement does, so one drag records either
        // "drop" or "end" last, not both.
        active = false;
    }
    void UpdateCursor(int global) override { calls.push_back("cursor " + std::to_string(global)); }
    wxSize GetPlacementClientSize() const override { return {200, 100}; }
    // The screen point (1050, 840) becomes the client point (50, 40).
    wxPoint PlacementScreenToClient(const wxPoint& screen) const override { return screen - Origin; }

    static inline const wxPoint Origin{1000, 800};
    std::vector<std::string> calls;
    Halvorn::PWCore::Element* placed = nullptr;
    bool active = false;
};

class MacroDrag : public TestSupport::SideBarTest {
protected:
    MacroDrag()
    {
        // The side bar was already built by the base class and asks this function when it needs
        // the canvas. Reading withCanvas at each call lets a test take the canvas away between two
        // drags.
        placementCanvas = [this]() -> MacroPlacementCanvas* { return withCanvas ? &canvas : nullptr; };
    }

    // Begins dragging the record's item in the tree.
    void BeginTreeDrag(MacroDatabase& database, std::int32_t id, std::int32_t kind)
    {
        wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, &Tree(), Item(database, id, kind));
        sideBar->OnSbmTreCategoriesBeginDrag(begin);
        // Categories may begin a drag too; they are held back later, before the canvas is called.
        EXPECT_TRUE(begin.IsAllowed());
        TestSupport::Settle();
    }
    // The pointer over the tree at the canvas's client point.
    void MoveTo(int x, int y)
    {
        // DragMotion expects a point of the window being dragged from, so the canvas point goes
        // through screen coordinates: (50, 40) is (1050, 840) on the screen and then whatever that
        // is in the tree.
        sideBar->DragMotion(Tree(), Tree().ScreenToClient(CanvasDouble::Origin + wxPoint(x, y)));
    }
    void EndTreeDrag()
    {
        // The release carries no tree item, as it happens outside the tree.
        wxTreeEvent end(wxEVT_TREE_END_DRAG, &Tree(), wxTreeItemId());
        sideBar->OnSbmTreCategoriesEndDrag(end);
    }
    // The calls but the cursor's.
    std::vector<std::string> Placements() const
    {
        // Cursor calls are left out because they come between the placement calls; the order of
        // the rest is kept.
        std::vector<std::string> placements;
        for (const std::string& call : canvas.calls)
            if (call.rfind("cursor", 0) != 0)
                placements.push_back(call);
        return placements;
    }

    CanvasDouble canvas;
    bool withCanvas = true;
};

using Calls = std::vector<std::string>;

TEST_F(MacroDrag, AMacroReleasedOverTheCanvasIsDroppedOnce)
{
    BeginTreeDrag(User(), 5, MacroItemKindMacro);
    // Beginning the drag has loaded the macro into the preview. The check also keeps the later
    // pointer comparison from passing with two null pointers.
    ASSERT_NE(sideBar->GetPreview()->GetShownMacro(), nullptr);
    sideBar->PointerLeft();
    MoveTo(50, 40);
    MoveTo(60, 45);
    EndTreeDrag();
    // The first point inside the canvas yields two calls, "begin" and its own motion; the second
    // point only a motion.
    EXPECT_EQ(Placements(), (Calls{"begin", "motion 50,40 left", "motion 60,45 left", "drop"}));
    EXPECT_EQ(canvas.placed, sideBar->GetPreview()->GetShownMacro());
    EXPECT_FALSE(sideBar->IsDragging());
}

TEST_F(MacroDrag, LeavingTheCanvasEndsThePlacementAndComingBackBeginsAnew)
{
    BeginTreeDrag(User(), 5, MacroItemKindMacro);
    sideBar->PointerLeft();
    MoveTo(50, 40);
    MoveTo(0, 40); // the border line counts as outside
    MoveTo(100, 40);
    // y = 100 equals the client height and so lies just below the canvas. The placement ends here,
    // and the release afterwards adds neither a drop nor a second end.
    MoveTo(100, 100);
    EndTreeDrag();
    EXPECT_EQ(Placements(), (Calls{"begin", "motion 50,40 left", "end", "begin", "motion 100,40 left", "end"}));
}

TEST_F(MacroDrag, CategoriesAndAMissingCanvasNeverReachIt)
{
    BeginTreeDrag(User(), 10, MacroItemKindCategory);
    sideBar->PointerLeft();
    MoveTo(50, 40);
    EndTreeDrag();
    EXPECT_EQ(Placements(), Calls{});

    // From here the getter returns null, as if no canvas were open.
    withCanvas = false;
    BeginTreeDrag(User(), 5, MacroItemKindMacro);
    sideBar->PointerLeft();
    MoveTo(50, 40);
    EndTreeDrag();
    EXPECT_EQ(Placements(), Calls{});
    EXPECT_FALSE(sideBar->IsOverCanvas());
}

TEST_F(MacroDrag, APressAndReleaseInThePreviewDropsNothing)
{
    Select(User(), 5, MacroItemKindMacro);
    Tree().SetFocusedItem(Item(User(), 5, MacroItemKindMacro));
    hvnMacroPreviewPanel& preview = *sideBar->GetPreview();
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    // Goes through the panel's event handling, so the handlers bound there run without a real
    // mouse.
    preview.GetEventHandler()->ProcessEvent(down);
    EXPECT_TRUE(sideBar->IsDragging());
    wxMouseEvent up(wxEVT_LEFT_UP);
    preview.GetEventHandler()->ProcessEvent(up);
    EXPECT_FALSE(sideBar->IsDragging());
    // A capture still held would keep sending the mouse to the preview after the release.
    EXPECT_FALSE(preview.HasCapture());
    EXPECT_EQ(Placements(), Calls{});
}

TEST_F(MacroDrag, ADragFromThePreviewDropsTheShownMacro)
{
    Select(User(), 1, MacroItemKindMacro);
    Tree().SetFocusedItem(Item(User(), 1, MacroItemKindMacro));
    hvnMacroPreviewPanel& preview = *sideBar->GetPreview();
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    preview.GetEventHandler()->ProcessEvent(down);
    sideBar->PointerLeft();
    wxMouseEvent motion(wxEVT_MOTION);
    // The preview gets the point in its own coordinates, here those of the screen point (1020,
    // 830).
    motion.SetPosition(preview.ScreenToClient(CanvasDouble::Origin + wxPoint(20, 30)));
    preview.GetEventHandler()->ProcessEvent(motion);
    wxMouseEvent up(wxEVT_LEFT_UP);
    preview.GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(Placements(), (Calls{"begin", "motion 20,30 left", "drop"}));
    // Over the canvas outside the side bar the canvas chose the cursor.
    EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "cursor 1"), canvas.calls.end());
}

TEST_F(MacroDrag, EachSideBarDragsOntoTheCanvasItsMakerHandedIt)
{
    CanvasDouble other;
    auto* otherFrame = new wxFrame(nullptr, wxID_ANY, "Makroelemente", wxDefaultPosition, wxSize(260, 520));
    // Shares the libraries and dialogs with the fixture's side bar; only the canvas getter
    // differs.
    auto* otherBar = new hvnSdbMacros(
        PanelTest::TestSettings(), files, Dialogs(), [&other]() -> MacroPlacementCanvas* { return &other; }, otherFrame,
        WinId::MacroSideBar, wxDefaultPosition, wxDefaultSize, wxSP_3DSASH | wxNO_BORDER);
    otherFrame->Show();
    TestSupport::WaitForLayout(otherBar);
    EXPECT_EQ(otherBar->PlacementCanvas(), &other);
    EXPECT_EQ(sideBar->PlacementCanvas(), &canvas);

    BeginTreeDrag(User(), 5, MacroItemKindMacro);
    sideBar->PointerLeft();
    MoveTo(50, 40);
    EndTreeDrag();
    EXPECT_EQ(Placements(), (Calls{"begin", "motion 50,40 left", "drop"}));
    // Compares the unfiltered list, so not even a cursor call may reach the other canvas.
    EXPECT_EQ(other.calls, Calls{});
    otherFrame->Destroy();
    // Destroy may put off the deletion. It is let happen here, while the canvas that the bar's
    // getter refers to still exists.
    TestSupport::Settle();
}

} // namespace
