// The preview canvas on the test display: layer order, the screen and
// fixed-size flags, mouse positions before and after a paint, the size
// signal, and the wheel and middle-button gestures through the placement
// model; pictures of a drawing at two zooms.
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Import/PlacementModel.h"
#include "dlgOther/Import/WheelGestureModel.h"

#include "Geometry/Deformation.h"
#include "Paths/Path.h"

#include "Support/WindowLayout.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

using Halvorn::Drawing;
using Halvorn::FancyPath;
using Halvorn::Path;
using Halvorn::PlacementModel;
using Halvorn::Point;
using Halvorn::Rect;
using Halvorn::Transformation;
using Halvorn::UI::PathCanvas;
using Halvorn::UI::WheelGestureModel;

namespace {

using P = Point<double, 0u>;

// A filled square of the colour number (red in the lowest byte).
Drawing Square(double x, double y, double side, std::uint32_t colour)
{
    // The same colour number goes into two of the style's fields, so the tests can read the square
    // back as one plain colour.
    const FancyPath::Style style{0, 0, colour, colour, -1.0};
    return Drawing(FancyPath({Path(Rect<double, 0u>(P(x, y), P(x + side, y + side)))}, style, Transformation()),
                   Transformation());
}

// The lowest byte holds red and the third byte blue, with the top byte full in both. The pixels
// read back are therefore (255, 0, 0) for Red and (0, 0, 255) for Blue.
constexpr std::uint32_t Red = 0xFF0000FFu;
constexpr std::uint32_t Blue = 0xFFFF0000u;

// The canvas painted onto a white picture of the size.
wxImage Paint(const PathCanvas& canvas, int w, int h)
{
    // The bitmap is not cleared here, so the white background the tests read has to come from
    // PaintOn itself.
    wxBitmap bitmap(w, h, 24);
    {
        // Both contexts must be gone before the bitmap is converted: the wxGCDC finishes its
        // drawing when it is destroyed, and the wxMemoryDC then lets go of the bitmap. That is
        // what the inner braces are for.
        wxMemoryDC memory(bitmap);
        wxGCDC dc(memory);
        canvas.PaintOn(dc, wxSize(w, h));
    }
    return bitmap.ConvertToImage();
}

// The colour of the device pixel (x, y up from the bottom).
wxColour At(const wxImage& image, int x, int y)
{
    // Image rows count down from the top, so y is turned round: in a picture 100 pixels high, y =
    // 30 is row 69.
    const int row = image.GetHeight() - 1 - y;
    return wxColour(image.GetRed(x, row), image.GetGreen(x, row), image.GetBlue(x, row));
}

// The position is in window coordinates, with y counted down from the top. No button or modifier
// flags are set beyond what the event type says.
wxMouseEvent MouseEvent(wxEventType type, int x, int y)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    return event;
}

struct Canvas : testing::Test {
    Canvas()
    {
        // The frame is the parent of the canvas and destroys it, so the test never deletes the
        // canvas. The client size is set to exactly 400 x 500 because the mouse test turns y round
        // with that height.
        frame = new wxFrame(nullptr, wxID_ANY, "Vorschau", wxDefaultPosition, wxSize(400, 500));
        canvas = new PathCanvas(frame);
        frame->SetClientSize(400, 500);
        frame->Show();
        TestSupport::WaitForLayout(canvas);
    }
    ~Canvas() override
    {
        // Destroying a top-level window is only queued by wxWidgets. Settling afterwards lets the
        // frame go before the next test opens its own.
        frame->Destroy();
        TestSupport::Settle();
    }

    wxFrame* frame = nullptr;
    PathCanvas* canvas = nullptr;
};

TEST_F(Canvas, LowerLayerNumbersArePaintedBelow)
{
    // Red is added first but has the higher layer number, so the layer and not the order of adding
    // must decide at (30, 30).
    canvas->AddDrawing(Square(10, 10, 50, Red), 5, 0);
    canvas->AddDrawing(Square(10, 10, 50, Blue), 2, 0);
    canvas->AddDrawing(Square(100, 10, 50, Blue), 7, 0);
    canvas->AddDrawing(Square(100, 10, 50, Red), 7, 0); // later in the same layer: on top
    // Clearing a layer that holds nothing must leave the other layers as they are.
    canvas->ClearLayer(99);
    const wxImage image = Paint(*canvas, 200, 100);
    EXPECT_EQ(At(image, 30, 30), wxColour(255, 0, 0));
    EXPECT_EQ(At(image, 120, 30), wxColour(255, 0, 0));
    // Removing layer 5 uncovers the blue square that was in layer 2 all along.
    canvas->ClearLayer(5);
    EXPECT_EQ(At(Paint(*canvas, 200, 100), 30, 30), wxColour(0, 0, 255));
}

TEST_F(Canvas, ScreenEntriesIgnoreTheViewAndFixedSizeEntriesKeepTheirPixels)
{
    // This view maps (x, y) to (3x + 20, 3y), so an entry that followed it would be both moved and
    // enlarged.
    canvas->SetTransformation(Transformation(Halvorn::CompositeDeformation(1e-10, {3, 0, 0, 3}), P(20, 0)), false);
    canvas->AddDrawing(Square(10, 10, 10, Red), 1, PathCanvas::ScreenCoordinates);
    // Its own position (50, 50) goes through the view to (170, 150).
    Drawing fixed = Square(0, 0, 10, Blue);
    fixed.transformation = Transformation(P(50, 50));
    canvas->AddDrawing(fixed, 2, PathCanvas::FixedSize);
    const wxImage image = Paint(*canvas, 300, 300);
    EXPECT_EQ(At(image, 15, 15), wxColour(255, 0, 0));
    EXPECT_EQ(At(image, 45, 45), wxColour(255, 255, 255)); // not where the view would put it
    // The blue square keeps its 10 pixels from the mapped corner, covering 170 to 180 across and
    // 150 to 160 up.
    EXPECT_EQ(At(image, 175, 155), wxColour(0, 0, 255));
    // Enlarged three times, the square would reach (200, 180) and cover this pixel.
    EXPECT_EQ(At(image, 185, 165), wxColour(255, 255, 255)); // 10 pixels, not 30
}

TEST_F(Canvas, MousePositionsAreDevicePixelsAfterThePaint)
{
    // A canvas that was never painted reports the window position.
    auto* unpainted = new PathCanvas(frame);
    // Hidden, this canvas receives no paint, which keeps it in the state before the first one. The
    // frame destroys it together with the other canvas.
    unpainted->Hide();
    std::vector<P> reported;
    // Both canvases report into the same list, so the order of the two events below decides which
    // entry belongs to which canvas.
    const auto record = [&](const P& p, const wxMouseEvent&) { reported.push_back(p); };
    unpainted->MouseSignal.connect(record);
    canvas->MouseSignal.connect(record);
    wxMouseEvent early = MouseEvent(wxEVT_LEFT_DOWN, 10, 20);
    unpainted->GetEventHandler()->ProcessEvent(early);
    // The refresh and update force a paint, from which point the canvas reports y up from the
    // bottom.
    canvas->Refresh();
    canvas->Update();
    TestSupport::Settle();
    // The expected 480 below is 500 - 20, so the test stops here if the window did not get its
    // height.
    ASSERT_EQ(canvas->GetClientSize().y, 500);
    wxMouseEvent late = MouseEvent(wxEVT_LEFT_DOWN, 10, 20);
    canvas->GetEventHandler()->ProcessEvent(late);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].x, 10);
    EXPECT_EQ(reported[0].y, 20);
    EXPECT_EQ(reported[1].x, 10);
    EXPECT_EQ(reported[1].y, 480);
}

TEST_F(Canvas, SizeSignalGivesTheSizeAndTheOrigin)
{
    std::vector<Rect<double, 0u>> sizes;
    canvas->SizeSignal.connect([&](const Rect<double, 0u>& r) { sizes.push_back(r); });
    // The event is handed over without resizing the window, so 321 x 123 can only come from the
    // event and not from the canvas, which is still 400 x 500.
    wxSizeEvent event(wxSize(321, 123));
    canvas->GetEventHandler()->ProcessEvent(event);
    ASSERT_EQ(sizes.size(), 1u);
    // The size travels in the rectangle's first point and the origin in its second.
    EXPECT_EQ(sizes[0].first.x, 321);
    EXPECT_EQ(sizes[0].first.y, 123);
    EXPECT_EQ(sizes[0].second.x, 0);
    EXPECT_EQ(sizes[0].second.y, 0);
}

TEST_F(Canvas, PicturesOfADrawingAtTwoZooms)
{
    PlacementModel placement;
    placement.Changed.connect([&](const Transformation& t) { canvas->SetTransformation(t, true); });
    canvas->AddDrawing(Square(20, 20, 100, Red), 0, 0);
    canvas->AddDrawing(Square(60, 60, 20, Blue), 4, 0);
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    const std::string folder = std::string(PW_SCREENSHOT_DIR) + "/";
    EXPECT_TRUE(TestSupport::SaveWindowPicture(canvas, folder + "path-canvas-zoom-1.png"));
    // Two zooms about the same point combine to one of 1.25 x 1.25 = 1.5625 about (70, 70).
    placement.Zoom(1.25, P(70, 70));
    placement.Zoom(1.25, P(70, 70));
    canvas->Update();
    EXPECT_TRUE(TestSupport::SaveWindowPicture(canvas, folder + "path-canvas-zoom-1.5625.png"));
    // The pixel (145, 145) lies outside the red square at zoom 1, where it ends at 120, and
    // outside the enlarged blue one, which ends near 86. Red there proves that the zoom reached
    // the canvas.
    const wxImage image = Paint(*canvas, 400, 500);
    // The corner 120 of the red square moves to 1.5625 (120 - 70) + 70 = 148.
    EXPECT_EQ(At(image, 145, 145), wxColour(255, 0, 0));
}

// The gestures through the placement model, as the import connects them:
// zoom and pan only.
struct Gestures : testing::Test {
    Gestures()
    {
        // Only zoom and pan reach the placement here. Rotate and Alt wheel requests have no
        // receiver until a test connects one.
        gestures.ZoomSignal.connect([this](double f, const P& c) { placement.Zoom(f, c); });
        gestures.PanSignal.connect([this](const P& d) { placement.Translate(d); });
        placement.Changed.connect([this](const Transformation&) { ++changes; });
    }

    // With a wheel delta of 120, a rotation of 120 is one notch forward and -120 one notch back.
    // The pointer position is passed separately and not taken from the event.
    void Wheel(int rotation, const P& at, bool ctrl = false, bool alt = false)
    {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_controlDown = ctrl;
        event.m_altDown = alt;
        gestures.OnMouse(at, event);
    }

    void Move(const P& at, bool middle)
    {
        wxMouseEvent event(wxEVT_MOTION);
        event.m_middleDown = middle;
        gestures.OnMouse(at, event);
    }

    WheelGestureModel gestures;
    PlacementModel placement;
    int changes = 0;
};

TEST_F(Gestures, ForwardNotchZoomsAboutThePointer)
{
    // The pointer is the fixed point of the zoom: (20, 30) goes to (0, 25), while (100, 50) would
    // stay where it is.
    Wheel(120, P(100, 50));
    const Transformation& t = placement.GetTransformation();
    const P q = t.Apply(P(20, 30));
    EXPECT_DOUBLE_EQ(q.x, 1.25 * (20 - 100) + 100);
    EXPECT_DOUBLE_EQ(q.y, 1.25 * (30 - 50) + 50);
    EXPECT_TRUE(std::holds_alternative<Halvorn::CompositeDeformation>(t.Alternatives()));
}

TEST_F(Gestures, SeveralNotchesZoomOneStepAndBackwardIsThreeQuarters)
{
    // Three notches in one event give 1.25 and not 1.25 cubed.
    Wheel(360, P(0, 0));
    EXPECT_DOUBLE_EQ(placement.GetTransformation().GetDeformation().GetLinearMatrix().m00, 1.25);
    // A backward step multiplies by 0.75, so 1.25 becomes 0.9375: one step forward and one back do
    // not return to 1.
    Wheel(-120, P(0, 0));
    EXPECT_DOUBLE_EQ(placement.GetTransformation().GetDeformation().GetLinearMatrix().m00, 0.9375);
    EXPECT_EQ(changes, 2);
}

TEST_F(Gestures, MiddleDragPansByTheMove)
{
    // The move without a button only sets the last position, so that the drag starts from (100,
    // 100) and its first move has length zero.
    Move(P(100, 100), false);
    Move(P(100, 100), true);
    Move(P(105, 97), true);
    EXPECT_DOUBLE_EQ(placement.GetTransformation().Translation().x, 5);
    EXPECT_DOUBLE_EQ(placement.GetTransformation().Translation().y, -3);
    Move(P(200, 200), false); // no button: no pan, but the position is kept
    EXPECT_EQ(gestures.LastPosition().x, 200);
    // The two moves with the button down count, the one of length zero included; the first and
    // last moves change nothing.
    EXPECT_EQ(changes, 2);
}

TEST_F(Gestures, CtrlAndAltAskForOtherRequests)
{
    std::vector<double> rotations, altSteps;
    gestures.RotateSignal.connect([&](double a, const P&) { rotations.push_back(a); });
    gestures.AltWheelSignal.connect([&](double s, double y) {
        altSteps.push_back(s);
        EXPECT_EQ(y, 7);
    });
    // The three events are Ctrl forward, Alt backward and both forward. The last adds a step to
    // the Alt list and no rotation.
    Wheel(120, P(3, 7), true);
    Wheel(-120, P(3, 7), false, true);
    Wheel(120, P(3, 7), true, true); // Alt wins
    EXPECT_EQ(rotations, (std::vector<double>{0.1308996938995747}));
    EXPECT_EQ(altSteps, (std::vector<double>{-0.1, 0.1}));
    // Neither request touches the placement, so it still maps each point to itself, as (9, 9)
    // shows.
    EXPECT_EQ(changes, 0);
    const Transformation& t = placement.GetTransformation();
    EXPECT_DOUBLE_EQ(t.Apply(P(9, 9)).x, 9);
}

} // namespace
