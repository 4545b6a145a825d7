/*
 * Checks how millimetres at a resolution become pixel counts, and that RasterSizeOf refuses
 * rasters with too many pixels.
 */
#include "Drawing/RasterSize.h"

#include "Support/Goof.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace Halvorn;

TEST(RasterSize, MillimetresBecomeWholePixels)
{
    struct Case {
        double millimetres;
        std::int32_t dpi;
        std::uint64_t pixels;
    };
    // Pixels are millimetres * dpi / 25.4: 10 at 254 dpi give 100. Negative and NaN lengths give
    // 0, and huge ones stop at the largest 32-bit count.
    const Case cases[] = {
        {10.0, 254, 100},
        {0.05, 254, 1}, // half a pixel rounds away from zero
        {10.6, 0, 11},  // no resolution: the millimetres themselves
        {10.4, -3, 10},
        {-5.0, 254, 0},
        {std::nan(""), 254, 0},
        {1e12, 254, std::uint64_t(std::numeric_limits<std::int32_t>::max())},
        {std::numeric_limits<double>::infinity(), 72, std::uint64_t(std::numeric_limits<std::int32_t>::max())},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelsOf(c.millimetres, c.dpi), c.pixels) << c.millimetres << " at " << c.dpi;
}

TEST(RasterSize, RastersAboveTheLimitAreRefused)
{
    // 16384 x 16384 = 268,435,456 pixels is still allowed; one more column makes the 268,451,840
    // named in the message.
    const PixelSize largest = RasterSizeOf(16384, 16384, 0, "Test");
    EXPECT_EQ(largest.x, 16384);
    EXPECT_EQ(largest.y, 16384);
    try {
        RasterSizeOf(16385, 16384, 0, "Test");
        ADD_FAILURE() << "not refused";
    } catch (const Error& error) {
        EXPECT_EQ(JoinTexts(error, "\n"), "Test: raster image to buffer of size 268451840");
    }
    // Both sides at the largest count: the product stays in 64 bits.
    EXPECT_THROW(RasterSizeOf(1e12, 1e12, 254, "Test"), Error);
}
