// The window drawing areas on a memory bitmap: the pixel mapping, pen widths,
// odd-even polygons with holes, framed rectangles and wide lines, pattern
// fills, the highlight shade, the clipping test, and the graphics-context
// area's native arcs and printables. A few pixels are checked where a person
// would look; the pictures are kept in the build folder.
#include "Display/DrawAreaScreen.h"

#include "Geometry/Deformation.h"
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <string>

namespace {

using Point = TDrawArea::Point;
using Color = TDrawArea::Color;

const Color Red{255, 0, 0, 255};
const Color Blue{0, 0, 255, 255};

// A white 100 x 100 bitmap with a memory context; 100 um per pixel, the
// panel origin at the bottom left.
struct Canvas {
    wxBitmap bitmap{100, 100, 24};
    wxMemoryDC dc{bitmap};
    explicit Canvas(const wxBrush& background = *wxWHITE_BRUSH)
    {
        dc.SetBackground(background);
        dc.Clear();
    }
    wxImage Finish(const std::string& name)
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        image.SaveFile(std::string(PW_TEST_OUTPUT_DIR) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
        return image;
    }
};

std::array<int, 3> Pixel(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

const std::array<int, 3> White{255, 255, 255};

void Attach(TDrawAreaScreen& area, wxDC& dc)
{
    area.AttachDC(&dc);
    area.SetViewTransform(Point(0, 0), Point(0, 0), 100, 100.0);
}

TEST(DrawAreaScreen, MapsPanelPointsToPixelsAndPenWidths)
{
    TDrawAreaScreen area;
    area.SetViewTransform(Point(10, 20), Point(1000, 1000), 500, 100.0);
    EXPECT_EQ(area.ToDevice(Point(2000, 3000)), wxPoint(20, 460));

    Canvas canvas;
    area.AttachDC(&canvas.dc);
    area.SetViewTransform(Point(10, 20), Point(1000, 1000), 500, 100.0);
    area.SetLineWidth(250);
    EXPECT_EQ(canvas.dc.GetPen().GetWidth(), 3);
    area.SetLineWidth(10);
    EXPECT_EQ(canvas.dc.GetPen().GetWidth(), 1);
    // Under the style lock the context keeps its pen.
    area.SetStyleLock(true);
    area.SetLineWidth(2000);
    EXPECT_EQ(canvas.dc.GetPen().GetWidth(), 1);
    EXPECT_EQ(area.GetLineWidth(), 2000);
}

TEST(DrawAreaScreen, FilledPathsKeepTheirHolesOpen)
{
    Canvas canvas;
    TDrawAreaScreen area;
    Attach(area, canvas.dc);
    area.SetLineColor(Blue);
    area.SetFillColor(Red);
    area.SetLineWidth(100);
    area.BeginPath(true);
    area.Rectangle(Point(1000, 1000), Point(9000, 9000), 0);
    area.BeginPath(true);
    area.Rectangle(Point(3000, 3000), Point(7000, 7000), 0);
    area.FlushPath();
    const wxImage image = canvas.Finish("draw-area-hole");
    EXPECT_EQ(Pixel(image, 20, 80), (std::array<int, 3>{255, 0, 0})); // in the ring
    EXPECT_EQ(Pixel(image, 50, 50), White);                           // the hole
    EXPECT_EQ(Pixel(image, 5, 5), White);                             // outside
}

TEST(DrawAreaScreen, FramedRectangleAndWideLineAreBands)
{
    Canvas canvas;
    TDrawAreaScreen area;
    Attach(area, canvas.dc);
    area.SetLineColor(Blue);
    area.SetFillColor(Red);
    // A frame 1 mm wide around (2, 2)-(8, 6) mm.
    area.SetLineWidth(1000);
    area.SetOutlineWidth(0);
    area.Rectangle(Point(2000, 2000), Point(8000, 6000), 0);
    // A wide line of 1 mm at y = 8.5 mm, outside a path: a filled band.
    area.MoveTo(Point(1000, 8500));
    area.FlushPath();
    area.LineTo(Point(9000, 8500));
    EXPECT_EQ(area.GetDeviceCurrentPoint(), Point(9000, 8500));
    EXPECT_EQ(area.GetLineWidth(), 1000);
    EXPECT_EQ(area.GetOutlineWidth(), 0);
    const wxImage image = canvas.Finish("draw-area-frame");
    EXPECT_EQ(Pixel(image, 50, 80), (std::array<int, 3>{0, 0, 255})); // lower frame edge, y = 2 mm
    EXPECT_EQ(Pixel(image, 50, 60), White);                           // inside the frame
    EXPECT_EQ(Pixel(image, 50, 15), (std::array<int, 3>{0, 0, 255})); // the wide line
    EXPECT_EQ(Pixel(image, 50, 7), White);                            // beyond the line's half width
}

TEST(DrawAreaCTX, NativeArcsDrawRoundDiscs)
{
    Canvas canvas;
    wxGCDC gcdc(canvas.dc);
    TDrawAreaCTX area(&gcdc);
    area.SetViewTransform(Point(0, 0), Point(0, 0), 100, 100.0);
    area.Reset();
    area.SetLineColor(Blue);
    area.SetFillColor(Red);
    area.BeginPath(true);
    area.Circle(Point(5000, 5000), 3000);
    ASSERT_EQ(area.GetPaths().front().parts.size(), 1u);
    EXPECT_EQ(area.GetPaths().front().parts[0].type, Halvorn::PenArcCentre);
    area.FlushPath();
    const wxImage image = [&] {
        gcdc.GetGraphicsContext()->Flush();
        return canvas.Finish("draw-area-ctx-disc");
    }();
    EXPECT_EQ(Pixel(image, 50, 50), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(image, 50, 25), (std::array<int, 3>{255, 0, 0}));
    // The square's corner lies outside the disc.
    EXPECT_EQ(Pixel(image, 24, 24), White);
}

TEST(DrawAreaScreen, UserDashesAreInPenWidths)
{
    // A 2-pixel line at y = 5 mm from x = 1 mm with dashes {3, 3}: 6 pixels
    // drawn, 6 left out, on both kinds of context.
    for (const bool graphics : {false, true}) {
        Canvas canvas;
        std::unique_ptr<wxGCDC> gcdc;
        std::unique_ptr<TDrawAreaScreen> area;
        if (graphics) {
            gcdc = std::make_unique<wxGCDC>(canvas.dc);
            area = std::make_unique<TDrawAreaCTX>(gcdc.get());
            area->Reset();
        } else {
            area = std::make_unique<TDrawAreaScreen>();
            area->AttachDC(&canvas.dc);
        }
        area->SetViewTransform(Point(0, 0), Point(0, 0), 100, 100.0);
        area->SetLineColor(Blue);
        area->SetLineWidth(200);
        area->SetLineStyle(TDrawArea::StyleUserDash);
        area->SetDashPattern({3, 3});
        area->MoveTo(Point(1000, 5000));
        area->LineTo(Point(9000, 5000));
        area->FlushPath();
        area.reset();
        gcdc.reset();
        const wxImage image = canvas.Finish(graphics ? "draw-area-ctx-dashes" : "draw-area-dashes");
        EXPECT_EQ(Pixel(image, 13, 49), (std::array<int, 3>{0, 0, 255})) << graphics;
        EXPECT_EQ(Pixel(image, 19, 49), White) << graphics;
        EXPECT_EQ(Pixel(image, 25, 49), (std::array<int, 3>{0, 0, 255})) << graphics;
    }
}

// A pattern image of one grey, so that its tint is a single colour.
wxImage GreyPattern(int width, int height, unsigned char grey)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), grey, grey, grey);
    return image;
}

TEST(DrawAreaScreen, PatternFillPicksTheResolutionAndTurns)
{
    constexpr double quarter = M_PI / 2.0;
    // The stipple's size tells which image was taken and how it was scaled
    // and turned; 0 x 0 is a solid brush.
    struct Case {
        std::vector<std::int32_t> keys;
        double angle;
        int width, height;
    } cases[] = {
        {{500, 2000}, quarter, 2, 4},    // 500: 8 x 4 scaled by 0.5, turned
        {{500, 2000}, 0.0, 4, 2},        //
        {{2000}, 0.0, 6, 6},             // 2000: 4 x 4 scaled by 1.5, not 2
        {{1000, 2000}, 0.0, 4, 4},       // no key below 1000: the smallest
        {{500, 2000}, M_PI / 4.0, 0, 0}, // no quarter turn: solid
        {{}, 0.0, 0, 0},
        {{700}, 0.0, 0, 0}, // an empty image
    };
    for (const Case& c : cases) {
        Canvas canvas;
        TDrawAreaScreen area;
        Attach(area, canvas.dc);
        area.SetDeviceScale(1000.0);
        area.SetFillColor(Red);
        TDrawArea::PatternImages patterns;
        for (const std::int32_t key : c.keys)
            patterns[key] = key == 700 ? wxImage() : key == 500 ? GreyPattern(8, 4, 128) : GreyPattern(4, 4, 128);
        area.SetPatternFill(patterns, c.angle);
        const wxBrush& brush = canvas.dc.GetBrush();
        if (c.width == 0) {
            EXPECT_EQ(brush.GetStyle(), wxBRUSHSTYLE_SOLID) << c.angle;
            EXPECT_EQ(brush.GetColour(), wxColour(255, 0, 0)) << c.angle;
            continue;
        }
        ASSERT_EQ(brush.GetStyle(), wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE) << c.angle;
        EXPECT_EQ(brush.GetStipple()->GetWidth(), c.width) << c.angle << " " << c.keys.size();
        EXPECT_EQ(brush.GetStipple()->GetHeight(), c.height) << c.angle << " " << c.keys.size();
    }
}

TEST(DrawAreaScreen, PatternFillIsTintedAndSurvivesReset)
{
    Canvas canvas;
    TDrawAreaScreen area;
    Attach(area, canvas.dc);
    area.SetColorKey({0, 160, 0, 0});
    area.SetDeviceScale(100.0);
    area.SetPatternFill({{50, GreyPattern(4, 4, 128)}}, 0.0);
    area.Reset();
    ASSERT_EQ(canvas.dc.GetBrush().GetStyle(), wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE);
    area.SetLineColor(Blue);
    area.BeginPath(true);
    area.Rectangle(Point(2000, 2000), Point(8000, 8000), 0);
    area.FlushPath();
    const wxImage image = canvas.Finish("draw-area-pattern");
    EXPECT_EQ(Pixel(image, 50, 50), (std::array<int, 3>{0, 160, 0}));
    EXPECT_EQ(Pixel(image, 10, 10), White);

    // Under the style lock the context's brush stays.
    Canvas locked;
    TDrawAreaScreen lockedArea;
    Attach(lockedArea, locked.dc);
    lockedArea.SetStyleLock(true);
    lockedArea.SetPatternFill({{50, GreyPattern(4, 4, 128)}}, 0.0);
    EXPECT_EQ(locked.dc.GetBrush().GetStyle(), wxBRUSHSTYLE_SOLID);
}

TEST(DrawAreaScreen, GradientShadeOnlyOnAGraphicsContext)
{
    // A white shade over black: the grey shows the alpha, 120 x intensity
    // at the centre and 30 x intensity at the corners, each modulo 256.
    struct Case {
        double intensity;
        int centre, corner;
    } cases[] = {{1.0, 120, 30}, {3.0, 104, 90}};
    const Halvorn::Rect<double, 0u> box({2.0, 2.0}, {8.0, 8.0});
    for (const Case& c : cases) {
        Canvas canvas(*wxBLACK_BRUSH);
        {
            wxGCDC gcdc(canvas.dc);
            TDrawAreaCTX area(&gcdc);
            area.SetViewTransform(Point(0, 0), Point(0, 0), 100, 100.0);
            area.FillGradient(box, Halvorn::Point<double, 0u>(0.5, 0.0), c.intensity);
            gcdc.GetGraphicsContext()->Flush();
        }
        const wxImage image = canvas.Finish("draw-area-gradient-" + std::to_string(c.centre));
        EXPECT_NEAR(image.GetRed(55, 50), c.centre, 4) << c.intensity;
        EXPECT_NEAR(image.GetRed(25, 20), c.corner, 4) << c.intensity;
        EXPECT_EQ(image.GetRed(22, 50), 0) << c.intensity; // left of the moved box
    }

    // A plain device context gets no shade.
    Canvas plain(*wxBLACK_BRUSH);
    TDrawAreaScreen area;
    Attach(area, plain.dc);
    area.FillGradient(box, Halvorn::Point<double, 0u>(), 1.0);
    EXPECT_EQ(plain.Finish("draw-area-no-gradient").GetRed(50, 50), 0);
}

TEST(DrawAreaScreen, ClipTestAgainstTheClippingBox)
{
    // Clipping box x 10-60, y 10-60 pixels; 100 um per pixel.
    // The edges (left, right, top, bottom) are the box's against the
    // position without the offset, widened to the right and the top.
    using Edges = std::array<std::int32_t, 4>;
    struct Case {
        Point size, position, offset;
        bool fullyInside, intersects;
        Edges edges;
    } cases[] = {
        {{2000, 2000}, {3000, 7000}, {}, true, true, {-20, 32, 78, 130}},            // pixels 30-50, 10-30
        {{2000, 2000}, {5000, 5000}, {}, false, true, {-40, 12, 58, 110}},           // reaches x 70
        {{2000, 2000}, {5000, 5000}, {-2000, 2000}, true, true, {-40, 12, 58, 110}}, // moved inside
        {{1000, 1000}, {8000, 2000}, {}, false, false, {-70, -18, 28, 80}},          // right of the box
        {{1000, 1000}, {3000, -1000}, {}, false, false, {-20, 32, -2, 50}},          // below it
        {{50, 2000}, {8000, 2000}, {}, true, true, {-1, -1, -1, -1}},                // under a pixel wide
    };
    for (const Case& c : cases) {
        Canvas canvas;
        TDrawAreaScreen area;
        Attach(area, canvas.dc);
        canvas.dc.SetClippingRegion(10, 10, 50, 50);
        bool fully = false, meets = false;
        std::int32_t left = 7, right = 7, top = 7, bottom = 7;
        area.TestClip(c.size, c.position, c.offset, fully, meets, left, right, top, bottom);
        EXPECT_EQ(fully, c.fullyInside) << c.position.x << " " << c.position.y;
        EXPECT_EQ(meets, c.intersects) << c.position.x << " " << c.position.y;
        EXPECT_EQ((Edges{left, right, top, bottom}), c.edges) << c.position.x << " " << c.position.y;
    }

    // Without a context: visible, the edges untouched.
    TDrawAreaScreen unbound;
    bool fully = false, meets = false;
    std::int32_t left = 7, right = 7, top = 7, bottom = 7;
    unbound.TestClip(Point(2000, 2000), Point(0, 0), Point(0, 0), fully, meets, left, right, top, bottom);
    EXPECT_TRUE(fully && meets);
    EXPECT_EQ(left, 7);
}

// The graphics-context area with a 100 x 100 canvas at 100 um per pixel.
struct GraphicsCanvas {
    Canvas canvas;
    std::unique_ptr<wxGCDC> gcdc = std::make_unique<wxGCDC>(canvas.dc);
    TDrawAreaCTX area{gcdc.get()};
    GraphicsCanvas()
    {
        area.SetViewTransform(Point(0, 0), Point(0, 0), 100, 100.0);
        area.Reset();
        area.SetLineColor(Blue);
        area.SetFillColor(Red);
    }
    wxImage Finish(const std::string& name)
    {
        gcdc.reset();
        return canvas.Finish(name);
    }
};

Halvorn::Path Square(double x0, double y0, double x1, double y1)
{
    return Halvorn::Path(Halvorn::Rect<double, 0u>({x0, y0}, {x1, y1}));
}

TEST(DrawAreaCTX, PrintablesFillWithHolesUnderTheDeformation)
{
    GraphicsCanvas view;
    Halvorn::Path hole(Halvorn::Point<double, 0u>(7.0, 5.0));
    hole.Segments().push_back(Halvorn::Path::SeqCircle({5.0, 5.0}, {7.0, 5.0}, Halvorn::Direction::Positive));
    // Half size: the square covers 0.5-4.5 mm, the hole 1.5-3.5 mm.
    const Halvorn::DeformationInfo half(1e-4, 0.0, 0.5, 0.5, 0.0);
    view.area.DrawPrintable({Square(1.0, 1.0, 9.0, 9.0), hole}, half, true);
    const wxImage image = view.Finish("draw-area-ctx-printable");
    EXPECT_EQ(Pixel(image, 25, 75), White);                          // the hole
    EXPECT_EQ(Pixel(image, 9, 90), (std::array<int, 3>{255, 0, 0})); // the ring
    EXPECT_EQ(Pixel(image, 60, 60), White);                          // outside
}

TEST(DrawAreaCTX, PrintableArcsTurnTheirWay)
{
    // A half circle from (2, 5) to (8, 5) mm: counter-clockwise passes below
    // the centre, clockwise above it.
    struct Case {
        double sweep;
        int below, above; // the red channel at (5, 2) and (5, 8) mm: 0 on the blue arc
    } cases[] = {{M_PI, 0, 255}, {-M_PI, 255, 0}};
    for (const Case& c : cases) {
        GraphicsCanvas view;
        view.area.SetLineWidth(300);
        Halvorn::Path arc(Halvorn::Point<double, 0u>(2.0, 5.0));
        arc.Segments().push_back(Halvorn::Path::SeqArc({8.0, 5.0}, c.sweep));
        view.area.DrawPrintable({arc}, Halvorn::DeformationInfo(), false);
        const wxImage image = view.Finish(c.sweep > 0 ? "draw-area-ctx-arc-ccw" : "draw-area-ctx-arc-cw");
        EXPECT_EQ(image.GetRed(50, 80), c.below) << c.sweep;
        EXPECT_EQ(image.GetRed(50, 20), c.above) << c.sweep;
    }
}

TEST(DrawAreaCTX, ZeroLengthPrintableLeavesADot)
{
    GraphicsCanvas view;
    view.area.SetLineWidth(400);
    view.area.DrawPrintable({Halvorn::Path(Halvorn::Point<double, 0u>(5.0, 5.0))}, Halvorn::DeformationInfo(), false);
    const wxImage image = view.Finish("draw-area-ctx-dot");
    EXPECT_EQ(Pixel(image, 50, 50), (std::array<int, 3>{0, 0, 255}));
}

TEST(DrawAreaCTX, StrokedLineDoublingBackHasNoJoin)
{
    // From (1, 5) to (7, 5) mm and back to (3, 5), 1 mm wide with butt ends
    // and round joins: a join would reach 0.5 mm beyond (7, 5).
    struct Case {
        bool fill;
        int beyond; // the red channel at (7.3, 5) mm: 0 on the blue line
    } cases[] = {{false, 255}, {true, 0}};
    for (const Case& c : cases) {
        GraphicsCanvas view;
        view.area.SetLineWidth(1000);
        wxPen pen = view.gcdc->GetPen();
        pen.SetCap(wxCAP_BUTT);
        pen.SetJoin(wxJOIN_ROUND);
        view.gcdc->SetPen(pen);
        Halvorn::Path line(Halvorn::Point<double, 0u>(1.0, 5.0));
        line.LineTo({7.0, 5.0});
        line.LineTo({3.0, 5.0});
        view.area.DrawPrintable({line}, Halvorn::DeformationInfo(), c.fill);
        const wxImage image = view.Finish(c.fill ? "draw-area-ctx-join" : "draw-area-ctx-no-join");
        EXPECT_EQ(image.GetRed(73, 50), c.beyond) << c.fill;
        EXPECT_EQ(image.GetRed(66, 50), 0) << c.fill; // on the line
    }
}

TEST(DrawAreaCTX, BrokenPrintableThrowsAndDrawsNothing)
{
    // A path with a segment of no kind fails as a whole: the square before
    // it is not drawn either, and the area draws on afterwards.
    GraphicsCanvas view;
    Halvorn::Path broken(Halvorn::Point<double, 0u>(1.0, 1.0));
    broken.LineTo({9.0, 9.0});
    broken.Segments().push_back(std::monostate());
    EXPECT_THROW(view.area.DrawPrintable({Square(1.0, 1.0, 9.0, 9.0), broken}, Halvorn::DeformationInfo(), true),
                 Halvorn::Goof);
    view.area.DrawPrintable({Square(7.0, 7.0, 9.0, 9.0)}, Halvorn::DeformationInfo(), true);
    const wxImage image = view.Finish("draw-area-ctx-broken");
    EXPECT_EQ(Pixel(image, 50, 50), White);
    EXPECT_EQ(Pixel(image, 80, 20), (std::array<int, 3>{255, 0, 0}));
}

} // namespace
