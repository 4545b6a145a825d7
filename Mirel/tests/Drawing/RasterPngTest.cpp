/*
 * Checks the PNG encoder by a round trip: four interleaved bytes per pixel go in, and wxImage
 * decodes the result for an exact comparison, which PNG's lossless storage allows.
 */
#include "Drawing/RasterPng.h"
#include "Support/Goof.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <gtest/gtest.h>

using namespace Halvorn;

TEST(RasterPngTest, PixelsAndAlphaSurviveThePng)
{
    // Two pixels in a row, one row below: red opaque, green half, blue clear.
    RenderedImage raster;
    raster.width = 2;
    raster.height = 2;
    raster.pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    const std::vector<std::uint8_t> png = RasterToPng(raster);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

    wxMemoryInputStream in(png.data(), png.size());
    wxImage image;
    // Loading works only if a PNG handler has been registered with wxImage beforehand.
    ASSERT_TRUE(image.LoadFile(in, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetHeight(), 2);
    // Pixels lie row by row: i = 2 is (0, 1), bytes 8 to 11.
    for (int i = 0; i < 4; ++i) {
        const int x = i % 2, y = i / 2;
        EXPECT_EQ(image.GetRed(x, y), raster.pixels[4 * i]) << i;
        EXPECT_EQ(image.GetGreen(x, y), raster.pixels[4 * i + 1]) << i;
        EXPECT_EQ(image.GetBlue(x, y), raster.pixels[4 * i + 2]) << i;
        EXPECT_EQ(image.GetAlpha(x, y), raster.pixels[4 * i + 3]) << i;
    }

    // Leaves 15 bytes where 2 x 2 x 4 = 16 are needed.
    raster.pixels.pop_back();
    EXPECT_THROW(RasterToPng(raster), Error);
}
