// The pictures of large elements on the graphics-context area over a memory
// bitmap: the strokes taken and rasterised by the program look as the
// context draws them, a moved copy is drawn from the kept picture, a
// changed one is made anew, and a pass drops what it did not use. The
// pictures are kept in the build folder.
#include "Display/CacheRefreshEvent.h"
#include "Display/DrawAreaScreen.h"

#include "Geometry/Deformation.h"
#include "Paths/Path.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Point = TDrawArea::Point;
using Color = TDrawArea::Color;

constexpr int Width = 220;
constexpr int Height = 160;

// A stroke: its paths (mm), pen width (um) and colour.
struct Stroke {
    std::vector<Halvorn::Path> paths;
    std::int32_t width;
    Color colour;
};

// A drawing that tells x from y and shows joins, dots, thin and wide pens
// and a polyline of more points than pixels.
std::vector<Stroke> Drawing(double dx = 0.0, double dy = 0.0)
{
    std::vector<Stroke> strokes;
    Halvorn::Path zigzag(Halvorn::Point<double, 0u>(1.3 + dx, 2.1 + dy));
    for (int i = 1; i <= 12; ++i)
        zigzag.LineTo({1.3 + dx + 0.9 * i, 2.1 + dy + (i % 2 == 0 ? 0.0 : 3.7)});
    strokes.push_back({{zigzag}, 300, {200, 40, 10, 255}});
    Halvorn::Path fine(Halvorn::Point<double, 0u>(2.0 + dx, 9.0 + dy));
    for (int i = 1; i <= 4000; ++i) {
        const double t = i / 4000.0;
        fine.LineTo({2.0 + dx + 15.0 * t, 9.0 + dy + 2.5 * std::sin(t * 12.0)});
    }
    Halvorn::Path dot(Halvorn::Point<double, 0u>(18.5 + dx, 3.0 + dy));
    dot.LineTo({18.5 + dx, 3.0 + dy});
    strokes.push_back({{fine, dot}, 100, {10, 90, 220, 255}});
    Halvorn::Path wide(Halvorn::Point<double, 0u>(3.0 + dx, 13.5 + dy));
    wide.LineTo({19.0 + dx, 12.0 + dy});
    wide.LineTo({14.0 + dx, 6.5 + dy});
    strokes.push_back({{wide}, 700, {30, 160, 60, 160}});
    return strokes;
}

// A white bitmap with an anti-aliased context over it and the area on it;
// 100 um per pixel, the panel origin at the bottom left.
struct Surface {
    wxBitmap bitmap{Width, Height, 24};
    wxMemoryDC memory{bitmap};
    std::unique_ptr<wxGCDC> smooth;
    TDrawAreaCTX& area;
    explicit Surface(TDrawAreaCTX& drawingArea) : area(drawingArea)
    {
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        smooth = std::make_unique<wxGCDC>(memory);
        area.AttachDC(smooth.get());
        area.SetViewTransform(Point(0, 0), Point(0, 0), Height, 100.0);
    }
    void Draw(const std::vector<Stroke>& strokes, bool asPicture)
    {
        if (asPicture)
            area.BeginElementPicture();
        for (const Stroke& stroke : strokes) {
            Color colour = stroke.colour;
            area.SetLineColor(colour);
            area.SetLineWidth(stroke.width);
            area.DrawPrintable(stroke.paths, Halvorn::DeformationInfo(), false);
        }
        if (asPicture)
            area.EndElementPicture();
    }
    wxImage Finish(const std::string& name)
    {
        area.EndDrawingPass();
        area.AttachDC(nullptr);
        smooth.reset();
        memory.SelectObject(wxNullBitmap);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxImage image = bitmap.ConvertToImage();
        image.SaveFile(std::string(PW_TEST_OUTPUT_DIR) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
        return image;
    }
};

int Difference(const wxImage& a, int ax, int ay, const wxImage& b, int bx, int by)
{
    int most = 0;
    for (int c = 0; c < 3; ++c)
        most =
            std::max(most, std::abs(a.GetData()[3 * (ay * Width + ax) + c] - b.GetData()[3 * (by * Width + bx) + c]));
    return most;
}

bool Drawn(const wxImage& image, int x, int y)
{
    const unsigned char* p = image.GetData() + 3 * (y * Width + x);
    return p[0] < 250 || p[1] < 250 || p[2] < 250;
}

TEST(ElementPictures, TakenStrokesLookAsTheContextDrawsThem)
{
    TDrawAreaCTX directArea;
    Surface direct(directArea);
    direct.Draw(Drawing(), false);
    const wxImage expected = direct.Finish("element-picture-direct");
    TDrawAreaCTX pictureArea;
    Surface kept(pictureArea);
    kept.Draw(Drawing(), true);
    const wxImage drawn = kept.Finish("element-picture-kept");
    EXPECT_EQ(pictureArea.Pictures().MadeCount(), 1);
    int inked = 0;
    int far = 0;
    long total = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int d = Difference(expected, x, y, drawn, x, y);
            if (Drawn(expected, x, y))
                ++inked;
            // A pixel inked on one side only, or of another colour.
            if (d > 100)
                ++far;
            total += d;
        }
    ASSERT_GT(inked, 2000);
    // The edges' anti-aliasing differs a little; the strokes are the same.
    EXPECT_LT(far, inked / 100) << far << " of " << inked;
    EXPECT_LT(static_cast<double>(total) / inked, 6.0);
    // Where a person looks: inside the wide stroke, on the zigzag, on the
    // dot, beside it.
    for (const auto& [x, y] : {std::pair{110, 32}, std::pair{17, 120}, std::pair{185, 130}, std::pair{193, 137}}) {
        EXPECT_EQ(Drawn(expected, x, y), Drawn(drawn, x, y)) << x << "," << y;
        EXPECT_LE(Difference(expected, x, y, drawn, x, y), 64) << x << "," << y;
    }
}

struct KeptCase {
    std::string name;
    double dx;
    double dy;
    // What differs from the first drawing besides the place.
    int changedColour;
    std::int32_t changedWidth;
    std::int64_t made;
};

TEST(ElementPictures, AMovedCopyComesFromTheKeptPictureAChangedOneIsMadeAnew)
{
    const KeptCase cases[] = {
        {"moved by whole pixels", 0.7, -0.3, 0, 0, 1}, {"not moved", 0.0, 0.0, 0, 0, 1},
        {"another colour", 0.7, -0.3, 1, 0, 2},        {"another width", 0.7, -0.3, 0, 400, 2},
        {"moved by a point", 0.0, 0.0, 0, 0, 2},
    };
    for (const KeptCase& c : cases) {
        TDrawAreaCTX area;
        Surface first(area);
        first.Draw(Drawing(), true);
        const wxImage before = first.Finish("element-picture-first");
        std::vector<Stroke> again = Drawing(c.dx, c.dy);
        if (c.changedColour != 0)
            again[0].colour[1] = 41;
        if (c.changedWidth != 0)
            again[1].width = c.changedWidth;
        if (c.name == "moved by a point")
            again[0].paths[0].LineTo({15.0, 5.0});
        Surface second(area);
        second.Draw(again, true);
        const wxImage after = second.Finish("element-picture-second");
        EXPECT_EQ(area.Pictures().MadeCount(), c.made) << c.name;
        if (c.made != 1)
            continue;
        // The same pixels, moved by the whole pixels of the move.
        const int sx = static_cast<int>(std::lround(c.dx * 10));
        const int sy = static_cast<int>(std::lround(-c.dy * 10));
        int differing = 0;
        for (int y = 10; y < Height - 10; ++y)
            for (int x = 10; x < Width - 10; ++x)
                if (Difference(before, x, y, after, x + sx, y + sy) != 0)
                    ++differing;
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST(ElementPictures, APictureReachesHalfTheShownRegionBeyondIt)
{
    TDrawAreaCTX area;
    Surface first(area);
    // Only the left part of the bitmap is shown: the picture covers it and
    // half of it again to each side, not the rest of the drawing.
    first.smooth->SetClippingRegion(0, 0, 60, Height);
    first.Draw(Drawing(), true);
    first.Finish("element-picture-clipped");
    // Moved by 9 mm, the drawing's shown part lies beyond the kept picture.
    TDrawAreaCTX fresh;
    Surface expected(fresh);
    expected.smooth->SetClippingRegion(0, 0, 60, Height);
    expected.Draw(Drawing(-9.0, 0.0), true);
    const wxImage wanted = expected.Finish("element-picture-moved-expected");
    Surface second(area);
    second.smooth->SetClippingRegion(0, 0, 60, Height);
    second.Draw(Drawing(-9.0, 0.0), true);
    const wxImage after = second.Finish("element-picture-moved");
    EXPECT_EQ(area.Pictures().MadeCount(), 2);
    int differing = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < 60; ++x)
            if (Difference(wanted, x, y, after, x, y) != 0)
                ++differing;
    EXPECT_EQ(differing, 0);
}

TEST(ElementPictures, APassDropsThePicturesItDidNotUse)
{
    TDrawAreaCTX area;
    Surface first(area);
    first.Draw(Drawing(), true);
    first.Finish("element-picture-pass");
    EXPECT_EQ(area.Pictures().KeptCount(), 1u);
    Surface kept(area);
    kept.Draw(Drawing(0.5, 0.5), true);
    kept.Finish("element-picture-pass-kept");
    EXPECT_EQ(area.Pictures().KeptCount(), 1u);
    EXPECT_EQ(area.Pictures().MadeCount(), 1);
    Surface empty(area);
    empty.Finish("element-picture-pass-empty");
    EXPECT_EQ(area.Pictures().KeptCount(), 0u);
}

TEST(ElementPictures, WithoutAntiAliasingOrForAFillTheAreaDrawsAsItGoes)
{
    TDrawAreaCTX area;
    Surface rough(area);
    rough.smooth->GetGraphicsContext()->SetAntialiasMode(wxANTIALIAS_NONE);
    rough.Draw(Drawing(), true);
    const wxImage image = rough.Finish("element-picture-rough");
    EXPECT_EQ(area.Pictures().MadeCount(), 0);
    EXPECT_TRUE(Drawn(image, 17, 120));
    Surface filled(area);
    filled.area.BeginElementPicture();
    Color red{255, 0, 0, 255};
    filled.area.SetFillColor(red);
    Halvorn::Path square(Halvorn::Point<double, 0u>(2.0, 2.0));
    square.LineTo({8.0, 2.0});
    square.LineTo({8.0, 8.0});
    square.LineTo({2.0, 8.0});
    square.LineTo({2.0, 2.0});
    // A stroke taken, then a fill: the stroke is drawn first, the fill over it.
    filled.area.SetLineWidth(300);
    filled.area.DrawPrintable(Drawing()[0].paths, Halvorn::DeformationInfo(), false);
    filled.area.DrawPrintable({square}, Halvorn::DeformationInfo(), true);
    filled.area.EndElementPicture();
    const wxImage both = filled.Finish("element-picture-fill");
    EXPECT_EQ(area.Pictures().MadeCount(), 1);
    // Red inside the square, also where the stroke ran under it.
    for (const auto& [x, y] : {std::pair{50, Height - 50}, std::pair{35, 120}}) {
        EXPECT_EQ(both.GetRed(x, y), 255) << x << "," << y;
        EXPECT_EQ(both.GetGreen(x, y), 0) << x << "," << y;
    }
    EXPECT_TRUE(Drawn(both, 103, 139));
}

// Thousands of long lines, more to rasterise than a pass waits for.
std::vector<Stroke> Hatching()
{
    std::vector<Halvorn::Path> lines;
    for (int i = 0; i < 8000; ++i) {
        const double x = 1.0 + (i % 37) * 0.5;
        Halvorn::Path line(Halvorn::Point<double, 0u>(x, 1.5));
        line.LineTo({21.0 - x, 14.5 - (i % 11) * 0.1});
        lines.push_back(line);
    }
    return {{lines, 200, {120, 20, 150, 200}}};
}

TEST(ElementPictures, MuchWorkIsDoneOnAThreadAndTheWindowToldWhenThePictureIsThere)
{
    wxFrame window(nullptr, wxID_ANY, "pictures");
    int told = 0;
    window.Bind(hvnEVT_CACHE_REFRESH, [&told](wxCommandEvent&) { ++told; });
    TDrawAreaCTX area;
    area.SetWindow(&window);
    Surface first(area);
    first.Draw(Hatching(), true);
    // Not drawn yet: the pass did not wait for the picture.
    const wxImage waited = first.Finish("element-picture-waited");
    EXPECT_EQ(area.Pictures().MadeCount(), 1);
    EXPECT_FALSE(Drawn(waited, 110, 80));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (told == 0 && std::chrono::steady_clock::now() < until) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(told, 1);
    Surface second(area);
    second.Draw(Hatching(), true);
    const wxImage drawn = second.Finish("element-picture-made-on-a-thread");
    EXPECT_EQ(area.Pictures().MadeCount(), 1);
    EXPECT_EQ(area.Pictures().MakingCount(), 0u);
    TDrawAreaCTX directArea;
    Surface direct(directArea);
    direct.Draw(Hatching(), false);
    const wxImage expected = direct.Finish("element-picture-hatching-direct");
    int far = 0;
    int inked = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            inked += Drawn(expected, x, y) ? 1 : 0;
            far += Difference(expected, x, y, drawn, x, y) > 100 ? 1 : 0;
        }
    EXPECT_GT(inked, 10000);
    EXPECT_LT(far, inked / 100) << far << " of " << inked;
    area.SetWindow(nullptr);
}

} // namespace
