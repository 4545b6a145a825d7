/*
 * Checks the conversion of RGBA tile pixels into separate buffers of three colour bytes and one
 * alpha byte per pixel. The colour rules run on single pixels through Convert, while edge
 * protection is tried on two neighbours. A callback asked before each row can stop the work, and
 * the conversion then returns false.
 */
#include "Drawing/TilePixels.h"

#include <gtest/gtest.h>

#include <array>

using namespace Halvorn;

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// One pixel converted: red, green, blue and alpha out.
Rgba Convert(const Rgba& pixel, const TileColouring& colouring)
{
    // The starting values occur in no expected result, so an output left unwritten shows up as a
    // mismatch.
    std::uint8_t rgb[3] = {1, 2, 3}, alpha = 7;
    EXPECT_TRUE(ConvertTilePixels(pixel.data(), 1, 1, colouring, rgb, &alpha));
    return {rgb[0], rgb[1], rgb[2], alpha};
}

} // namespace

TEST(TilePixels, PixelRules)
{
    const TileColouring plain{};
    const TileColouring black{0x00000000u, false, false, 253};
    // Differs from black in one flag: a pixel of 254s is tinted to 17 either way, but its alpha
    // becomes 0 without the flag and stays 255 with it.
    const TileColouring blackKeepWhite{0x00000000u, true, false, 253};
    struct Case {
        Rgba in;
        TileColouring colouring;
        Rgba out;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, plain, {255, 255, 255, 255}},
        {{255, 255, 255, 0}, plain, {255, 255, 255, 0}},
        {{10, 20, 30, 0}, plain, {0, 0, 0, 0}},
        // Half covered black blended onto white in single precision and
        // truncated: (1 - 128 / 255) * 255 = 126.99..., opaque.
        {{0, 0, 0, 128}, plain, {126, 126, 126, 255}},
        // Black print colour tints as (20, 20, 20): opaque black stays black,
        // a clear pixel takes 0.15 * 20 * 20 / 255 + 0.85 * 20 = 17.2.
        {{0, 0, 0, 255}, black, {0, 0, 0, 255}},
        {{0, 0, 0, 0}, black, {17, 17, 17, 0}},
        {{254, 254, 254, 255}, black, {17, 17, 17, 0}},
        {{254, 254, 254, 255}, blackKeepWhite, {17, 17, 17, 255}},
    };
    for (const Case& c : cases) {
        const Rgba out = Convert(c.in, c.colouring);
        // The casts make the bytes print as numbers rather than characters.
        EXPECT_EQ(out, c.out) << int(c.in[0]) << "," << int(c.in[1]) << "," << int(c.in[2]) << "," << int(c.in[3])
                              << " on " << std::hex << c.colouring.printColor;
    }
}

TEST(TilePixels, EdgesKeepTheirColourAndAlpha)
{
    // A half-covered red pixel beside a clear one.
    const std::uint8_t rgba[8] = {0, 0, 0, 0, 200, 0, 0, 128};
    std::uint8_t rgb[6], alpha[2];
    TileColouring colouring;
    colouring.protectEdges = true;
    ASSERT_TRUE(ConvertTilePixels(rgba, 2, 1, colouring, rgb, alpha));
    EXPECT_EQ(rgb[3], 200);
    EXPECT_EQ(alpha[1], 128);
    // Without protection the half-covered pixel is made opaque, as in the plain rule above.
    colouring.protectEdges = false;
    ASSERT_TRUE(ConvertTilePixels(rgba, 2, 1, colouring, rgb, alpha));
    EXPECT_EQ(alpha[1], 255);
}

TEST(TilePixels, StopsBeforeARowWhenAskedTo)
{
    const std::uint8_t rgba[16] = {};
    std::uint8_t rgb[12], alpha[4];
    int rows = 0;
    // True means go on: the first call compares 0 < 1, the second 1 < 1 and stops before the
    // second row, leaving rows at 2.
    EXPECT_FALSE(ConvertTilePixels(rgba, 2, 2, TileColouring{}, rgb, alpha, [&] { return rows++ < 1; }));
    EXPECT_EQ(rows, 2);
}
