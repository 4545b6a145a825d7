// The window drawing areas on a memory bitmap: the pixel mapping, pen widths,
// odd-even polygons with holes, framed rectangles and wide lines, and the
// graphics-context area's native arcs. A few pixels are checked where a
// person would look; the pictures are kept in the build folder.
#include "Display/DrawAreaScreen.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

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
    Canvas()
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    wxImage Finish(const std::string& name)
    {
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

} // namespace
