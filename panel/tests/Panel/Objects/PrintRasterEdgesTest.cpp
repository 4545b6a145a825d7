// The edge processing of print rasters on small hand-made masks and images.
#include "Panel/Objects/PrintRasterEdges.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Four bytes a pixel, row after row without padding, which is the layout the raster functions take
// through a bare pointer. Pixel (1, 1) of an image 3 wide starts at byte (1 * 3 + 1) * 4 = 16.
// Coordinates are not checked and must lie inside the image.
struct Image {
    Image(std::int32_t w, std::int32_t h, Rgba fill) : width(w), height(h), bytes(static_cast<std::size_t>(w * h) * 4)
    {
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t x = 0; x < w; ++x)
                Set(x, y, fill);
    }
    void Set(std::int32_t x, std::int32_t y, Rgba value)
    {
        std::copy(value.begin(), value.end(), bytes.begin() + (y * width + x) * 4);
    }
    Rgba At(std::int32_t x, std::int32_t y) const
    {
        Rgba value;
        std::copy_n(bytes.begin() + (y * width + x) * 4, 4, value.begin());
        return value;
    }
    std::int32_t width;
    std::int32_t height;
    std::vector<std::uint8_t> bytes;
};

TEST(PrintRasterEdges, SemiTransparentWhiteTakesItsInkedNeighbourhood)
{
    Image image(3, 3, {0, 0, 0, 255});
    image.Set(1, 1, {255, 255, 255, 0});
    // Both sums are divided by the eight inked pixels: 255 / 8 gives 31, rounded down, and 2040 /
    // 8 gives the coverage 255.
    FillSemiTransparentWhite(image.bytes.data(), 3, 3);
    // Colour sums 255 (the pixel itself), coverage 2040, eight inked pixels.
    EXPECT_EQ(image.At(1, 1), (Rgba{31, 31, 31, 255}));
    // A pixel that is not white stays as it was.
    EXPECT_EQ(image.At(0, 0), (Rgba{0, 0, 0, 255}));

    // Near-white surroundings give white with their coverage.
    Image pale(3, 3, {255, 255, 255, 200});
    // Here the pixel counts itself: (8 * 200 + 10) / 9 = 178, rounded down.
    pale.Set(1, 1, {255, 255, 255, 10});
    FillSemiTransparentWhite(pale.bytes.data(), 3, 3);
    EXPECT_EQ(pale.At(1, 1), (Rgba{255, 255, 255, (8 * 200 + 10) / 9}));
}

TEST(PrintRasterEdges, NeighboursOutsideTheImageCount)
{
    const std::uint8_t one[1] = {0};
    // All eight neighbours of a single pixel lie outside, and each counts as above the threshold.
    EXPECT_EQ(CountNeighboursAbove(one, 0, 0, 0, 1, 1), 8);
    const std::uint8_t grid[9] = {0, 9, 0, 9, 0, 0, 0, 0, 0};
    // The corner (0, 0) has five neighbours outside, and the two nines to its right and below
    // exceed the threshold 5. From the centre nothing lies outside and only the nines count.
    EXPECT_EQ(CountNeighboursAbove(grid, 5, 0, 0, 3, 3), 5 + 2);
    EXPECT_EQ(CountNeighboursAbove(grid, 5, 1, 1, 3, 3), 2);

    // Start values no step can give, so an answer that was never written would show.
    std::int32_t x = -1;
    std::int32_t y = -1;
    const std::uint8_t steps[9] = {0, 7, 0, 7, 5, 0, 0, 3, 0};
    StepToBrightestNeighbour(steps, 1, 1, 3, 3, x, y);
    EXPECT_EQ(x, 0); // left before above on a tie
    EXPECT_EQ(y, 1);
    // The left neighbour holds 3 and the one above 0. The 5 on the diagonal is brighter but not
    // considered, as only the four sides are.
    StepToBrightestNeighbour(steps, 2, 2, 3, 3, x, y); // a corner: only two neighbours
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

TEST(PrintRasterEdges, BleedRays)
{
    // Outward, the ray runs from a through b and t further: 4 and 2 end at x = 6. Inward, it runs
    // from b back towards a for t steps, but at least to a itself: t = 5 ends at x = -1, t = 2
    // still at a. With t = 0 outward, the end point is b once more, so b is listed twice.
    const struct {
        PixelPoint a;
        PixelPoint b;
        double t;
        bool outward;
        PixelPoints ray;
    } cases[] = {
        {{0, 0}, {4, 0}, 2, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        {{0, 0}, {4, 0}, 5, false, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {-1, 0}}},
        // Inward without reaching past the start: b and a only.
        {{0, 0}, {0, 4}, 2, false, {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}},
        {{0, 0}, {3, 3}, 0, true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {3, 3}}},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that the call replaces the old content.
        PixelPoints ray{{9, 9}};
        MakeBleedRay(ray, c.a, c.b, c.t, c.outward);
        EXPECT_EQ(ray, c.ray) << c.b.x << "," << c.b.y << " t " << c.t;
    }
}

TEST(PrintRasterEdges, EdgeChains)
{
    // A square ring of edge pixels from (1, 1) to (4, 4) in a 6 x 6 mask.
    std::vector<std::uint8_t> ring(36, 0);
    // Draws the four sides together. The corners are set twice, which leaves 12 different pixels.
    for (std::int32_t i = 1; i <= 4; ++i)
        for (const auto& [x, y] : {std::pair{i, 1}, std::pair{i, 4}, std::pair{1, i}, std::pair{4, i}})
            ring[static_cast<std::size_t>(y * 6 + x)] = 128;
    PixelPoints chain{{7, 7}};
    TraceEdgePixels(ring.data(), 6, 6, chain);
    // The trace enters at the first pixel in reading order, goes down the left side, along the
    // bottom, up the right side and back along the top, naming each pixel once.
    const PixelPoints expected{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4},
                               {4, 4}, {4, 3}, {4, 2}, {4, 1}, {3, 1}, {2, 1}};
    EXPECT_EQ(chain, expected);
    // Tracing changes the mask: a visited pixel goes from 128 to 64, which keeps it from being
    // taken again. A second trace needs a new mask.
    for (std::uint8_t value : ring)
        EXPECT_TRUE(value == 0 || value == 64);

    // Below-left is never followed: (1, 1) below-left of (2, 0) starts a
    // chain of its own after the row above is done.
    std::vector<std::uint8_t> turn(10, 0);
    turn[2] = 128;     // (2, 0)
    turn[4] = 128;     // (4, 0)
    turn[5 + 1] = 128; // (1, 1)
    // The list still holds the ring and must be emptied first. Separate chains follow one another
    // in it without a mark between them.
    TraceEdgePixels(turn.data(), 5, 2, chain);
    EXPECT_EQ(chain, (PixelPoints{{2, 0}, {4, 0}, {1, 1}}));
}

TEST(PrintRasterEdges, BleedPixelCompositesOverWhite)
{
    // Source and target are the output pixels expected at (1, 0) and (0, 0) after the call. At
    // coverage 128, a colour value of 0 over white becomes 255 - 128 = 127 and 255 stays 255.
    // Without flags the coverage written is 0, the second flag writes the source's 128, and the
    // third leaves each output pixel its own, 4 and 8.
    const struct {
        std::uint8_t coverage;
        BleedCoverage flags;
        Rgba source;
        Rgba target;
    } cases[] = {
        {0, {}, {1, 2, 3, 4}, {5, 6, 7, 8}}, // no coverage: nothing
        {128, {}, {127, 255, 127, 0}, {127, 255, 127, 0}},
        {128, {false, true, false}, {127, 255, 127, 128}, {127, 255, 127, 128}},
        {128, {false, false, true}, {127, 255, 127, 4}, {127, 255, 127, 8}},
        {255, {true, false, false}, {255, 255, 255, 255}, {255, 255, 255, 255}}, // white keeps coverage
    };
    for (const auto& c : cases) {
        // Full coverage stands for the white case, any other value for green ink.
        const bool white = c.coverage == 255;
        std::vector<std::uint8_t> src{0,
                                      0,
                                      0,
                                      0,
                                      static_cast<std::uint8_t>(white ? 255 : 0),
                                      255,
                                      white ? std::uint8_t(255) : std::uint8_t(0),
                                      c.coverage};
        // Every byte differs, so a pixel left alone can be told from one that was written.
        std::vector<std::uint8_t> out{5, 6, 7, 8, 1, 2, 3, 4};
        BleedPixel({0, 0}, {1, 0}, out.data(), src.data(), 2, c.flags);
        EXPECT_EQ((Rgba{out[4], out[5], out[6], out[7]}), c.source) << int(c.coverage);
        EXPECT_EQ((Rgba{out[0], out[1], out[2], out[3]}), c.target) << int(c.coverage);
    }
}

TEST(PrintRasterEdges, InkIsCarriedAcrossAStraightEdge)
{
    // Red ink in columns 0 to 4, a vertical edge in column 5 from row 1 to
    // row 8, white beyond.
    const std::int32_t w = 12;
    const std::int32_t h = 10;
    Image src(w, h, {255, 255, 255, 0});
    Image out(w, h, {255, 255, 255, 0});
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(w * h), 0);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x <= 4; ++x) {
            src.Set(x, y, {255, 0, 0, 255});
            // The mask tells three kinds apart: 0 for empty, 1 for ink and 128 for the edge still
            // to be traced.
            mask[static_cast<std::size_t>(y * w + x)] = 1;
        }
    for (std::int32_t y = 1; y <= 8; ++y)
        mask[static_cast<std::size_t>(y * w + 5)] = 128;
    PixelPoints edges;
    TraceEdgePixels(mask.data(), w, h, edges);
    // The edge runs through rows 1 to 8, one pixel each. Checked first, because the bleeding works
    // on this list.
    ASSERT_EQ(edges.size(), 8u);
    BleedAcrossEdges(mask.data(), w, h, edges, 2.0, 1.0, out.bytes.data(), src.bytes.data(), BleedCoverage{});
    // The columns run from 4, one inside the edge, to 7, two beyond it. Without coverage flags
    // only the colour is carried and the coverage is 0. The rows 1 and 8, where the edge ends, are
    // not checked.
    for (std::int32_t y = 2; y <= 7; ++y)
        for (std::int32_t x = 4; x <= 7; ++x)
            EXPECT_EQ(out.At(x, y), (Rgba{255, 0, 0, 0})) << x << "," << y;
    EXPECT_EQ(out.At(8, 4), (Rgba{255, 255, 255, 0})); // beyond r1
}

} // namespace
