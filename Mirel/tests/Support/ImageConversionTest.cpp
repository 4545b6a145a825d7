/*
 * Tests the slicing of pixel work over threads, the conversions between bitmaps and wxImage, and
 * the pixel operations on alpha, white and tint. Bitmap pixels are packed with red in the lowest
 * byte and alpha in the highest, while wxImage keeps colour and alpha in separate planes, so most
 * conversion checks compare single channels. Large bitmaps are converted in slices, and sizes on
 * both sides of the threshold are used to reach both paths. The edge tests draw small alpha planes
 * as text and compare the resulting masks.
 */
#include "Support/ImageConversion.h"
#include "Support/RasterThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace Halvorn;

namespace {

// Each argument must be below 256 or it spills into the next channel. Rgba(1, 2, 3, 255) gives
// 0xFF030201.
unsigned int Rgba(unsigned r, unsigned g, unsigned b, unsigned a)
{
    return r | (g << 8) | (b << 16) | (a << 24);
}

// A bitmap whose pixels all differ in their four bytes.
BitmapTemplate<unsigned int> Pattern(std::int32_t width, std::int32_t height)
{
    BitmapTemplate<unsigned int> bitmap(PixelSize{width, height}, 0u);
    // Different divisors and moduli let the channels run apart, so swapped channels or shifted
    // pixels show up. Pixel 1000 becomes 247, 142, 76, 184.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = Rgba(i % 251, (i / 7) % 253, (i / 13) % 255, (i * 3) % 256);
    return bitmap;
}

} // namespace

TEST(RasterThread, SlicesAboveTheThreshold)
{
    struct Case {
        std::size_t count;
        std::vector<std::size_t> sizes;
    };
    // Up to and including 100000 there is one range. Above that there are five, and the last takes
    // the remainder: 317 * 316 = 100172 gives 20034 each with 2 left over, so it ends with 20036.
    const Case cases[] = {
        {100000, {100000}},
        {100001, {20000, 20000, 20000, 20000, 20001}},
        {317 * 316, {20034, 20034, 20034, 20034, 20036}},
    };
    for (const Case& c : cases) {
        const auto ranges = RasterThread::SliceRanges(c.count);
        ASSERT_EQ(ranges.size(), c.sizes.size()) << c.count;
        // Follows the end of the previous range, which proves that the ranges join without gap or
        // overlap.
        std::size_t next = 0;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].first, next);
            EXPECT_EQ(ranges[i].second - ranges[i].first, c.sizes[i]) << c.count << " slice " << i;
            next = ranges[i].second;
        }
        EXPECT_EQ(next, c.count);
    }
}

TEST(RasterThread, SmallPassesStayOnTheCallingThreadLargeOnesGoToFive)
{
    const auto threadsOf = [](std::size_t count) {
        std::mutex lock;
        std::set<std::thread::id> ids;
        RasterThread::RunSliced(count, [&](std::size_t, std::size_t) {
            // The callback runs on several threads at once, and inserting into a set is not
            // thread-safe.
            std::lock_guard guard(lock);
            ids.insert(std::this_thread::get_id());
        });
        return ids;
    };
    EXPECT_EQ(threadsOf(100000), std::set<std::thread::id>{std::this_thread::get_id()});
    const auto large = threadsOf(100001);
    EXPECT_EQ(large.size(), 5u);
    // For a large pass the calling thread takes no slice itself.
    EXPECT_FALSE(large.count(std::this_thread::get_id()));
}

TEST(RasterThread, AFailingSliceIsRethrownAfterAllAreDone)
{
    std::atomic<int> finished{0};
    EXPECT_THROW(RasterThread::RunSliced(200000,
                                         [&](std::size_t begin, std::size_t) {
                                             // 200000 splits into five slices of 40000, so this is
                                             // the second one. The other four must still finish,
                                             // because the callback refers to local variables that
                                             // would be gone if RunSliced returned early.
                                             if (begin == 40000)
                                                 throw std::runtime_error("slice");
                                             ++finished;
                                         }),
                 std::runtime_error);
    EXPECT_EQ(finished.load(), 4);
}

TEST(RasterThread, AppendingBeyondTheReservedRoomIsRefused)
{
    std::vector<RasterThread::ThreadStruct> structs;
    // Nothing has been reserved, so adding an element would have to grow the vector. That is
    // refused with Bug; after reserve(1) the same call goes through.
    EXPECT_THROW(RasterThread::PushBackExecutedStruct(structs, [] {}), Bug);
    structs.reserve(1);
    RasterThread::PushBackExecutedStruct(structs, [] {});
    structs[0].future.get();
    // A std::thread that is destroyed while still joinable ends the program, so the join is needed
    // even after the result was fetched.
    structs[0].thread.join();
}

TEST(ImageConversion, BitmapToImageInEachBufferForm)
{
    // 316 x 316 is converted on the calling thread, 317 x 316 in slices.
    for (const std::int32_t width : {316, 317}) {
        const auto bitmap = Pattern(width, 316);
        const wxImage plain = TowxImage(bitmap);
        ASSERT_TRUE(plain.HasAlpha());
        // When buffers are passed, the image uses their memory directly, as the pointer checks
        // below show. They must therefore outlive the image and keep their size.
        std::vector<unsigned char> rgb, alpha;
        const wxImage both = TowxImage(bitmap, &rgb, &alpha);
        std::vector<unsigned char> rgbOnly;
        // With a colour buffer alone the result has no alpha, whereas passing no buffers at all
        // gives an image with alpha.
        const wxImage colourOnly = TowxImage(bitmap, &rgbOnly);
        EXPECT_FALSE(colourOnly.HasAlpha());
        ASSERT_EQ(rgb.size(), 3 * bitmap.pixels.size());
        EXPECT_EQ(both.GetData(), rgb.data());
        EXPECT_EQ(both.GetAlpha(), alpha.data());
        // First, inner and last pixel; at width 317 the last one lies in the slice that takes the
        // remainder. Index 12345 is x 21, y 39 at width 316, and x 299, y 38 at width 317.
        for (std::size_t i : {std::size_t(0), std::size_t(12345), bitmap.pixels.size() - 1}) {
            const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
            const unsigned int p = bitmap.pixels[i];
            for (const wxImage* image : {&plain, &both, &colourOnly}) {
                EXPECT_EQ(image->GetRed(x, y), p & 0xFF) << width << " " << i;
                EXPECT_EQ(image->GetGreen(x, y), (p >> 8) & 0xFF);
                EXPECT_EQ(image->GetBlue(x, y), (p >> 16) & 0xFF);
            }
            EXPECT_EQ(plain.GetAlpha(x, y), p >> 24);
            EXPECT_EQ(alpha[i], p >> 24);
        }
    }
}

TEST(ImageConversion, GreyBitmapsGiveTheLevelEverywhere)
{
    const BitmapTemplate<unsigned char> grey(PixelSize{2, 1}, std::vector<unsigned char>{7, 200});
    const wxImage image = TowxImage(grey);
    EXPECT_EQ(image.GetRed(1, 0), 200);
    EXPECT_EQ(image.GetBlue(1, 0), 200);
    // The level is used for alpha as well as for the colours, so the dark pixel is also nearly
    // transparent.
    EXPECT_EQ(image.GetAlpha(0, 0), 7);
}

TEST(ImageConversion, ImageBackToBitmap)
{
    const auto source = Pattern(5, 3);
    const wxImage image = TowxImage(source);
    BitmapTemplate<unsigned int> back(PixelSize{5, 3}, 0u);
    FromwxImage(image, back);
    EXPECT_EQ(back.pixels, source.pixels);

    // This image has no alpha plane, so its pixels arrive in the bitmap as fully opaque.
    wxImage opaque(2, 1, true);
    opaque.SetRGB(1, 0, 1, 2, 3);
    BitmapTemplate<unsigned int> two(PixelSize{2, 1}, 0u);
    CopyImageToBitmap(opaque, two);
    EXPECT_EQ(two.pixels[1], Rgba(1, 2, 3, 255));

    // The sizes must agree: a bitmap three pixels wide is refused for an image of two.
    BitmapTemplate<unsigned int> wrong(PixelSize{3, 1}, 0u);
    EXPECT_THROW(CopyImageToBitmap(opaque, wrong), Error);
}

TEST(ImageConversion, GreyOfAnImageRoundsHalvesUp)
{
    wxImage image(3, 1, true);
    image.SetRGB(0, 0, 1, 0, 0);       // 1/3 -> 0
    image.SetRGB(1, 0, 1, 1, 0);       // 2/3 -> 1
    image.SetRGB(2, 0, 255, 255, 254); // 254.67 -> 255
    // Filled with 99, which is none of the expected results, so an entry that was skipped would be
    // seen.
    std::vector<unsigned char> grey(3, 99);
    ImageToGrey(image, grey);
    EXPECT_EQ(grey, (std::vector<unsigned char>{0, 1, 255}));
}

TEST(ImageConversion, ResetPixelsAndClearToTransparent)
{
    wxImage cleared(2, 2, true);
    ClearToTransparent(cleared);
    ASSERT_TRUE(cleared.HasAlpha());
    EXPECT_FALSE(cleared.HasMask());
    EXPECT_EQ(cleared.GetAlpha(1, 1), 0);

    wxImage grey(2, 1, true);
    grey.SetRGB(1, 0, 9, 9, 9);
    // With false the alpha ends up opaque, although the image had no alpha plane before. With
    // true, further down, the existing alpha of 17 is kept.
    ResetImagePixels(grey, false, 40);
    EXPECT_EQ(grey.GetRed(1, 0), 40);
    EXPECT_EQ(grey.GetAlpha(1, 0), 255);

    wxImage kept(1, 1, true);
    kept.InitAlpha();
    kept.SetAlpha(0, 0, 17);
    ResetImagePixels(kept, true, 0);
    EXPECT_EQ(kept.GetAlpha(0, 0), 17);
}

TEST(ImageConversion, AlphaPlaneAsBitmap)
{
    wxImage image(2, 1, true);
    EXPECT_THROW(
        try { AlphaToBitmap(image); } catch (const Error& error) {
            EXPECT_EQ(JoinTexts(error, "\n"), "This image has no alpha!");
            throw;
        },
        Error);
    // InitAlpha makes an image without a mask opaque throughout, hence the 255 for the pixel that
    // is not set.
    image.InitAlpha();
    image.SetAlpha(1, 0, 33);
    const auto alpha = AlphaToBitmap(image);
    EXPECT_EQ(alpha.size.x, 2);
    EXPECT_EQ(alpha.pixels, (std::vector<unsigned char>{255, 33}));
    // An invalid image has no alpha either, but gives an empty bitmap instead of an error.
    EXPECT_TRUE(AlphaToBitmap(wxImage()).pixels.empty());
}

TEST(ImageConversion, WhiteRemoverRules)
{
    struct Case {
        unsigned int pixel;
        bool removeWhite;
        unsigned int expected;
    };
    // A pixel with alpha 0 becomes 0 whatever its colour and whatever the flag. Pure white is
    // cleared only if the flag is set, and then at partial alpha too; 255, 255, 254 already counts
    // as coloured.
    const Case cases[] = {
        {0x00FFFFFFu, false, 0u},
        {0x00102030u, false, 0u},
        {0xFFFFFFFFu, false, 0xFFFFFFFFu},
        {0xFFFFFFFFu, true, 0u},
        {Rgba(255, 255, 255, 128), false, Rgba(255, 255, 255, 128)},
        {Rgba(255, 255, 255, 128), true, 0u},
        {Rgba(255, 255, 254, 255), true, Rgba(255, 255, 254, 255)},
        {0xFF000000u, true, 0xFF000000u},
    };
    for (const Case& c : cases) {
        unsigned int pixel = c.pixel;
        // The object holds a begin and an end pointer and does its work when called; here the
        // range is a single pixel.
        whiteRemover{&pixel, &pixel + 1, c.removeWhite}();
        EXPECT_EQ(pixel, c.expected) << std::hex << c.pixel << " " << c.removeWhite;
    }
}

namespace {

// Alpha planes drawn as text: '.' transparent, 'o' opaque, 's' semi-transparent.
struct AlphaImage {
    std::int32_t width, height;
    std::vector<std::uint8_t> rgba;
    explicit AlphaImage(const std::vector<std::string>& rows)
        : width(static_cast<std::int32_t>(rows[0].size())), height(static_cast<std::int32_t>(rows.size()))
    {
        for (const std::string& row : rows)
            for (char c : row)
                rgba.insert(rgba.end(), {10, 20, 30, std::uint8_t(c == '.' ? 0 : c == 'o' ? 255 : 128)});
    }
};

} // namespace

TEST(ImageConversion, AlphaEdgesFallByOneAStepDownToBelowTheFloor)
{
    // One semi-transparent pixel touches transparency at the far left;
    // the rest of the row is semi-transparent too.
    const AlphaImage image({".ssssss"});
    std::vector<std::uint8_t> mask(7, 0);
    // The pixel beside the transparent one gets 255, and each step further gets one less. The
    // value 252 is still written, but being below the floor of 253 it is not passed on, so the
    // last two pixels stay 0.
    MarkAlphaEdges(image.rgba.data(), mask.data(), image.width, image.height, 253);
    EXPECT_EQ(mask, (std::vector<std::uint8_t>{0, 255, 254, 253, 252, 0, 0}));
}

TEST(ImageConversion, AlphaEdgesSpreadOverEightNeighbours)
{
    const AlphaImage image({"oo.oo", "oosoo", "oooso", "ooooo"});
    std::vector<std::uint8_t> mask(20, 0);
    MarkAlphaEdges(image.rgba.data(), mask.data(), image.width, image.height, 253);
    // This semi-transparent pixel lies directly below the transparent one. The opaque pixels
    // around it are not marked, which leaves 18 of the 20 entries at 0.
    EXPECT_EQ(mask[1 * 5 + 2], 255);
    EXPECT_EQ(mask[2 * 5 + 3], 254); // diagonal neighbour
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), 18);

    for (const char* fill : {"ooo", "..."}) {
        const AlphaImage flat({fill, fill});
        // Prefilled with 7 to show that the mask is left as it was when there is no edge. It is
        // not cleared either, so a caller has to zero it first.
        std::vector<std::uint8_t> none(6, 7);
        MarkAlphaEdges(flat.rgba.data(), none.data(), 3, 2, 250);
        EXPECT_EQ(none, std::vector<std::uint8_t>(6, 7)) << fill;
    }
}

TEST(ImageConversion, OpaqueEdgesMarkTheRingAndItsNeighbours)
{
    const AlphaImage image({".....", ".ooo.", ".ooo.", ".ooo.", "....."});
    std::vector<std::uint8_t> mask(25, 0);
    MarkOpaqueEdges(image.rgba.data(), mask.data(), 5, 5);
    // Opaque pixels that touch transparency get 3 and their neighbours on both sides get 1,
    // including the opaque centre. Ring pixels also border on each other, yet they keep the 3.
    const std::vector<std::uint8_t> expected = {
        1, 1, 1, 1, 1, //
        1, 3, 3, 3, 1, //
        1, 3, 1, 3, 1, //
        1, 3, 3, 3, 1, //
        1, 1, 1, 1, 1,
    };
    EXPECT_EQ(mask, expected);
}

TEST(ImageConversion, TintChannel)
{
    struct Case {
        double strength, weight;
        unsigned char excess, source, target;
        int expected;
    };
    // The results are rounded, not cut off: for a target of 100 the formula gives 5.88 + 85 =
    // 90.88, which becomes 91.
    const Case cases[] = {
        // Nothing of the source and no weight: 0.15 * c^2 / 255 + 0.85 c.
        {0.0, 0.0, 0, 0, 100, 91},
        {0.0, 0.0, 0, 0, 255, 255},
        // A full-strength black source takes all of the target away.
        {1.0, 0.0, 0, 0, 200, 0},
        // Full weight: the excess alone, 0.15 * 50 * 20 / 255 + 42.5 = 43.09.
        {1.0, 1.0, 50, 0, 20, 43},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TintChannel(c.strength, c.weight, c.excess, c.source, c.target), c.expected)
            << c.strength << " " << c.weight << " " << int(c.target);
}
