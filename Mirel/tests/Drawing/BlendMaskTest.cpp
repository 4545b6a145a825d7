/*
 * Runs mask operations on pictures drawn as text and reads the results back as text, so that a
 * case can be followed by eye. MaskOf builds on Picture and then restores the border pixels by
 * hand, and Rows translates each pixel through the mask's own class values. The later tests go
 * below that level and check pixel indices, neighbour flags and refused sizes for the region view
 * and the frame walk.
 */
#include "Drawing/BlendMask.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvorn;
using Halvorn::RasterManip::BlendMask;

namespace {

const unsigned char In = 128, Edge = 64, Out = 0;

// A mask drawn as rows of text: 'I' inside, 'B' border, '.' outside.
RasterImageTemplate<unsigned char> Picture(const std::vector<std::string>& rows)
{
    // Pixels go in row by row, so a pixel's index is y * width + x. The width is that of the first
    // row: there must be at least one row, and the others must be as long.
    std::vector<unsigned char> pixels;
    for (const std::string& row : rows)
        for (const char c : row)
            pixels.push_back(c == 'I' ? In : c == 'B' ? Edge : Out);
    return RasterImageTemplate<unsigned char>(BitmapTemplate<unsigned char>(
        PixelSize{std::int32_t(rows.front().size()), std::int32_t(rows.size())}, std::move(pixels)));
}

BlendMask MaskOf(const std::vector<std::string>& rows, bool withFrame = false)
{
    // The class values themselves pass the bit test: inside 128 and border
    // 64 have bits of 0xC0, outside 0 has none; border comes back as inside.
    BlendMask mask(Picture(rows), 0xC0, In, Out);
    for (std::size_t i = 0; i < mask.bitmap.pixels.size(); ++i)
        if (Picture(rows).bitmap.pixels[i] == Edge)
            mask.bitmap.pixels[i] = Edge;
    mask.border = Edge;
    mask.withFrame = withFrame;
    return mask;
}

std::vector<std::string> Rows(const BlendMask& mask)
{
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < mask.bitmap.Height(); ++y) {
        std::string row;
        for (std::int32_t x = 0; x < mask.bitmap.Width(); ++x) {
            const unsigned char v = mask.bitmap.pixels[std::size_t(y) * mask.bitmap.Width() + x];
            // The class values are compared in this order, so where border equals inside the pixel
            // reads 'I'. A '?' shows a value of no class.
            row += v == mask.inside ? 'I' : v == mask.border ? 'B' : v == mask.outside ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

struct BorderCase {
    const char* name;
    std::vector<std::string> before;
    // True marks inside pixels that touch an outside one; false marks the outside pixels that
    // touch an inside one.
    bool inner;
    bool withFrame;
    std::vector<std::string> after;
};

} // namespace

TEST(BlendMask, MarkBorder)
{
    // Diagonal neighbours count: in the first case (1, 1) turns into border because of the outside
    // pixel at (0, 2). Without the frame the first and last rows stay as they are, so (2, 0) is
    // not marked although (3, 1) is outside, while pixels in the first and last columns can be
    // marked. With the frame the top and bottom rows take part as well, and for inner marking the
    // image edge itself counts as outside.
    const std::vector<BorderCase> cases = {
        {"two outside pixels",
         {"IIIIII", "III.II", ".IIIII", "IIIIII", "IIIIII"},
         true,
         false,
         {"IIIIII", "BBB.BI", ".BBBBI", "BBIIII", "IIIIII"}},
        {"inner square without frame", {"....", ".II.", ".II.", "...."}, true, false, {"....", ".BB.", ".BB.", "...."}},
        {"the image edge counts as outside with the frame",
         {"IIII", "IIII", "IIII", "IIII"},
         true,
         true,
         {"BBBB", "BIIB", "BIIB", "BBBB"}},
        {"frame pixels next to outside ones", {"I.III", "IIIII", "IIIII"}, true, true, {"B.BBB", "BBBIB", "BBBBB"}},
        {"outer marking puts the border on the outside",
         {".....", ".....", "..I..", ".....", "....."},
         false,
         false,
         {".....", ".BBB.", ".BIB.", ".BBB.", "....."}},
        {"outer marking on the frame", {"...", ".I.", "..."}, false, true, {"BBB", "BIB", "BBB"}},
        {"a row ending inside does not mark the next row's first pixel",
         {"II..", "IIII", "IIII", "IIII"},
         true,
         false,
         {"II..", "IBBB", "IIII", "IIII"}},
        {"last column above an outside pixel",
         {"IIII", "IIII", "III.", "IIII"},
         true,
         false,
         {"IIII", "IIBB", "IIB.", "IIII"}},
        {"width two: only the frame", {"II", "..", "II"}, true, true, {"BB", "..", "BB"}},
    };
    for (const BorderCase& c : cases) {
        BlendMask mask = MaskOf(c.before, c.withFrame);
        mask.MarkBorder(c.inner);
        EXPECT_EQ(Rows(mask), c.after) << c.name;
    }
}

TEST(BlendMask, UnattainableBorderIsABug)
{
    // Inner marking with border = inside is nothing to do.
    BlendMask same(Picture({"...", ".I.", "..."}), 0xC0, In, Out);
    same.MarkBorder(true);
    EXPECT_EQ(Rows(same), (std::vector<std::string>{"...", ".I.", "..."}));
    // Outer marking with border = inside cannot be told apart.
    EXPECT_THROW(
        try { same.MarkBorder(false); } catch (const Bug& e) {
            EXPECT_EQ(e.Message(), "Blendmask: tried to colorize border in unattainable way.");
            throw;
        },
        Bug);
    // The refusal comes before any pixel is changed.
    EXPECT_EQ(Rows(same), (std::vector<std::string>{"...", ".I.", "..."}));
    // The marking constructor lets the error out.
    EXPECT_THROW(BlendMask(Picture({"I."}), 0xC0, In, Out, Out, true, false), Bug);
    const BlendMask marked(Picture({"....", ".II.", ".II.", "...."}), 0xC0, In, Out, Edge, true, false);
    EXPECT_EQ(Rows(marked), (std::vector<std::string>{"....", ".BB.", ".BB.", "...."}));
}

TEST(BlendMask, InflateMovesTheRing)
{
    struct Case {
        std::int32_t steps;
        std::vector<std::string> before, after;
    };
    // Positive steps move the ring outward and negative ones inward. With -1 the old ring becomes
    // outside and the inside centre becomes the ring. With 2 a lone border pixel grows to a 5 x 5
    // block whose outer ring is border and whose 3 x 3 core is inside.
    const std::vector<Case> cases = {
        {0, {".....", ".BBB.", ".BIB.", ".BBB.", "....."}, {".....", ".BBB.", ".BIB.", ".BBB.", "....."}},
        {-1, {".....", ".BBB.", ".BIB.", ".BBB.", "....."}, {".....", ".....", "..B..", ".....", "....."}},
        {2,
         {".......", ".......", ".......", "...B...", ".......", ".......", "......."},
         {".......", ".BBBBB.", ".BIIIB.", ".BIIIB.", ".BIIIB.", ".BBBBB.", "......."}},
        // A ring on the frame grows over the edge pixels as well.
        {1, {"B...", "....", "...."}, {"IB..", "BB..", "...."}},
    };
    for (const Case& c : cases) {
        BlendMask mask = MaskOf(c.before);
        mask.Inflate(c.steps);
        EXPECT_EQ(Rows(mask), c.after) << c.steps;
        // Rows reads through these values, so a mask with inside and outside swapped in both
        // values and pixels would still draw the same picture; only these checks would notice.
        EXPECT_EQ(mask.inside, In);
        EXPECT_EQ(mask.outside, Out);
    }
}

TEST(BlendMask, FromColourPixelsByAlpha)
{
    // Only the alpha bits are tested: full white with alpha 0 is outside, black with alpha 1 is
    // already inside.
    const RasterImageTemplate<unsigned int> colours(BitmapTemplate<unsigned int>(
        PixelSize{3, 1}, std::vector<unsigned int>{0x00FFFFFFu, 0x01000000u, 0xFF000000u}));
    const BlendMask mask(colours, 0xFF000000u, In, Out);
    EXPECT_EQ(mask.bitmap.pixels, (std::vector<unsigned char>{Out, In, In}));
}

TEST(BlendMask, ColorizeChoosesTheColourByClass)
{
    // Black ink at full coverage over white stays black, and so it does
    // over red; grey over white stays grey but over red turns dark red. A
    // border pixel is printed over the inside colour.
    const unsigned int grey = PixelOf({128, 128, 128, 255});
    RasterImageTemplate<unsigned int> image(BitmapTemplate<unsigned int>(PixelSize{3, 1}, grey));
    const BlendMask mask = MaskOf({"IB."});
    Colorize(image, mask, {255, 255, 255, 255}, {255, 0, 0, 255}, 1.0, false);
    EXPECT_EQ(image.bitmap.pixels[0], PixelOf(BlendPrintColor({128, 128, 128, 255}, {255, 255, 255, 255}, 255, false)));
    EXPECT_EQ(image.bitmap.pixels[1], image.bitmap.pixels[0]);
    EXPECT_EQ(image.bitmap.pixels[2], PixelOf(BlendPrintColor({128, 128, 128, 255}, {255, 0, 0, 255}, 255, false)));
    EXPECT_NE(image.bitmap.pixels[0], image.bitmap.pixels[2]);
}

TEST(BlendMask, MasksAndSnapshotsOfAnotherSizeAreRefused)
{
    // A mask as many pixels as the image but another width, a larger and a
    // smaller one.
    const unsigned int grey = PixelOf({128, 128, 128, 255});
    // The 4 x 1 mask has the same 4 pixels as the 2 x 2 image, so comparing pixel counts alone
    // would let it through.
    for (const std::vector<std::string>& rows :
         {std::vector<std::string>{"II.."}, std::vector<std::string>{"I..", "I..", "I.."},
          std::vector<std::string>{"I"}}) {
        RasterImageTemplate<unsigned int> image(BitmapTemplate<unsigned int>(PixelSize{2, 2}, grey));
        EXPECT_THROW(Colorize(image, MaskOf(rows), {255, 255, 255, 255}, {255, 0, 0, 255}, 1.0, false), Error)
            << rows.size();
        EXPECT_EQ(image.bitmap.pixels, std::vector<unsigned int>(4, grey)) << rows.size();
    }
    // The frame of a larger snapshot reaches past the mask.
    BlendMask mask = MaskOf({"B.", ".."});
    EXPECT_THROW(mask.InflateEdges(MaskOf({"....", "....", "...B"})), Bug);
    const RasterImageTemplate<unsigned char> source = Picture({"III", "III"});
    RasterImageTemplate<unsigned char> destination = Picture({"III"});
    EXPECT_THROW(RasterManip::WalkFrame(source, destination, In, [](std::size_t, std::size_t, std::uint32_t) {}), Bug);
}

TEST(NarrowPixelView, WalksTheRegionRowByRow)
{
    const BitmapTemplate<unsigned char> image(PixelSize{5, 4}, 0);
    std::vector<std::size_t> seen;
    // Corners in either order.
    for (const std::size_t p : NarrowPixelView(image, PixelSize{4, 3}, PixelSize{1, 1}))
        seen.push_back(p);
    // The upper corner is exclusive: (1, 1) to (4, 3) covers columns 1 to 3 of rows 1 and 2, and
    // in an image 5 wide (1, 1) is index 5 + 1 = 6.
    EXPECT_EQ(seen, (std::vector<std::size_t>{6, 7, 8, 11, 12, 13}));
    const NarrowPixelView empty(image, PixelSize{2, 2}, PixelSize{2, 4});
    EXPECT_TRUE(empty.begin() == empty.end());
}

TEST(NarrowPixelView, RegionsOutsideTheImageAndOverrun)
{
    const BitmapTemplate<unsigned char> image(PixelSize{5, 4}, 0);
    // One row too many, one column too many, and a negative corner; the constructor refuses them
    // before any iteration.
    for (const auto& [first, second] :
         std::vector<std::pair<PixelSize, PixelSize>>{{{0, 0}, {5, 5}}, {{0, 0}, {6, 1}}, {{-1, 0}, {2, 2}}}) {
        EXPECT_THROW(
            try { NarrowPixelView(image, first, second); } catch (const Error& e) {
                EXPECT_EQ(e.Message(), "RegionIter: Region not included in RasterImage");
                throw;
            },
            Error);
    }
    const NarrowPixelView whole(image, PixelSize{0, 0}, PixelSize{5, 4});
    RegionIter end = whole.end();
    EXPECT_THROW(
        try { ++end; } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Tried to iterate NarrowPixelView after valid region.");
            throw;
        },
        std::out_of_range);
}

TEST(FrameWalk, VisitsEachFramePixelOnceWithItsNeighbours)
{
    struct Visit {
        std::size_t position;
        std::uint32_t flags;
        bool operator==(const Visit&) const = default;
    };
    const auto walk = [](std::int32_t w, std::int32_t h) {
        RasterImageTemplate<unsigned char> image(BitmapTemplate<unsigned char>(PixelSize{w, h}, 1));
        std::vector<Visit> visits;
        RasterManip::WalkFrame(image, image, 1, [&](std::size_t s, std::size_t d, std::uint32_t flags) {
            EXPECT_EQ(s, d);
            visits.push_back({s, flags});
        });
        return visits;
    };
    // The flags name the sides with a neighbour: 1 above, 2 left, 4 below, 8 right. The top left
    // corner of 3 x 3 has one to the right and one below, 8 + 4 = 12. Index 4, the centre, is not
    // visited, and in an image one pixel wide each pixel comes once, though it is on both the left
    // and the right edge.
    EXPECT_EQ(walk(3, 3), (std::vector<Visit>{{0, 12}, {1, 14}, {2, 6}, {3, 13}, {5, 7}, {6, 9}, {7, 11}, {8, 3}}));
    EXPECT_EQ(walk(1, 3), (std::vector<Visit>{{0, 4}, {1, 5}, {2, 1}}));
    EXPECT_EQ(walk(2, 1), (std::vector<Visit>{{0, 8}, {1, 2}}));
    // Only pixels of the value are visited.
    RasterImageTemplate<unsigned char> image(
        BitmapTemplate<unsigned char>(PixelSize{2, 2}, std::vector<unsigned char>{1, 0, 0, 1}));
    int count = 0;
    RasterManip::WalkFrame(image, image, 1, [&](std::size_t, std::size_t, std::uint32_t) { ++count; });
    // All four pixels of a 2 x 2 image are frame, but only two hold the value 1.
    EXPECT_EQ(count, 2);
}
