// The paintings of the panel's sides: resolution, rasterising (printed PDF
// graphics too) and the crops of face textures.
#include "Model3D/TexturePainting.h"

#include "Drawing/PdfPageWriter.h"
#include "Panel/Model/ElementDecoration.h"

#include "PanelObjects.h"

#include <gtest/gtest.h>

#include <cstring>

#include <wx/init.h>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

// Keeps wxWidgets initialised while a test runs and holds the helpers the tests share. PaintPanel
// takes a painting through area, outline, print and Finalize, after which its raster can be read
// and cropped.
class TexturePaintingTest : public testing::Test {
protected:
    wxInitializer initializer_;

    // A 100 x 50 mm panel in grey with a red print over its upper half.
    void PaintPanel(Model3DPainting& painting, const Halvorn::Rect<double, 0u>& area)
    {
        // The outline goes in before the print, so that red lies over grey. The colours are ARGB:
        // 0xFF808080 is opaque grey of 128 per channel.
        MintingObject outline = Outline(100, 50, 2000);
        outline.drawInfo.decoration = std::vector<std::uint64_t>{0xFF808080u};
        painting.UpdateArea(area);
        painting.Put(outline, {});
        painting.Create(Print(0, 25, 100, 50, 0xFFFF0000u));
        painting.Finalize();
    }

    // 40 x 20 mm, transparent, a red square from (5, 5) to (15, 15).
    static Halvorn::PdfBuffers::PdfDocument SquarePage()
    {
        // Points per millimetre, as PDF measures in 1/72 inch: the page is 113.4 x 56.7 points.
        constexpr double K = 72.0 / 25.4;
        Halvorn::PdfPageWriter writer(40 * K, 20 * K);
        writer.SetExtGState(1.0, 1.0, false);
        // Red sits in the lowest byte here, the other way round from the colours of the
        // decorations.
        writer.SetFillColour(0xFF0000FFu);
        writer.MoveTo(Halvorn::Point<double, 0u>(5 * K, 5 * K));
        writer.LineTo(Halvorn::Point<double, 0u>(15 * K, 5 * K));
        writer.LineTo(Halvorn::Point<double, 0u>(15 * K, 15 * K));
        writer.LineTo(Halvorn::Point<double, 0u>(5 * K, 15 * K));
        writer.FillPath(false);
        const std::vector<std::uint8_t> bytes = writer.Finish();
        Halvorn::PdfBuffers::PdfDocument document;
        // The vector ends with this function, so its bytes are copied into an array that the
        // document keeps.
        document.data.reset(new std::uint8_t[bytes.size()]);
        std::memcpy(document.data.get(), bytes.data(), bytes.size());
        document.size = bytes.size();
        return document;
    }

    // Three bytes per pixel, red first, so the pixmap must be Image_Format_RGB. Row and column are
    // not checked: an empty crop has no pixel to point at.
    static const Standard_Byte* Pixel(const Image_PixMap& pixmap, std::size_t row, std::size_t column)
    {
        return pixmap.Row(row) + column * 3;
    }
};

} // namespace

TEST_F(TexturePaintingTest, ResolutionFollowsTheArea)
{
    struct Case {
        double w, h, r;
    };
    // The first three cases keep the raster near 1.67 million pixels: 18.2574 squared times 5000
    // mm², or 1.6667 squared times 600000 mm². By that rule 30 x 20 mm would get about 52.7 pixels
    // per millimetre, but 20 is the limit.
    for (const Case& c : {Case{100, 50, 18.2574}, Case{483, 177, 4.4153}, Case{1000, 600, 1.6667}, Case{30, 20, 20}})
        EXPECT_NEAR(TextureResolution(c.w, c.h), c.r, 1e-4) << c.w << " x " << c.h;
}

TEST_F(TexturePaintingTest, TheRasterCoversTheAreaWhicheverCornersAreGiven)
{
    for (const auto& area :
         {Halvorn::Rect<double, 0u>({0, 0}, {100, 50}), Halvorn::Rect<double, 0u>({100, 50}, {0, 0})}) {
        Model3DPainting painting;
        PaintPanel(painting, area);
        // 100 mm at 18.2574 pixels per millimetre are 1825.74, and 50 mm are 912.87, brought to
        // whole pixels.
        EXPECT_EQ(painting.GetRaster().GetWidth(), 1826);
        EXPECT_EQ(painting.GetRaster().GetHeight(), 913);
        EXPECT_FALSE(painting.IsDirty());
    }
}

TEST_F(TexturePaintingTest, CropsTakeTheBoxFromTheRasterTopRowFirst)
{
    Model3DPainting painting;
    PaintPanel(painting, {{0, 0}, {100, 50}});

    const auto whole = CropTexture(painting, {{0, 0}, {100, 50}});
    EXPECT_EQ(whole->Format(), Image_Format_RGB);
    EXPECT_EQ(whole->SizeX(), 1826u);
    EXPECT_EQ(whole->SizeY(), 913u);

    // The upper half is the red print, the lower half the grey panel.
    const auto upper = CropTexture(painting, {{10, 30}, {90, 45}});
    ASSERT_GT(upper->SizeY(), 0u);
    const Standard_Byte* red = Pixel(*upper, upper->SizeY() / 2, upper->SizeX() / 2);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 50);
    const auto lower = CropTexture(painting, {{10, 5}, {90, 20}});
    const Standard_Byte* grey = Pixel(*lower, lower->SizeY() / 2, lower->SizeX() / 2);
    EXPECT_NEAR(grey[0], 128, 3);
    EXPECT_NEAR(grey[1], 128, 3);
    // The whole crop's top row is red, its bottom row grey.
    EXPECT_GT(Pixel(*whole, 1, 900)[0], 200);
    EXPECT_NEAR(Pixel(*whole, whole->SizeY() - 2, 900)[0], 128, 3);

    // The box is cut to the painted area: 50 mm remain in both directions, 913 pixels, where 70 mm
    // would be 1278.
    const auto beyond = CropTexture(painting, {{-20, -20}, {50, 70}});
    EXPECT_EQ(beyond->SizeY(), 913u);
    EXPECT_EQ(beyond->SizeX(), 913u);
    // 0.01 mm is 0.18 of a pixel, which gives an empty pixmap, not a null one.
    EXPECT_EQ(CropTexture(painting, {{50, 0}, {50.01, 50}})->SizeX(), 0u);
}

TEST_F(TexturePaintingTest, NothingIsRasterisedWithoutAreaOrNewInput)
{
    Model3DPainting painting;
    EXPECT_EQ(CropTexture(painting, {{0, 0}, {10, 10}})->SizeX(), 0u);
    // An area without width gives no raster, yet Finalize still clears the dirty state.
    PaintPanel(painting, {{0, 0}, {0, 50}});
    EXPECT_FALSE(painting.GetRaster().IsOk());
    EXPECT_FALSE(painting.IsDirty());

    PaintPanel(painting, {{0, 0}, {100, 50}});
    // The same address after a second Finalize shows that the raster was kept.
    const unsigned char* pixels = painting.GetRaster().GetData();
    painting.Finalize();
    EXPECT_EQ(painting.GetRaster().GetData(), pixels);
}

// A printed PDF graphic is painted by the page rasteriser the painting's
// artist is made with: its red square at (30, 15) to (40, 25) on the grey
// panel, the rest of its page transparent.
TEST_F(TexturePaintingTest, PrintedGraphicsArePaintedWithTheirPages)
{
    MintingObject graphic = Print(25, 10, 65, 30, 0);
    DecorationGraphic decoration;
    // The shift by (25, 10) takes the page's square from (5, 5) to (30, 15), inside a print box of
    // the page's own 40 x 20 mm.
    decoration.image.emplace(SquarePage(), 1, Halvorn::Rect<double, 0u>(),
                             Halvorn::Transformation(Halvorn::Point<double, 0u>(25, 10)));
    graphic.drawInfo.decoration = decoration;
    MintingObject outline = Outline(100, 50, 2000);
    outline.drawInfo.decoration = std::vector<std::uint64_t>{0xFF808080u};
    Model3DPainting painting;
    painting.UpdateArea({{0, 0}, {100, 50}});
    painting.Put(outline, {});
    painting.Create(graphic);
    painting.Finalize();

    const auto square = CropTexture(painting, {{33, 18}, {37, 22}});
    ASSERT_GT(square->SizeY(), 0u);
    const Standard_Byte* red = Pixel(*square, square->SizeY() / 2, square->SizeX() / 2);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 60);
    EXPECT_LT(red[2], 60);
    // The middle of this crop, (55, 20), is on the page but outside the square, so the panel's
    // grey must show through.
    const auto clear = CropTexture(painting, {{53, 18}, {57, 22}});
    const Standard_Byte* grey = Pixel(*clear, clear->SizeY() / 2, clear->SizeX() / 2);
    EXPECT_NEAR(grey[0], 128, 3);
    EXPECT_NEAR(grey[2], 128, 3);
}
