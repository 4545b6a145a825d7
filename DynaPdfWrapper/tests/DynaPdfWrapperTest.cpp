// Pages of a PDF file rendered into 32-bit rasters of a target area:
// sizes by resolution, placement and clip, anti-aliasing by the mode, the
// transparent raster of a page that cannot be rendered and the refusal of
// rasters too large to allocate.
#include "VectorPdfs.h"

#include "DynaPdfWrapper/DynaPdfWrapper.h"
#include "Geometry/DeformMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace Halvorn;

namespace {

using Pixel = std::array<int, 4>;

Pixel At(const BitmapTemplate<unsigned int>& raster, int column, int row)
{
    const unsigned int p = raster.pixels.at(static_cast<std::size_t>(row) * raster.size.x + column);
    return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF), int(p >> 24)};
}

const Pixel Red{255, 0, 0, 255};

Rect<double, 0u> R(double x0, double y0, double x1, double y1)
{
    return Rect<double, 0u>(Point<double, 0u>(x0, y0), Point<double, 0u>(x1, y1));
}

// 10 x 5 mm, transparent, a red square from (1, 1) to (4, 4).
DynaPdfWrapper SquarePage()
{
    const auto bytes = VectorTest::PagePdf(10, 5, {{1, 1, 3, 3, 1, 0, 0}});
    return DynaPdfWrapper(VectorTest::Shared(bytes), bytes.size());
}

} // namespace

TEST(DynaPdfWrapper, WholePageAtTenPixelsPerMillimetre)
{
    const DynaPdfWrapper wrapper = SquarePage();
    Rect<double, 0u> area = R(0, 0, 10, 5);
    const auto raster = wrapper.RenderToRasterBuffer(1, R(0, 0, 0, 0), Transformation(), area, true, 254);
    ASSERT_EQ(raster.size.x, 100);
    ASSERT_EQ(raster.size.y, 50);
    // The square's centre (2.5, 2.5) mm: column 25, row 25 from the top.
    EXPECT_EQ(At(raster, 25, 25), Red);
    EXPECT_EQ(At(raster, 0, 0)[3], 0);
    EXPECT_EQ(At(raster, 25, 5)[3], 0);  // above the square
    EXPECT_EQ(At(raster, 75, 25)[3], 0); // right of it
    EXPECT_EQ(At(raster, 12, 38), Red);  // near its lower-left corner
}

TEST(DynaPdfWrapper, RasterSizesAndTheArea)
{
    struct Case {
        Rect<double, 0u> area;
        std::int32_t dpi;
        std::int32_t width, height;
        Rect<double, 0u> after;
    };
    const Case cases[] = {
        {R(0, 0, 10, 5), 0, 10, 5, R(0, 0, 10, 5)},
        {R(0, 0, 10, 5), 254, 100, 50, R(0, 0, 10, 5)},
        {R(-5, 7, 5, 2), 254, 100, 50, R(0, 0, 10, 5)},
        // Thin areas are left as they are; the sheet keeps its own size.
        {R(2, 1, 2.4, 6), 254, 4, 50, R(2, 1, 2.4, 6)},
        {R(0, 0, 10, 5), -3, 10, 5, R(0, 0, 10, 5)},
    };
    const DynaPdfWrapper wrapper = SquarePage();
    for (const Case& c : cases) {
        Rect<double, 0u> area = c.area;
        const auto raster = wrapper.RenderToRasterBuffer(1, R(0, 0, 0, 0), Transformation(), area, true, c.dpi);
        EXPECT_EQ(raster.size.x, c.width) << c.dpi;
        EXPECT_EQ(raster.size.y, c.height) << c.dpi;
        EXPECT_EQ(raster.pixels.size(), std::size_t(c.width) * c.height);
        EXPECT_EQ(area.first.x, c.after.first.x);
        EXPECT_EQ(area.first.y, c.after.first.y);
        EXPECT_EQ(area.second.x, c.after.second.x);
        EXPECT_EQ(area.second.y, c.after.second.y);
    }
}

TEST(DynaPdfWrapper, PlacementAndClip)
{
    const DynaPdfWrapper wrapper = SquarePage();
    // Placed at (20, 30) into an area there: the same picture.
    Rect<double, 0u> moved = R(20, 30, 30, 35);
    const auto shifted =
        wrapper.RenderToRasterBuffer(1, R(0, 0, 0, 0), Transformation(Point<double, 0u>(20, 30)), moved, true, 254);
    EXPECT_EQ(At(shifted, 25, 25), Red);
    EXPECT_EQ(At(shifted, 75, 25)[3], 0);

    // Mirrored about x = 5: the square lies from 6 to 9 mm.
    Rect<double, 0u> area = R(0, 0, 10, 5);
    const Transformation mirror = Transformation::FromAffine(-1, 0, 0, 1, 10, 0);
    const auto mirrored = wrapper.RenderToRasterBuffer(1, R(0, 0, 0, 0), mirror, area, true, 254);
    EXPECT_EQ(At(mirrored, 75, 25), Red);
    EXPECT_EQ(At(mirrored, 25, 25)[3], 0);

    // Cut to the square, its lower-left corner at the origin: all red.
    Rect<double, 0u> square = R(0, 0, 3, 3);
    const auto cut = wrapper.RenderToRasterBuffer(1, R(4, 4, 1, 1), Transformation(), square, true, 254);
    ASSERT_EQ(cut.size.x, 30);
    for (const auto& [column, row] : {std::pair{1, 1}, {15, 15}, {28, 28}, {1, 28}})
        EXPECT_EQ(At(cut, column, row), Red) << column << " " << row;
}

TEST(DynaPdfWrapper, WithoutModeEdgesAreNotSmoothed)
{
    // A line half a pixel wide: smoothed it leaves partial alpha.
    const auto bytes = VectorTest::PagePdf(10, 5, {}, {{1, 2.53, 9, 2.53, 0.05}});
    const DynaPdfWrapper wrapper(VectorTest::Shared(bytes), bytes.size());
    const auto partial = [&](bool mode) {
        Rect<double, 0u> area = R(0, 0, 10, 5);
        const auto raster = wrapper.RenderToRasterBuffer(1, R(0, 0, 0, 0), Transformation(), area, mode, 254);
        int count = 0, drawn = 0;
        for (unsigned int p : raster.pixels) {
            count += (p >> 24) != 0 && (p >> 24) != 255;
            drawn += (p >> 24) != 0;
        }
        EXPECT_GT(drawn, 0) << mode;
        return count;
    };
    EXPECT_GT(partial(true), 0);
    EXPECT_EQ(partial(false), 0);
}

TEST(DynaPdfWrapper, PagesThatCannotBeRenderedLeaveTheRasterTransparent)
{
    const std::vector<std::uint8_t> junk = {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 'x', 'y'};
    const DynaPdfWrapper broken(VectorTest::Shared(junk), junk.size());
    const DynaPdfWrapper square = SquarePage();
    for (const auto& [wrapper, page] : {std::pair{&broken, 1}, {&square, 2}, {&square, 0}}) {
        Rect<double, 0u> area = R(0, 0, 10, 5);
        const auto raster = wrapper->RenderToRasterBuffer(page, R(0, 0, 0, 0), Transformation(), area, true, 254);
        ASSERT_EQ(raster.pixels.size(), 5000u) << page;
        EXPECT_EQ(std::count(raster.pixels.begin(), raster.pixels.end(), 0u), 5000) << page;
    }
    EXPECT_EQ(broken.GetPageSize(1, true).x, 0.0);
}

TEST(DynaPdfWrapper, RastersTooLargeAreRefusedBeforeTheAllocation)
{
    const DynaPdfWrapper wrapper = SquarePage();
    struct Case {
        double side;
        const char* text;
    };
    // 65536 x 65536 pixels would wrap to 0 in 32 bits.
    const Case cases[] = {{6553.6, "DynaPdfWrapper: raster image to buffer of size 4294967296"},
                          {100000.0, "DynaPdfWrapper: raster image to buffer of size 1000000000000"}};
    for (const Case& c : cases) {
        Rect<double, 0u> area = R(0, 0, c.side, c.side);
        try {
            wrapper.RenderToRasterBuffer(1, R(0, 0, 0, 0), Transformation(), area, true, 254);
            ADD_FAILURE() << c.side;
        } catch (const Error& error) {
            EXPECT_EQ(JoinTexts(error, "\n"), c.text);
        }
    }
}

TEST(DynaPdfWrapper, PageSize)
{
    const DynaPdfWrapper wrapper = SquarePage();
    for (const bool visible : {false, true}) {
        const Point<double, 0u> size = wrapper.GetPageSize(1, visible);
        EXPECT_NEAR(size.x, 10.0, 1e-3);
        EXPECT_NEAR(size.y, 5.0, 1e-3);
    }
    EXPECT_EQ(wrapper.GetPageSize(2, true).x, 0.0);
}
