/*
 * Exercises bitmaps of packed pixels, the raster images that wrap them with a mutex, and the
 * clearing of white pixels. The tests build a bitmap from a size and either a pixel vector or one
 * fill value, wrap it, run an operation in place and read bitmap.pixels back. Expected blends are
 * computed with BlendPrintColor, so Colorize is held to that function and to the coverage it uses,
 * not to literal colours.
 */
#include "Drawing/RasterImage.h"
#include "Drawing/WhitePixels.h"

#include <gtest/gtest.h>

using namespace Halvorn;

TEST(Bitmap, PixelsMustFitTheSize)
{
    // The inner handler checks the text and rethrows; without the rethrow EXPECT_THROW would see
    // no exception and fail. Five pixels are one short of 3 x 2.
    EXPECT_THROW(
        try {
            BitmapTemplate<unsigned int>(PixelSize{3, 2}, std::vector<unsigned int>(5));
        } catch (const Error& e) {
            EXPECT_EQ(JoinTexts(e, "\n"), "Halvornn:Bitmap received bad input data in constructor!");
            throw;
        },
        Error);
    const BitmapTemplate<unsigned int> fits(PixelSize{3, 2}, std::vector<unsigned int>(6, 1u));
    EXPECT_EQ(fits.Width(), 3);
    // The product is taken in 64 bits: 65536 x 65536 does not wrap to 0.
    EXPECT_THROW(BitmapTemplate<unsigned char>(PixelSize{65536, 65536}, std::vector<unsigned char>()), Error);
}

TEST(Bitmap, FilledWithoutAreaIsEmpty)
{
    for (const PixelSize size : {PixelSize{0, 4}, PixelSize{-3, 4}, PixelSize{4, -1}}) {
        const BitmapTemplate<unsigned char> empty(size, 9);
        // One side without extent zeroes both: 4 x -1 is stored as 0 x 0, so the positive side is
        // not kept.
        EXPECT_EQ(empty.size.x, 0);
        EXPECT_EQ(empty.size.y, 0);
        EXPECT_TRUE(empty.pixels.empty());
    }
    EXPECT_EQ(BitmapTemplate<unsigned char>(PixelSize{2, 3}, 9).pixels, std::vector<unsigned char>(6, 9));
}

TEST(RasterImage, CopiesAreDeepWithTheirOwnMutex)
{
    RasterImageTemplate<unsigned int> source(BitmapTemplate<unsigned int>(PixelSize{2, 1}, 5u));
    RasterImageTemplate<unsigned int> copy(source);
    copy.bitmap.pixels[0] = 7;
    EXPECT_EQ(source.bitmap.pixels[0], 5u);
    EXPECT_NE(&copy.Lock(), &source.Lock());
    std::lock_guard held(source.Lock());
    // Succeeds only because the copy has a mutex of its own, as the source's is held here. It
    // leaves the copy locked, hence the unlock before that mutex is destroyed.
    EXPECT_TRUE(copy.Lock().try_lock());
    copy.Lock().unlock();
}

TEST(RasterImage, CoverageRoundsHalvesAway)
{
    // Opacity is clamped to 0..1 and scaled by 255: 0.5 gives 127.5 and so 128, 0.3 gives 76.5 and
    // so 77.
    const std::pair<double, int> cases[] = {{0.0, 0}, {0.5, 128}, {1.0, 255}, {-0.2, 0}, {1.5, 255}, {0.3, 77}};
    for (const auto& [opacity, coverage] : cases)
        EXPECT_EQ(CoverageOf(opacity), coverage) << opacity;
}

TEST(RasterImage, ColorizeBlendsEveryPixelOverTheColour)
{
    const ByteColour black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{200, 30, 30, 255};
    RasterImageTemplate<unsigned int> image(BitmapTemplate<unsigned int>(
        PixelSize{3, 1}, std::vector<unsigned int>{PixelOf(black), PixelOf(red), PixelOf(black)}));
    image.Colorize(white, 0.5, false);
    const ByteColour expected = BlendPrintColor(black, white, 128, false);
    // Coverages 127 and 128 must give different colours, or the next check could not tell whether
    // 0.5 was rounded up.
    EXPECT_NE(expected, BlendPrintColor(black, white, 127, false));
    EXPECT_EQ(ColourOf(image.bitmap.pixels[0]), expected);
    EXPECT_EQ(image.bitmap.pixels[2], image.bitmap.pixels[0]);
    EXPECT_EQ(ColourOf(image.bitmap.pixels[1]), BlendPrintColor(red, white, 128, false));

    RasterImageTemplate<unsigned int> empty;
    empty.Colorize(white, 1.0, true);
    EXPECT_TRUE(empty.bitmap.pixels.empty());
}

TEST(RasterImage, ColorizeOverAColourImage)
{
    const ByteColour ink{0, 0, 200, 255}, yellow{250, 240, 10, 255}, white{255, 255, 255, 255};
    RasterImageTemplate<unsigned int> image(BitmapTemplate<unsigned int>(PixelSize{2, 1}, PixelOf(ink)));
    const RasterImageTemplate<unsigned int> under(
        BitmapTemplate<unsigned int>(PixelSize{2, 1}, std::vector<unsigned int>{PixelOf(yellow), PixelOf(white)}));
    image.Colorize(under, 1.0, false);
    EXPECT_EQ(ColourOf(image.bitmap.pixels[0]), BlendPrintColor(ink, yellow, 255, false));
    EXPECT_EQ(ColourOf(image.bitmap.pixels[1]), BlendPrintColor(ink, white, 255, false));
    // Larger, or as many pixels in another shape: the pixels would not lie
    // over their own.
    for (const PixelSize size : {PixelSize{3, 1}, PixelSize{1, 2}}) {
        RasterImageTemplate<unsigned int> other(BitmapTemplate<unsigned int>(size, PixelOf(ink)));
        EXPECT_THROW(other.Colorize(under, 1.0, false), Error) << size.x << " x " << size.y;
    }
}

TEST(WhitePixels, ClearingOnEitherSideOfTheThreshold)
{
    const unsigned int kept = 0xFF0000FFu, clear = 0x00FFFFFFu, white = 0xFFFFFFFFu, halfWhite = 0x80FFFFFFu;
    // 100,000 and 100,100 pixels must give the same results.
    for (const std::int32_t width : {1000, 1001}) {
        for (const bool removeWhite : {false, true}) {
            RasterImageTemplate<unsigned int> image(BitmapTemplate<unsigned int>(PixelSize{width, 100}, kept));
            auto& pixels = image.bitmap.pixels;
            pixels.front() = clear;
            pixels[pixels.size() / 2] = white;
            pixels[pixels.size() - 2] = halfWhite;
            pixels.back() = 0xFF000000u;
            RemoveWhitePixels(image, removeWhite);
            // Alpha is the top byte. A pixel with alpha 0 becomes 0 whatever the flag; opaque and
            // half-covered white do so only with removeWhite.
            EXPECT_EQ(pixels.front(), 0u);
            EXPECT_EQ(pixels[pixels.size() / 2], removeWhite ? 0u : white);
            EXPECT_EQ(pixels[pixels.size() - 2], removeWhite ? 0u : halfWhite);
            EXPECT_EQ(pixels.back(), 0xFF000000u);
            EXPECT_EQ(pixels[1], kept);
        }
    }
}

TEST(WhitePixels, AnImageWithoutSizeIsClearedOverAllItsPixels)
{
    RasterImageTemplate<unsigned int> image;
    // Set directly, past the constructor's check. The sides multiply to 1, yet all three pixels
    // must be visited, so their product cannot bound the loop.
    image.bitmap.size = PixelSize{-1, -1};
    image.bitmap.pixels = {0x00123456u, 0xFFFFFFFFu, 0xFF00FF00u};
    RemoveWhitePixels(image, true);
    EXPECT_EQ(image.bitmap.pixels, (std::vector<unsigned int>{0u, 0u, 0xFF00FF00u}));
}
