// Real canvases on the test display: the display name, the picture read
// back from DrawPanel on a bitmap (grid marks, selection frame, repaints
// that leave the overlay once), the origin, the snap search with its
// marker, and what the destructor leaves behind. Pictures of grid, grips
// and snap marker go to the build folder's screenshots.
#include "Canvas/OpenCanvasList.h"
#include "Support/CanvasWindow.h"
#include "Support/StoreDialogHost.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "TestSettings.h"
#include "dlgOther/Panes/PanelProperty.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

using namespace CanvasTest;

namespace {

TEST(CanvasWindow, DisplayNameShowsUntitledModifiedOrderAndWriteProtection)
{
    {
        CanvasWindow window(MakePanel({}));
        EXPECT_EQ(window.Canvas().GetDisplayName(), wxString::FromUTF8("(Unbenannt)"));
        window.Panel().SetModified();
        EXPECT_EQ(window.Canvas().GetDisplayName(), wxString::FromUTF8("(Unbenannt)*"));
    }
    {
        CanvasWindow window(MakePanel({}), "/tmp/a.plw");
        window.Canvas().SetOrderIdentity("PLW:4711", 4711, 2, -1, 0);
        EXPECT_EQ(window.Canvas().GetDisplayName(), wxString::FromUTF8("004711_002 (a.plw)"));
    }
    if (geteuid() == 0)
        GTEST_SKIP() << "as root every file is writable";
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pw-canvas-b.plw";
    std::ofstream(file) << "x";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    {
        CanvasWindow window(MakePanel({}), wxString::FromUTF8(file.string()));
        EXPECT_EQ(window.Canvas().GetDisplayName(), wxString::FromUTF8("pw-canvas-b.plw (Schreibgeschützt)"));
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    std::filesystem::remove(file);
}

struct GridCase {
    double zoom;
    int step;
    bool crosses;
};

TEST(CanvasWindow, GridMarksFollowTheMarkStep)
{
    const GridCase cases[] = {{500.0, 5, false}, {10.0, 50, true}};
    for (const GridCase& c : cases) {
        CanvasWindow window(MakePanel({}));
        window.Panel().GetSettings().GridSize = {500, 500};
        window.Panel().GetSettings().GridMinDiff = 4;
        window.Canvas().SetZoomFactor(c.zoom);
        window.Panel().GetSettings().GridView = false;
        window.Canvas().InvalidatePanelPicture();
        const wxImage plain = window.Paint();
        window.Panel().GetSettings().GridView = true;
        window.Canvas().InvalidatePanelPicture();
        const wxImage grid = window.Paint();
        SavePicture(grid, c.crosses ? "canvas-grid-crosses.png" : "canvas-grid-dots.png");
        const std::set<std::pair<int, int>> marks = Differences(plain, grid);
        ASSERT_FALSE(marks.empty()) << c.zoom;
        // A mark on the white surroundings reads white exclusive-or yellow.
        bool blueOnWhite = false;
        for (const auto& [x, y] : marks)
            if (PixelAt(plain, x, y) == *wxWHITE)
                blueOnWhite = blueOnWhite || PixelAt(grid, x, y) == wxColour(0, 0, 255);
        if (c.zoom == 500.0) {
            EXPECT_TRUE(blueOnWhite);
        }
        // The row of a mark's centre: dots leave single pixels c.step
        // apart; crosses runs of three whose centres are c.step apart.
        std::map<int, int> perRow;
        for (const auto& mark : marks)
            ++perRow[mark.second];
        int row = perRow.begin()->first;
        for (const auto& [y, count] : perRow)
            if (count > perRow[row])
                row = y;
        const std::set<int> steps = ColumnSteps(marks, row);
        if (c.crosses)
            EXPECT_EQ(steps, (std::set<int>{1, c.step - 2})) << c.zoom;
        else
            EXPECT_EQ(steps, (std::set<int>{c.step})) << c.zoom;
    }
}

TEST(CanvasWindow, OverlayShowsOnceAfterRepeatedRepaints)
{
    CanvasWindow window(MakePanel({{50000, 25000}}));
    window.Canvas().SetZoomFactor(100.0);
    const wxImage before = window.Paint();
    Halvorn::PWCore::Element* hole = window.Panel().GetFirstElement()->GetNext();
    window.Panel().AddToSelection(hole, true, true);
    window.Canvas().UpdateSelectionFrame(false);
    const wxPoint start = window.Canvas().CalcUnscrolledPosition(wxPoint(0, 0));
    window.Canvas().SetCrosshair(start + wxPoint(10, 10));
    wxImage painted;
    for (int i = 0; i < 3; ++i)
        painted = window.Paint();
    SavePicture(painted, "canvas-selection-frame.png");
    ASSERT_TRUE(window.Canvas().IsSelectionFrameDrawn());
    // The crosshair's vertical line flips each pixel by white.
    for (const int y : {3, 200}) {
        const wxColour a = PixelAt(before, 10, y);
        const wxColour b = PixelAt(painted, 10, y);
        EXPECT_EQ(wxColour(a.Red() ^ 255, a.Green() ^ 255, a.Blue() ^ 255), b) << y;
    }
    // The frame's dashes flip by (254, 254, 254).
    const wxRect frame = window.Canvas().GetSelectionFrame();
    const int top = std::min(frame.y, frame.y + frame.height) - 1 - start.y;
    const int left = std::min(frame.x, frame.x + frame.width) - 1 - start.x;
    bool flipped = false;
    for (int x = left; x < left + 5; ++x) {
        const wxColour a = PixelAt(before, x, top);
        const wxColour b = PixelAt(painted, x, top);
        flipped = flipped || ((a.Red() ^ b.Red()) == 254 && (a.Green() ^ b.Green()) == 254);
    }
    EXPECT_TRUE(flipped);
    // Taken away again, the picture is the one before.
    window.Panel().ClearSelection(0);
    window.Canvas().UpdateSelectionFrame(false);
    window.Canvas().SetCrosshair(wxPoint(-1, -1));
    EXPECT_TRUE(Differences(before, window.Paint()).empty());
}

TEST(CanvasWindow, SnapSearchCatchesWithinTwentyPixels)
{
    CanvasWindow window(MakePanel({{50000, 25000}}));
    window.Canvas().SetZoomFactor(100.0);
    window.Canvas().StartOriginMode();
    window.Canvas().SetCoordinateInputMode(hvnCanvasPlatte::SnapPointInput);
    ASSERT_TRUE(window.Canvas().IsCaptureActive());
    // The outline's corner (0, 0): 1900 micrometres are 19 pixels.
    EXPECT_TRUE(window.Canvas().RunSnapSearch({-1900, 0}));
    EXPECT_EQ(window.Canvas().GetSnapPoint(), Pt(0, 0));
    EXPECT_TRUE(window.Canvas().IsSnapMarkerDrawn());
    EXPECT_FALSE(window.Canvas().RunSnapSearch({-2100, 0}));
    EXPECT_FALSE(window.Canvas().IsSnapMarkerDrawn());
    // The hole in the visible middle: its marker, for a person to look at.
    EXPECT_TRUE(window.Canvas().RunSnapSearch({50300, 25000}));
    EXPECT_TRUE(window.Canvas().IsSnapMarkerDrawn());
    SavePicture(window.Paint(), "canvas-snap-marker.png");
    // Mouse input ends the capture; manual input is never kept.
    window.Canvas().SetCoordinateInputMode(hvnCanvasPlatte::MouseInput);
    EXPECT_FALSE(window.Canvas().IsCaptureActive());
    EXPECT_EQ(window.Canvas().GetRememberedCoordinateInputMode(), hvnCanvasPlatte::MouseInput);
}

TEST(CanvasWindow, ToolsGoBackToTheRememberedInputModeWhichMeasuringLeaves)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.StartOriginMode();
    canvas.SetCoordinateInputMode(hvnCanvasPlatte::SnapPointInput);
    canvas.StartMeasureMode();
    EXPECT_EQ(canvas.GetCoordinateInputMode(), hvnCanvasPlatte::RelativeToSnapPointInput);
    // A mode chosen while measuring is the measurement's alone.
    canvas.SetCoordinateInputMode(hvnCanvasPlatte::MouseInput);
    EXPECT_EQ(canvas.GetCoordinateInputMode(), hvnCanvasPlatte::MouseInput);
    EXPECT_EQ(canvas.GetRememberedCoordinateInputMode(), hvnCanvasPlatte::SnapPointInput);
    canvas.StartOriginMode();
    EXPECT_EQ(canvas.GetCoordinateInputMode(), hvnCanvasPlatte::SnapPointInput);
    // Zooming works with the mouse; a mode chosen meanwhile is remembered
    // for the next tool that needs a point.
    canvas.StartZoomMode();
    EXPECT_EQ(canvas.GetCoordinateInputMode(), hvnCanvasPlatte::MouseInput);
    canvas.SetCoordinateInputMode(hvnCanvasPlatte::RelativeToSnapPointInput);
    EXPECT_EQ(canvas.GetCoordinateInputMode(), hvnCanvasPlatte::MouseInput);
    canvas.SelectTool(3, 0);
    EXPECT_EQ(canvas.GetTool(), hvnCanvasPlatte::InsertionTool);
    EXPECT_EQ(canvas.GetCoordinateInputMode(), hvnCanvasPlatte::RelativeToSnapPointInput);
}

TEST(CanvasWindow, SetOriginMovesThePanelOrigin)
{
    CanvasWindow window(MakePanel({}));
    window.Canvas().SetZoomFactor(100.0);
    const wxImage before = window.Paint();
    window.Canvas().SetOrigin({20000, 10000});
    EXPECT_EQ(window.Panel().GetSettings().Origin, Pt(20000, 10000));
    EXPECT_FALSE(Differences(before, window.Paint()).empty());
}

TEST(CanvasWindow, ZoomFactorRefusesZeroAndNonFinite)
{
    CanvasWindow window(MakePanel({}));
    window.Canvas().SetZoomFactor(100.0);
    for (const double zoom : {0.0, -5.0, std::numeric_limits<double>::infinity()}) {
        window.Canvas().SetZoomFactor(zoom);
        EXPECT_DOUBLE_EQ(window.Canvas().GetZoomFactor(), 100.0) << zoom;
    }
}

TEST(CanvasWindow, DestroyedCanvasLeavesNoPointerBehind)
{
    TestSupport::StoreDialogHost host(nullptr);
    auto panel = MakePanel({});
    panel->GetSettings().Origin = {1000, 2000};
    {
        CanvasWindow window(panel);
        // The pane in the canvas's window, as the main window holds it.
        auto* pane =
            new hvnPanelProperty(host, &window.Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "property");
        window.Canvas().UpdatePropertyPane(false);
        ASSERT_TRUE(pane->ChangeHook);
        EXPECT_EQ(pane->Origin, Pt(1000, 2000));
        EXPECT_EQ(pane->Panel, panel);
        // A property edit reaches the canvas through the queue.
        pane->ChangeHook();
        CanvasWindow::Settle();
        // Its canvas gone, the pane shows no panel and its hook queues
        // nothing.
        const std::function<void()> hook = pane->ChangeHook;
        window.Canvas().Destroy();
        CanvasWindow::Settle();
        EXPECT_EQ(pane->Panel, nullptr);
        hook();
        CanvasWindow::Settle();
    }
}

} // namespace

namespace {

wxMouseEvent Wheel(int rotation, bool ctrl, bool shift)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_x = 300;
    event.m_y = 200;
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_controlDown = ctrl;
    event.m_shiftDown = shift;
    return event;
}

wxMouseEvent Mouse(wxEventType type, int x, int y)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    return event;
}

struct WheelCase {
    int option;
    int rotation;
    bool ctrl, shift;
    bool zooms;
    wxPoint scrolled; // view start change in scroll units
};

// Each canvas follows the option of its own panel's record, whatever the
// test program's record says.
TEST(CanvasWindow, WheelZoomsOrScrollsByTheOptionOfItsRecord)
{
    const WheelCase cases[] = {
        {0, 120, false, false, true, {0, 0}},  {0, 120, true, false, false, {0, 5}},
        {1, 120, false, false, false, {0, 5}}, {1, -120, true, false, true, {0, 0}},
        {0, 120, false, true, false, {5, 0}},  {0, 30, true, false, false, {0, 0}},
    };
    for (const WheelCase& c : cases) {
        GlobalSettingsRecord own = PanelTest::TestSettings();
        own.MouseWheelMode = c.option;
        PanelTest::TestSettings().MouseWheelMode = 1 - c.option;
        CanvasWindow window(MakePanel({}, own));
        window.Canvas().SetZoomFactor(50.0);
        window.Canvas().Scroll(20, 20);
        const wxPoint start = window.Canvas().GetViewStart();
        wxMouseEvent event = Wheel(c.rotation, c.ctrl, c.shift);
        window.Canvas().OnMouseEvent(event);
        if (c.zooms) {
            EXPECT_NE(window.Canvas().GetZoomFactor(), 50.0) << c.option << " " << c.rotation;
        } else {
            EXPECT_EQ(window.Canvas().GetZoomFactor(), 50.0) << c.option << " " << c.rotation;
            EXPECT_EQ(window.Canvas().GetViewStart() - start, c.scrolled) << c.option << " " << c.rotation;
        }
    }
    PanelTest::TestSettings().MouseWheelMode = 0;
}

TEST(CanvasWindow, MiddleButtonPansUntilReleased)
{
    CanvasWindow window(MakePanel({}));
    window.Canvas().SetZoomFactor(50.0);
    window.Canvas().Scroll(20, 20);
    wxMouseEvent press = Mouse(wxEVT_MIDDLE_DOWN, 300, 200);
    press.m_middleDown = true;
    window.Canvas().OnMouseEvent(press);
    ASSERT_TRUE(window.Canvas().IsPanning());
    wxMouseEvent move = Mouse(wxEVT_MOTION, 250, 180);
    window.Canvas().OnMouseEvent(move);
    EXPECT_EQ(window.Canvas().GetViewStart(), wxPoint(30, 24));
    wxMouseEvent release = Mouse(wxEVT_MIDDLE_UP, 250, 180);
    window.Canvas().OnMouseEvent(release);
    EXPECT_FALSE(window.Canvas().IsPanning());
    wxMouseEvent after = Mouse(wxEVT_MOTION, 100, 100);
    window.Canvas().OnMouseEvent(after);
    EXPECT_EQ(window.Canvas().GetViewStart(), wxPoint(30, 24));
}

} // namespace

namespace {

// The virtual pixel of the panel point.
wxPoint PixelOf(hvnCanvasPlatte& canvas, const Pt& point)
{
    const Pt p = canvas.GetPanel()->ToScreen(point);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// A box drag from the first to the second panel point.
void Drag(hvnCanvasPlatte& canvas, int kind, int shape, const Pt& from, const Pt& to, bool ctrl, bool alt)
{
    canvas.BeginBoxDrag(kind, shape, from, PixelOf(canvas, from), false);
    canvas.DoBox(to, PixelOf(canvas, to), false, ctrl);
    canvas.FinishDrag(false, ctrl, alt);
}

TEST(CanvasWindow, SelectionBoxEnclosesFromTheLeftAndTouchesFromTheRight)
{
    CanvasWindow window(MakePanel({{50000, 25000}}));
    window.Canvas().SetZoomFactor(100.0);
    hvnCanvasPlatte& canvas = window.Canvas();
    // Left to right over half the hole: nothing.
    Drag(canvas, hvnCanvasPlatte::SelectBox, hvnCanvasPlatte::RectangleBox, {45000, 20000}, {50000, 30000}, false,
         false);
    EXPECT_EQ(window.Panel().GetSelectionCount(), 0);
    // Right to left over the same half: the hole.
    Drag(canvas, hvnCanvasPlatte::SelectBox, hvnCanvasPlatte::RectangleBox, {50000, 30000}, {45000, 20000}, false,
         false);
    EXPECT_EQ(window.Panel().GetSelectionCount(), 1);
    EXPECT_TRUE(canvas.IsSelectionFrameDrawn());
    EXPECT_EQ(canvas.GetBoxKind(), hvnCanvasPlatte::NoBox);
}

TEST(CanvasWindow, DrillHoleDragCreatesASquareHole)
{
    CanvasWindow window(MakePanel({}));
    window.Canvas().SetZoomFactor(100.0);
    hvnCanvasPlatte& canvas = window.Canvas();
    // A drag's hole takes its size from the box, without its dialog; a box
    // taken for a click would ask the dialog (answered here, not left open).
    int asked = 0;
    window.Panel().EditHook = [&asked](Halvorn::PWCore::Element&) {
        ++asked;
        return 0;
    };
    canvas.SelectTool(3, 0);
    canvas.BeginBoxDrag(hvnCanvasPlatte::PlaceElement, hvnCanvasPlatte::EllipseBox, {20000, 20000},
                        PixelOf(canvas, {20000, 20000}), true);
    canvas.DoBox({23000, 18000}, PixelOf(canvas, {23000, 18000}), false, false);
    // Constrained, the box has equal sides: (20000, 20000) to (22000, 18000).
    canvas.FinishDrag(false, false, false);
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(window.Panel().GetSelectionCount(), 1);
    const Halvorn::PWCore::Element& hole = *window.Panel().GetSelection().front();
    EXPECT_EQ(hole.GetType(), Halvorn::PWCore::ElementTypeNumber::Hole);
    EXPECT_EQ(hole.GetPosition(), Pt(21000, 19000));
}

TEST(CanvasWindow, ZoomClickZoomsInByTwo)
{
    CanvasWindow window(MakePanel({}));
    window.Canvas().SetZoomFactor(100.0);
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.StartZoomMode();
    canvas.BeginBoxDrag(hvnCanvasPlatte::ZoomBox, hvnCanvasPlatte::RectangleBox, {50000, 25000},
                        PixelOf(canvas, {50000, 25000}), false);
    canvas.FinishDrag(false, false, false);
    EXPECT_NEAR(canvas.GetZoomFactor(), 50.0, 2.0);
}

} // namespace

namespace {

TEST(CanvasWindow, MoveDropMovesTheSelectionByTheOffset)
{
    CanvasWindow window(MakePanel({{50000, 25000}}));
    hvnCanvasPlatte& canvas = window.Canvas();
    Halvorn::PWCore::Element* hole = window.Panel().GetFirstElement()->GetNext();
    window.Panel().AddToSelection(hole, true, true);
    // A drag that ends where it started changes nothing.
    canvas.BeginMoveDrag({50000, 25000});
    canvas.UpdateDragFeedback({50000, 25000});
    canvas.DropMacro();
    EXPECT_EQ(hole->GetPosition(), Pt(50000, 25000));
    canvas.BeginMoveDrag({50000, 25000});
    canvas.UpdateDragFeedback({55000, 20000});
    canvas.DropMacro();
    EXPECT_FALSE(canvas.IsMoveDragActive());
    EXPECT_EQ(window.Panel().GetSelection().front()->GetPosition(), Pt(55000, 20000));
}

TEST(CanvasWindow, MacroPlacementEndsWithoutInsertingOrDrops)
{
    CanvasWindow window(MakePanel({}));
    MacroPlacementCanvas& canvas = window.Canvas();
    Halvorn::PWCore::Element* outline = window.Panel().GetFirstElement();
    canvas.BeginMacroPlacement(outline);
    EXPECT_TRUE(canvas.IsMacroPlacementActive());
    canvas.EndMacroPlacement();
    EXPECT_FALSE(canvas.IsMacroPlacementActive());
    canvas.BeginMacroPlacement(outline);
    wxMouseEvent release = Mouse(wxEVT_LEFT_UP, 300, 200);
    canvas.OnMouseEvent(release);
    EXPECT_FALSE(canvas.IsMacroPlacementActive());
    EXPECT_EQ(canvas.GetPlacementClientSize(), wxSize(600, 400));
}

} // namespace

namespace {

// The client pixel of the panel point.
wxPoint ClientPixelOf(hvnCanvasPlatte& canvas, const Pt& point)
{
    const Pt p = canvas.GetPanel()->ToScreen(point);
    return canvas.CalcScrolledPosition(wxPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
}

// A panel shown whole stays whole and fills the window again when the
// window changes its size, smaller or larger; a view zoomed by hand keeps
// its zoom.
TEST(CanvasWindow, AWholePanelStaysInViewWhenTheWindowChangesItsSize)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.ZoomToPanel();
    for (const wxSize& size : {wxSize(300, 500), wxSize(900, 250), wxSize(700, 600)}) {
        window.Frame().SetClientSize(size);
        CanvasWindow::Settle();
        const wxRect client(canvas.GetClientSize());
        const wxPoint lower = ClientPixelOf(canvas, {0, 0});
        const wxPoint upper = ClientPixelOf(canvas, {100000, 50000});
        EXPECT_TRUE(client.Contains(lower)) << size.x << " x " << size.y;
        EXPECT_TRUE(client.Contains(upper)) << size.x << " x " << size.y;
        // Fitted: the panel takes most of the width or of the height.
        const double shown = std::max(double(std::abs(upper.x - lower.x)) / client.width,
                                      double(std::abs(upper.y - lower.y)) / client.height);
        EXPECT_GT(shown, 0.8) << size.x << " x " << size.y;
    }
    canvas.ZoomAt(100, 100, 2.0, false);
    const double zoomed = canvas.GetZoomFactor();
    window.Frame().SetClientSize(500, 400);
    CanvasWindow::Settle();
    EXPECT_DOUBLE_EQ(canvas.GetZoomFactor(), zoomed);
}

} // namespace
