// The weighing image: the weighing artist's channel maximum, the measures of
// volume and area, and the panel drawn at about one million pixels.
#include "ConfiguredPanel.h"
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Display/ArtistWeight.h"
#include "Display/Drafter2dWeight.h"
#include "Display/DrawAreaWeight.h"
#include "Display/WeighingMeasures.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Platte.h"
#include "Panel/WeighingImage.h"
#include "Paths/Path.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

using namespace Halvorn::PWCore;

namespace {

using Halvorn::Point;

// A closed rectangle path in drawing millimetres.
Halvorn::Path Rectangle(double x1, double y1, double x2, double y2)
{
    // The last LineTo returns to the starting point, so the path is closed by its own fourth
    // segment and not by whoever fills it.
    Halvorn::Path path({x1, y1});
    path.LineTo({x2, y1});
    path.LineTo({x2, y2});
    path.LineTo({x1, y2});
    path.LineTo({x1, y1});
    return path;
}

// Wraps one path as a filled shape. The fill is read as 0x00BBGGRR: 0x00FF0000 lands in the blue
// channel and a plain 127 in the red one. A fillStyle other than 0 makes a hatched fill, which the
// first test expects the artist to skip.
Halvorn::Drawing Filled(const Halvorn::Path& path, std::uint32_t fill, std::int32_t fillStyle = 0)
{
    Halvorn::Drawing drawing;
    drawing.Append(Halvorn::FancyPath({path},
                                      Halvorn::FancyPath::Style{0, static_cast<std::uint32_t>(fillStyle), 0, fill, 0.1},
                                      Halvorn::Transformation()));
    return drawing;
}

// Returns a pointer to the three bytes red, green, blue of a pixel, with row 0 at the top. Column
// and row are not checked, so callers must stay inside the image, and the pointer is good only as
// long as the image keeps its data.
const unsigned char* PixelAt(const wxImage& image, int column, int row)
{
    return image.GetData() + 3 * (std::size_t(row) * image.GetWidth() + column);
}

// A 100 x 100 pixel image, drawing coordinates equal to pixels with y up:
// material blue everywhere, a half-thickness pocket on the left half, a
// through cut at the lower left and a shallower pocket overlapping it.
TEST(WeighingArtist, ChannelsKeepTheMaximumAndMeasureVolumeAndArea)
{
    wxImage image(100, 100, true);
    {
        // The inner scope ends the artist before the pixels are read, so the checks below see the
        // image as the artist leaves it for good.
        Halvorn::ArtistWeight artist(image);
        artist.Draw(Filled(Rectangle(0, 0, 100, 100), 0x00FF0000u), {});
        artist.Draw(Filled(Rectangle(0, 0, 50, 100), 127), {});
        artist.Draw(Filled(Rectangle(0, 0, 10, 10), 255), {});
        // Where this pocket overlaps the through cut, 255 stays, and elsewhere it lies on the left
        // half, where 127 stays. The level 60 therefore shows up nowhere, which is what a maximum
        // per channel means.
        artist.Draw(Filled(Rectangle(5, 5, 20, 20), 60), {});
        artist.Draw(Filled(Rectangle(60, 60, 90, 90), 200, 1), {}); // hatched: ignored
    }
    const unsigned char* corner = PixelAt(image, 2, 97);
    EXPECT_EQ((std::array<int, 3>{corner[0], corner[1], corner[2]}), (std::array<int, 3>{255, 0, 255}))
        << "y up: the lower left corner is the last row";
    const unsigned char* pocket = PixelAt(image, 30, 10);
    EXPECT_EQ((std::array<int, 3>{pocket[0], pocket[1], pocket[2]}), (std::array<int, 3>{127, 0, 255}));
    EXPECT_EQ(PixelAt(image, 70, 30)[0], 0) << "the hatched path painted nothing";

    // Each rectangle's first row takes no paint: the body covers rows 1-99
    // (9900 pixels), the through cut 9 x 10, the half-thickness pocket
    // 99 x 50 of which 4860 keep 128 of 255; 4950 stay full.
    const double expected = (4860.0 * 128 + 4950.0 * 255) * 100 * 100 * 2000 / (10000.0 * 255000.0);
    // The levels left add up to 4860 * 128 + 4950 * 255 = 1884330. One pixel is 1 mm² and a full
    // one 2 mm deep, which gives about 14779 mm³. The divisor 255000 joins the 255 levels with the
    // 1000 µm of a millimetre.
    EXPECT_NEAR(Halvorn::MeasureChannelInk(2000, image, {100, 100}, 0, 1, 2), expected, 1e-9);
    // 9900 body pixels less the 90 of the through cut leave 9810 mm². Half-thickness pixels count
    // in full, as area only asks whether some material is left.
    EXPECT_NEAR(Halvorn::MeasureChannelArea(image, {100, 100}, 0, 1, 2), 9810.0, 1e-9);
}

TEST(WeighingMeasures, ThroughCutsAndEmptyImagesWeighNothing)
{
    struct Case {
        unsigned char red, green, blue;
        double ink; // per pixel, levels
        bool area;
    };
    // What remains is blue less red less green, never below zero: 255 - 100 - 100 = 55, while 200
    // + 100 exceeds 255 and gives 0. Depths of 128 and 127 from the two sides just meet, which
    // already counts as a through cut.
    const Case cases[] = {
        {100, 100, 255, 55, true}, {200, 100, 255, 0, false}, {128, 127, 255, 0, false},
        {0, 0, 255, 255, true},    {0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.red) << "," << int(c.green) << "," << int(c.blue));
        wxImage pixel(1, 1, true);
        pixel.SetRGB(0, 0, c.red, c.green, c.blue);
        // A thickness of 255000 µm over a single 1 mm² pixel makes each level worth exactly 1 mm³,
        // so the result can be compared with the levels directly.
        EXPECT_NEAR(Halvorn::MeasureChannelInk(255000, pixel, {1, 1}, 0, 1, 2), c.ink, 1e-9);
        EXPECT_EQ(Halvorn::MeasureChannelArea(pixel, {1, 1}, 0, 1, 2), c.area ? 1.0 : 0.0);
    }
    // An image without pixels must give 0 even though a real size is passed, so the pixel count
    // may not end up as a divisor.
    EXPECT_EQ(Halvorn::MeasureChannelInk(2000, wxImage(), {100, 100}, 0, 1, 2), 0.0);
    EXPECT_EQ(Halvorn::MeasureChannelArea(wxImage(), {100, 100}, 0, 1, 2), 0.0);
}

// Paints the rectangle of pixel columns [x0, x1) and rows [y0, y1).
void FillPixels(TDrawAreaWeight& area, int x0, int y0, int x1, int y1)
{
    // These are device pixels with y downwards, unlike the artist's drawing coordinates. The
    // single entry in counts says that all four points belong to one polygon.
    const wxPoint points[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const int counts[] = {4};
    area.FillPolygons(1, counts, points);
}

// Copies the bytes into ints, so that the values stay valid after further painting and a failed
// comparison prints numbers instead of characters.
std::array<int, 3> Rgb(const wxImage& image, int column, int row)
{
    const unsigned char* p = PixelAt(image, column, row);
    return {p[0], p[1], p[2]};
}

TEST(WeighingArea, RasterOfAboutOneMillionPixelsOverTheWidenedPage)
{
    TDrawAreaWeight area;
    // The page is widened by 4 mm on each side to 108 x 58 mm. One pixel then measures sqrt(108000
    // * 58000) / 1000 = 79.145 µm, which gives 1365 x 733 pixels, or 1000545 in all.
    area.SetPageRect({{0, 0}, {100, 50}});
    const wxImage& image = area.GetImage();
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 1365);
    EXPECT_EQ(image.GetHeight(), 733);
    EXPECT_NEAR(area.GetDeviceScale(), 1.0 / std::sqrt(1000.0 / 108000 * 1000.0 / 58000), 1e-9);
    EXPECT_NEAR(area.GetDeviceScale(), 79.145, 0.001);
    EXPECT_EQ(area.GetPageCorner1().x, -4);
    EXPECT_EQ(area.GetPageCorner1().y, -4);
    EXPECT_EQ(area.GetPageCorner2().x, 104);
    EXPECT_EQ(area.GetPageCorner2().y, 54);
    // A fresh raster is filled with blue 255, which in this class stands for no material. That is
    // the reverse of the artist's image, where blue marks the body.
    EXPECT_EQ(Rgb(image, 0, 0), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Rgb(image, 1364, 732), (std::array<int, 3>{0, 0, 255}));
    // The panel's lower left corner lies 4 mm in from the raster's.
    const wxPoint corner = area.ToDevice({0, 0});
    // 4000 / 79.145 is 50.54 and rounds to 51 pixels. The device's y runs downwards, so the corner
    // lies at row 733 - 51 = 682.
    EXPECT_EQ(corner.x, std::lround(4000 / area.GetDeviceScale()));
    EXPECT_EQ(corner.y, 733 - std::lround(4000 / area.GetDeviceScale()));
}

TEST(WeighingArea, DepthLevelsAgainstTheThickness)
{
    struct Case {
        std::int32_t depth;
        int level;
    };
    // The level is depth * 255 / thickness with the fraction cut off: 1000 of 2000 gives 127.5 and
    // thus 127. Depths beyond the thickness stop at 255, and -1 stands for a cut right through.
    for (const Case& c : {Case{0, 0}, Case{1000, 127}, Case{2000, 255}, Case{3000, 255}, Case{-1, 255}}) {
        SCOPED_TRACE(c.depth);
        TDrawAreaWeight area;
        // The thickness has to be set before SetDepth, which turns the depth into a level and
        // refuses to do so for 1000 or the like without a positive thickness.
        area.thickness = 2000;
        area.SetPageRect({{0, 0}, {10, 10}});
        area.SetWeighSide(0);
        area.SetDepth(c.depth);
        FillPixels(area, 0, 0, 5, 5);
        EXPECT_EQ(Rgb(area.GetImage(), 2, 2)[0], c.level);
    }
}

TEST(WeighingArea, BlueIsOverwrittenRedAndGreenKeepTheDeeper)
{
    TDrawAreaWeight area;
    // With 2550 µm each level is worth 10 µm, so the depths 2000, 1000 and 300 appear as the exact
    // levels 200, 100 and 30.
    area.thickness = 2550;
    area.SetPageRect({{0, 0}, {10, 10}});
    // In this mode the paint goes to the blue channel and replaces what is there. Keeping the
    // larger value would leave the 255 of the empty raster, and the sheet would never gain
    // material.
    area.SetWeighMode(1);
    area.SetDepth(0);
    FillPixels(area, 0, 0, 20, 20);
    EXPECT_EQ(Rgb(area.GetImage(), 5, 5), (std::array<int, 3>{0, 0, 0})) << "the outline's level 0 overwrites";

    // Choosing a side is enough to leave the outline mode: the next fills go to red without
    // another call of SetWeighMode.
    area.SetWeighSide(0);
    area.SetDepth(2000);
    FillPixels(area, 0, 0, 10, 10);
    area.SetDepth(1000);
    FillPixels(area, 5, 5, 15, 15);
    EXPECT_EQ(Rgb(area.GetImage(), 7, 7), (std::array<int, 3>{200, 0, 0})) << "the deeper pocket stays";
    EXPECT_EQ(Rgb(area.GetImage(), 12, 12), (std::array<int, 3>{100, 0, 0}));

    // BeginWeigh moves on to the other side and returns its number, 1 after side 0 and then 0
    // again. The fill between the two calls lands in green, and the red 200 from before stays
    // beside it.
    EXPECT_EQ(area.BeginWeigh(), 1);
    area.SetWeighMode(0);
    area.SetDepth(300);
    FillPixels(area, 0, 0, 2, 2);
    EXPECT_EQ(Rgb(area.GetImage(), 1, 1), (std::array<int, 3>{200, 30, 0})) << "the back side paints green";
    EXPECT_EQ(area.BeginWeigh(), 0);
}

TEST(WeighingArea, MaterialVolumeCountsWhatTheDepthsLeave)
{
    // A 2 mm sheet over the whole raster, then the pixel values of the table.
    struct Case {
        std::int32_t front, back; // depths in µm, 0 for none
        double share;             // of a full-material pixel
    };
    // 1000 of 2000 µm is level 127 and leaves 128 of 255. Two pockets of 1600 µm are level 204
    // each. Their sum of 408 exceeds the full 255, and the share must stop at 0 instead of turning
    // negative.
    const Case cases[] = {{0, 0, 1.0}, {1000, 0, 128.0 / 255}, {-1, 0, 0.0}, {1600, 1600, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.front << "/" << c.back);
        TDrawAreaWeight area;
        area.thickness = 2000;
        area.SetPageRect({{0, 0}, {100, 50}});
        const wxImage& image = area.GetImage();
        area.SetWeighMode(1);
        area.SetDepth(0);
        // The sheet goes in first, as level 0 in blue. It overhangs the raster by a pixel on each
        // side, so no border pixel is left out and the exact pixel count below holds.
        FillPixels(area, -1, -1, image.GetWidth() + 1, image.GetHeight() + 1);
        for (std::int32_t side : {0, 1}) {
            const std::int32_t depth = side == 0 ? c.front : c.back;
            if (depth == 0)
                continue;
            area.SetWeighSide(side);
            area.SetDepth(depth);
            FillPixels(area, -1, -1, image.GetWidth() + 1, image.GetHeight() + 1);
        }
        const double pixels = double(image.GetWidth()) * image.GetHeight();
        // The device scale is in µm per pixel, so dividing by 10000 gives the pixel's edge in
        // centimetres. With the 0.2 cm of the sheet the volume comes out in cm³.
        const double squareCm = area.GetDeviceScale() / 10000.0;
        EXPECT_NEAR(area.GetMaterialVolume(), 0.2 * pixels * c.share * squareCm * squareCm, 1e-9);
    }
    // The untouched raster is blue: no material anywhere.
    TDrawAreaWeight blank;
    // The thickness is set here so that the zero comes from the blue raster and not from a missing
    // thickness.
    blank.thickness = 2000;
    blank.SetPageRect({{0, 0}, {100, 50}});
    EXPECT_EQ(blank.GetMaterialVolume(), 0.0);
}

TEST(WeighingArea, WithoutPageOrThicknessNothingIsWeighed)
{
    TDrawAreaWeight area;
    // A through cut needs no thickness, so -1 is accepted while it is still unset. The fill that
    // follows has no raster to paint on and must pass without effect.
    area.SetDepth(-1);
    FillPixels(area, 0, 0, 10, 10);
    EXPECT_FALSE(area.GetImage().IsOk());
    EXPECT_EQ(area.GetMaterialVolume(), 0.0);
    try {
        area.SetDepth(500);
        FAIL() << "no error";
    } catch (const Halvorn::ValueError& e) {
        EXPECT_NE(e.Message().find("not 0 micrometres"), std::string::npos) << e.Message();
    }
    area.thickness = -20;
    // A negative thickness is refused even for depth 0, whose level would not depend on the
    // thickness.
    EXPECT_THROW(area.SetDepth(0), Halvorn::ValueError);
}

// Polygons on a 10 x 10 image, in pixel coordinates of the artist (y up, so
// row = 10 - y): those beside the image paint nothing, one reaching into it
// is clipped. A polygon's first row takes no paint: its edges start there.
TEST(WeighingArtist, PolygonsAreClippedToTheImage)
{
    struct Case {
        double x1, y1, x2, y2;
        int painted;
    };
    // The fifth case covers columns 0-3 and rows 7-9 after clipping. Row 7 stays free, which
    // leaves 4 x 2 = 8 pixels. The sixth gives 3 x 3 = 9. The last starts far above the image, so
    // its unpainted row is outside and all 100 pixels are hit.
    const Case cases[] = {
        {-5, 20, 15, 30, 0}, {-5, -30, 15, -20, 0}, {-20, 0, -10, 10, 0},        {10, 0, 20, 10, 0},
        {-5, -5, 4, 3, 8},   {2, 2, 5, 6, 9},       {-100, -100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1);
        wxImage image(10, 10, true);
        {
            Halvorn::ArtistWeight artist(image);
            artist.Draw(Filled(Rectangle(c.x1, c.y1, c.x2, c.y2), 0x00FF0000u), {});
        }
        int painted = 0;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                painted += PixelAt(image, column, row)[2] == 255;
        EXPECT_EQ(painted, c.painted);
    }
}

// The 2000 of the drafter has to match the thickness passed to MeasureChannelInk in these tests,
// or levels and volumes would refer to different sheets.
struct PanelWeighing : PanelTest::ConfiguredPanel {
    Halvorn::Drafter2dWeight drafter{2000, Halvorn::DraftOptions::ForWeighing()};
};

TEST_F(PanelWeighing, ImageOfAboutOneMillionPixelsWhateverTheAspect)
{
    struct Case {
        std::int32_t width, height;
        int columns, rows;
    };
    // For an aspect of 3 to 1 the sides are sqrt(3000000) = 1732 and sqrt(1000000 / 3) = 577
    // pixels, again close to a million.
    for (const Case& c : {Case{100000, 100000, 1000, 1000}, Case{300000, 100000, 1732, 577}}) {
        SCOPED_TRACE(c.width);
        // Each case gets a panel of its own, while the drafter is used again, so one rendering
        // must not influence the next.
        panel = PanelTest::MakePanel();
        AddOutline(c.width, c.height);
        const WeighingImage weighing = panel->RenderForWeighing(drafter);
        EXPECT_EQ(weighing.image.GetWidth(), c.columns);
        EXPECT_EQ(weighing.image.GetHeight(), c.rows);
        EXPECT_DOUBLE_EQ(weighing.size.x, c.width / 1000.0);
        EXPECT_DOUBLE_EQ(weighing.size.y, c.height / 1000.0);
    }
}

TEST_F(PanelWeighing, ThroughHoleTakesItsAreaAndVolume)
{
    AddOutline(100000, 100000);
    const WeighingImage plain = panel->RenderForWeighing(drafter);
    const double volume = Halvorn::MeasureChannelInk(2000, plain.image, plain.size, 0, 1, 2);
    const double area = Halvorn::MeasureChannelArea(plain.image, plain.size, 0, 1, 2);
    EXPECT_NEAR(volume, 20000, 200) << "100 x 100 x 2 mm, edge pixels may stay unpainted";
    EXPECT_NEAR(area, 10000, 100);

    auto hole = std::make_unique<Hole>(panel);
    hole->SetDiameter(20000);
    hole->SetPosition({50000, 50000});
    hole->Update();
    panel->AppendElement(std::move(hole));
    const WeighingImage holed = panel->RenderForWeighing(drafter);
    const double holeArea = std::numbers::pi * 100;
    // Comparing two renderings of the same panel cancels the unpainted edge pixels of the outline.
    // Only the rim of the hole adds an error, so 3 mm² of tolerance suffice for 314 mm².
    EXPECT_NEAR(area - Halvorn::MeasureChannelArea(holed.image, holed.size, 0, 1, 2), holeArea, 3);
    EXPECT_NEAR(volume - Halvorn::MeasureChannelInk(2000, holed.image, holed.size, 0, 1, 2), 2 * holeArea, 6);
}

TEST_F(PanelWeighing, OutlineWithoutWidthIsNotDrawnAndWeighsNothing)
{
    AddOutline(0, 50000);
    try {
        panel->RenderForWeighing(drafter);
        FAIL() << "no error";
    } catch (const Halvorn::ValueError& e) {
        EXPECT_NE(e.Message().find("0.000000 x 50.000000 mm"), std::string::npos) << e.Message();
    }
    // The same outline that makes RenderForWeighing throw gives plain zeros here, so callers
    // asking for weight or area need not catch anything.
    const MaterialAreaAndWeight flat = panel->GetMaterialAreaAndWeight();
    EXPECT_EQ(flat.area, 0.0);
    EXPECT_EQ(flat.weight, 0);
}

TEST_F(PanelWeighing, PanelWithoutOutlineIsRefused)
{
    EXPECT_THROW(panel->RenderForWeighing(drafter), Halvorn::ValueError);
    EXPECT_THROW(panel->GetMaterialVolumeByDisplay(), Halvorn::ValueError);
}

// Both roads weigh the same panel: 100 x 50 x 2 mm, a through hole of 20 mm
// and a blind hole of 20 mm at half the thickness.
TEST_F(PanelWeighing, BothRoadsAgreeOnThePanelsMaterial)
{
    AddOutline(100000, 50000);
    // The display's volume is in cm³ and is multiplied by 1000 to be comparable with the artist's
    // mm³. Both are taken from the same state of the panel.
    const auto volumes = [&] {
        const WeighingImage weighing = panel->RenderForWeighing(drafter);
        return std::pair(panel->GetMaterialVolumeByDisplay() * 1000.0,
                         Halvorn::MeasureChannelVolume(drafter, weighing.image, weighing.size, 0, 1, 2));
    };
    const auto [plainDisplay, plainArtist] = volumes();
    EXPECT_NEAR(plainDisplay, 10000, 20) << "mm³";
    EXPECT_NEAR(plainArtist, 10000, 100);

    const auto addHole = [&](std::int32_t x, bool blind) {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetDiameter(20000);
        hole->SetBlindHole(blind, 1000);
        hole->SetPosition({x, 25000});
        hole->Update();
        panel->AppendElement(std::move(hole));
    };
    const double disc = std::numbers::pi * 100;
    addHole(25000, false);
    const auto [throughDisplay, throughArtist] = volumes();
    EXPECT_NEAR(plainDisplay - throughDisplay, 2 * disc, 8);
    EXPECT_NEAR(plainArtist - throughArtist, 2 * disc, 8);

    // Level 127 of 255 removes 127/255 of the thickness.
    addHole(75000, true);
    const auto [blindDisplay, blindArtist] = volumes();
    // The pocket's level is cut to 127, so 2 * 314.16 * 127 / 255 = 312.9 mm³ go missing, not the
    // 314.2 mm³ of an exact half.
    EXPECT_NEAR(throughDisplay - blindDisplay, 2 * disc * 127 / 255, 8);
    EXPECT_NEAR(throughArtist - blindArtist, 2 * disc * 127 / 255, 8);

    // A 45° chamfer of 1 mm round the front rim takes half a square
    // millimetre along the 300 mm of the rim, on both roads.
    Border* outline = panel->GetBorder();
    outline->GetBevel()->SetFrontShape(45);
    outline->GetBevel()->SetFrontDepth(1000);
    outline->Update();
    const auto [chamferDisplay, chamferArtist] = volumes();
    // At the four corners the chamfers meet and share material, so the exact loss is 150 - 4/3,
    // about 148.7 mm³. The tolerance covers this and the coarse steps of the levels.
    EXPECT_NEAR(blindDisplay - chamferDisplay, 150, 15);
    EXPECT_NEAR(blindArtist - chamferArtist, 150, 15);
}

// An element milled to a depth of its own.
struct Pocket : PanelTest::TestElement {
    using TestElement::TestElement;
    // Returns the public field below, so a test can change the depth after the element has been
    // handed to the panel, even to values no regular element would give.
    std::int32_t GetDepth() const override { return depth; }
    std::int32_t depth = 0;
};

TEST_F(PanelWeighing, WeightAndMaterialAreaOfThePanel)
{
    Border* outline = AddOutline(100000, 100000);
    outline->SetStoffValue(2700);
    // 100 x 100 x 2 mm of 2700 kg/m³: 54 g.
    const MaterialAreaAndWeight plain = panel->GetMaterialAreaAndWeight();
    // The weight is counted in hundredths of a gram: 20 cm³ at 2.7 g/cm³ are 54 g, hence 5400.
    EXPECT_NEAR(plain.weight, 5400, 54);
    EXPECT_NEAR(plain.area, 10000, 100);
    EXPECT_EQ(panel->GetWeight(), plain.weight);
    EXPECT_EQ(panel->GetMaterialArea(), plain.area);

    auto hole = std::make_unique<Hole>(panel);
    hole->SetDiameter(20000);
    hole->SetPosition({50000, 50000});
    hole->Update();
    panel->AppendElement(std::move(hole));
    const MaterialAreaAndWeight holed = panel->GetMaterialAreaAndWeight();
    EXPECT_NEAR(plain.area - holed.area, std::numbers::pi * 100, 3);
    // The hole takes 628.3 mm³, which is 1.696 g or about 170 hundredths. Dividing by 1e6 turns
    // mm³ times kg/m³ into grams.
    EXPECT_NEAR(plain.weight - holed.weight, std::numbers::pi * 100 * 2 * 2700 * 100 / 1e6, 2);
}

TEST_F(PanelWeighing, DepthsThatCannotBeWeighedAreRefused)
{
    Border* outline = AddOutline(50000, 50000);
    auto pocket = std::make_unique<Pocket>(panel);
    pocket->SetPosition({20000, 20000});
    // AppendElement takes the ownership and returns the element now in the panel. The cast is
    // valid because that element is the Pocket just passed in.
    Pocket* added = static_cast<Pocket*>(panel->AppendElement(std::move(pocket)));
    // -5 µm of 2000 truncates to level 0; -8 µm to -1.
    added->depth = -5;
    EXPECT_NO_THROW(panel->GetWeight());
    added->depth = -8;
    try {
        // The new depth takes effect without an Update, so the weight is computed afresh on each
        // call. -8 * 255 / 2000 is -1.02 and leaves -1 after truncation, the first level that is
        // refused.
        panel->GetWeight();
        FAIL() << "no error";
    } catch (const Halvorn::Bug& e) {
        EXPECT_EQ(e.Message(), "Drafter2dWeight: Found object with negative depth!");
    }
    // A panel without thickness gives no depth scale.
    added->depth = 100;
    // The depth was put back to a valid 100 first, otherwise the negative depth could raise its
    // own error before the thickness is looked at.
    outline->SetThickness(0);
    EXPECT_THROW(panel->GetMaterialArea(), Halvorn::ValueError);
}

} // namespace
