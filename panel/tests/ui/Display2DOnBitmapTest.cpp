// The 2D display on a window drawing area over a 200 x 100 bitmap at
// 0.5 mm per pixel, drawn plainly and anti-aliased: a blue 100 x 50 mm panel
// with a through hole, a pocket, a printed square mixed onto the panel
// colour and a reference-point marker. Pixels
// are checked where a person would look; the pictures are kept in the build
// folder.
#include "Display/Display2D.h"
#include "Display/DrawAreaScreen.h"

#include "TestElement.h"
#include "TestSettings.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

using Halvorn::PWCore::MintingObject;
using Rgb = std::array<int, 3>;

Rgb Pixel(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

MintingObject Rectangle(double left, double bottom, double right, double top, std::int32_t depth, std::int32_t bits = 0,
                        std::int32_t mode = 2, std::int32_t side = 0)
{
    MintingObject object;
    object.drawInfo.shape.depth = depth;
    object.drawInfo.displayFlags = {bits, mode, side};
    object.drawInfo.shape.surfaces = {PanelTest::RectangleSurface(left, bottom, right, top)};
    return object;
}

// The panel colour (40, 80, 200): the material's colour value has red in
// its lowest byte.
constexpr std::int32_t PanelColour = static_cast<std::int32_t>(0xFFC85028u);

void DrawPanel(TDrawAreaScreen& area)
{
    area.SetViewTransform(TDrawArea::Point(0, 0), TDrawArea::Point(0, 0), 100, 500.0);
    Halvorn::Display2D display(area, PanelTest::TestSettings());
    display.SetConvertActive(true);
    display.SetShowMarkers(true);
    display.SetMarkerSize(5000);

    MintingObject outline = Rectangle(0, 0, 100, 50, 2000, 0, 1);
    outline.drawInfo.decoration = std::vector<std::uint64_t>{0xFF2850C8u};
    Halvorn::PWCore::PanelMaterialInfo material;
    material.colourValue = PanelColour;
    display.Put(outline, material);
    display.Create(Rectangle(10, 10, 30, 40, -1));  // through hole
    display.Create(Rectangle(40, 10, 60, 40, 500)); // pocket
    MintingObject print = Rectangle(70, 10, 90, 40, 0, 0x2, 0);
    print.drawInfo.decoration = 0xFF808080u; // printed grey
    display.Create(print);
    Halvorn::Marker marker;
    marker.point = {50.0, 45.0};
    display.AddMarkers({marker});
    display.Finalize();
}

wxImage Draw(const std::string& name, bool antiAliased)
{
    return TestSupport::DrawOnWhiteBitmap(PW_TEST_OUTPUT_DIR, name, 200, 100, antiAliased, [&](wxDC& dc) {
        if (antiAliased) {
            TDrawAreaCTX area(&dc);
            DrawPanel(area);
        } else {
            TDrawAreaScreen area;
            area.AttachDC(&dc);
            DrawPanel(area);
        }
    });
}

bool Near(const Rgb& a, const Rgb& b, int tolerance)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

TEST(Display2DOnBitmap, HolesShowAsHolesAndPrintsOnTopInThePanelColour)
{
    for (bool antiAliased : {false, true}) {
        const wxImage image = Draw(antiAliased ? "display_on_gcdc" : "display_on_dc", antiAliased);
        const std::string what = antiAliased ? "anti-aliased" : "plain";
        // The panel in its colour (the shade lightens it on a graphics
        // context), the hole white, the pocket face grey.
        const Rgb panel = Pixel(image, 10, 90);
        EXPECT_LT(panel[0], panel[2]) << what;
        EXPECT_TRUE(Near(panel, {40, 80, 200}, antiAliased ? 60 : 0)) << what;
        EXPECT_EQ(Pixel(image, 40, 50), (Rgb{255, 255, 255})) << what;
        EXPECT_EQ(Pixel(image, 100, 50), (Rgb{235, 235, 235})) << what;
        // Grey printed onto the blue panel: a darker blue, no grey.
        EXPECT_TRUE(Near(Pixel(image, 145, 60), {19, 38, 96}, 2)) << what;
        // The hole's outline is dark; the marker's arm is red on the blue.
        const Rgb edge = Pixel(image, 20, 50);
        EXPECT_LT(std::max({edge[0], edge[1], edge[2]}), 200) << what;
        const Rgb mark = Pixel(image, 103, 10);
        EXPECT_GT(mark[0], mark[2]) << what;
    }
}

} // namespace
