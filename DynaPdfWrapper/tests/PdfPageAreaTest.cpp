// Rendering pages of opened PDF documents: the orientation of the pixel
// rectangle, its errors, placed pages (turned, mirrored, cropped, scaled)
// and the small preview of page 1.
#include "TestPdfs.h"

#include "DynaPdfWrapper/PdfPageArea.h"
#include "DynaPdfWrapper/PdfPreview.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

using namespace Halvorn;

using RenderTest::PagePdf;

namespace {

// The red byte of the pixel at the column and row (from the top).
int Red(const PdfRasterPixels& raster, int column, int row)
{
    // Four bytes per pixel with red first, so the byte at offset 3 is the alpha the tests read
    // directly. Red alone is enough to tell black from white.
    return raster.pixels[(static_cast<std::size_t>(row) * raster.width + column) * 4];
}

// Scales the page to width x height pixels and returns all of it. Passing the page's size in
// millimetres gives one pixel per millimetre, which lets the tests use millimetres as columns and
// rows.
PdfRasterPixels Whole(const DynaPDFInstance& instance, std::int32_t page, int width, int height)
{
    return RenderPdfPageArea(instance, {width, height}, Rect<long, 0u>({0, 0}, {width, height}), page);
}

// A page of 40 × 20 mm, black in its upper-left quarter.
const std::vector<std::uint8_t> QuarterPage = PagePdf(40, 20, {RenderTest::Box{0, 10, 20, 10}});

} // namespace

TEST(PdfPageArea, RectangleCountsUpwardsAndFillsTheRaster)
{
    DynaPDFInstance instance;
    OpenPdfDocument(instance, RenderTest::Document(QuarterPage), true);
    ASSERT_EQ(instance.PageCount(), 1);
    // The black box covers 0 to 20 mm across and 10 to 20 mm upwards. In the raster, whose rows
    // count from the top, that is columns 0 to 19 and rows 0 to 9.
    const PdfRasterPixels whole = Whole(instance, 1, 40, 20);
    ASSERT_EQ(whole.width, 40);
    ASSERT_EQ(whole.height, 20);
    EXPECT_EQ(Red(whole, 5, 5), 0);
    EXPECT_EQ(Red(whole, 30, 15), 255);
    EXPECT_EQ(whole.pixels[(15 * 40 + 30) * 4 + 3], 255); // the white paint is opaque

    // The corners in either order; the upper-left and the lower-right
    // quarters alone.
    const PdfRasterPixels reversed = RenderPdfPageArea(instance, {40, 20}, Rect<long, 0u>({40, 20}, {0, 0}), 1);
    EXPECT_TRUE(std::equal(whole.pixels.get(), whole.pixels.get() + 40 * 20 * 4, reversed.pixels.get()));
    // The area's y counts upwards, so 10 to 20 is the upper half of the page although it is the
    // first half of the raster's rows.
    const PdfRasterPixels upperLeft = RenderPdfPageArea(instance, {40, 20}, Rect<long, 0u>({0, 10}, {20, 20}), 1);
    const PdfRasterPixels lowerRight = RenderPdfPageArea(instance, {40, 20}, Rect<long, 0u>({20, 0}, {40, 10}), 1);
    ASSERT_EQ(upperLeft.width, 20);
    ASSERT_EQ(upperLeft.height, 10);
    // The outermost pixels are left out, since smoothing may mix the colours where the quarters
    // meet.
    for (int row = 1; row < 9; ++row)
        for (int column = 1; column < 19; ++column) {
            EXPECT_EQ(Red(upperLeft, column, row), 0);
            EXPECT_EQ(Red(lowerRight, column, row), 255);
        }

    // Into a raster of the caller's: its pixels are the result.
    DynaPDFInstance::DynaPDFRasterizer raster(instance, {20, 10});
    const PdfRasterPixels into = RenderPdfPageArea(instance, {40, 20}, Rect<long, 0u>({0, 10}, {20, 20}), 1, &raster);
    EXPECT_EQ(into.pixels, raster.Pixels());
    EXPECT_EQ(Red(into, 5, 5), 0);
}

TEST(PdfPageArea, Errors)
{
    DynaPDFInstance instance;
    OpenPdfDocument(instance, RenderTest::Document(QuarterPage), true);
    // No document is ever opened in this one, so even page 1 has no size.
    DynaPDFInstance none;
    struct Case {
        const DynaPDFInstance* instance;
        Rect<long, 0u> area;
        std::int32_t page;
        const char* message;
    } const cases[] = {
        {&instance, Rect<long, 0u>({5, 0}, {5, 20}), 1,
         "The requested PDFRender Image would have a negative or zero size."},
        {&instance, Rect<long, 0u>({0, 3}, {40, 3}), 1,
         "The requested PDFRender Image would have a negative or zero size."},
        {&instance, Rect<long, 0u>({0, 0}, {40, 20}), 0, "Requested Page has zero size"},
        {&instance, Rect<long, 0u>({0, 0}, {40, 20}), 2, "Requested Page has zero size"},
        {&none, Rect<long, 0u>({0, 0}, {40, 20}), 1, "Requested Page has zero size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            RenderPdfPageArea(*c.instance, {40, 20}, c.area, c.page);
            ADD_FAILURE() << "no error";
        } catch (const Halvorn::Error& error) {
            EXPECT_EQ(error.Message(), wxString(c.message));
        }
    }
}

TEST(PdfPageArea, PlacedPagesAreTurnedMirroredAndCropped)
{
    PdfDocument document = RenderTest::Document(QuarterPage);
    ASSERT_NEAR(document.PageSize.x, 40.0, 1e-6);
    PdfPlacement mirrored;
    mirrored.Mirror = true;
    PdfPlacement turned;
    // The angle is in radians and turns counter-clockwise: the 40 x 20 page becomes 20 x 40, and
    // its upper left quarter ends up at the lower left, in columns 0 to 9 and rows 20 to 39.
    turned.Rotation = std::numbers::pi / 2;
    PdfPlacement cropped;
    // The crop is given in points, so 20 mm is divided by the millimetres per point. That leaves
    // 20 x 20 mm of white, which the scale of 2 enlarges to 40 x 40.
    cropped.CropLeft = 20 / MillimetresPerPoint;
    cropped.ScaleX = 2.0;
    cropped.ScaleY = 2.0;
    // The number is the page's position in the finished document, not in the file, which has just
    // one page. Position 2 is skipped on purpose: the document still gets four pages, and the
    // second is empty.
    document.SetPlacement(1, mirrored);
    document.SetPlacement(3, turned);
    document.SetPlacement(4, cropped);

    DynaPDFInstance instance;
    OpenPdfDocument(instance, document, true);
    ASSERT_EQ(instance.PageCount(), 4);
    struct Case {
        std::int32_t page;
        double width, height;
        // Columns and rows (1 pixel per millimetre) expected black, white
        // and clear.
        std::vector<std::pair<int, int>> black, white, clear;
    } const cases[] = {
        {1, 40, 20, {{35, 5}}, {{5, 5}, {5, 15}}, {}},           // the black quarter now upper right
        {2, 40, 20, {}, {}, {{5, 5}, {20, 10}, {35, 15}}},       // an empty page between
        {3, 20, 40, {{5, 30}}, {{15, 30}, {5, 5}, {15, 5}}, {}}, // turned left: black lower left
        {4, 40, 40, {}, {{5, 5}, {20, 20}, {35, 35}}, {}},       // the black quarter cropped away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const Point<double, 0u> size = GetPdfPageSize(instance, c.page);
        EXPECT_NEAR(size.x, c.width, 1e-3);
        EXPECT_NEAR(size.y, c.height, 1e-3);
        const PdfRasterPixels pixels = Whole(instance, c.page, static_cast<int>(c.width), static_cast<int>(c.height));
        for (const auto& [column, row] : c.black)
            EXPECT_EQ(Red(pixels, column, row), 0) << column << "," << row;
        for (const auto& [column, row] : c.white)
            EXPECT_NE(Red(pixels, column, row), 0) << column << "," << row;
        // Empty places are recognised by their alpha, because the red byte of a fully transparent
        // pixel could look the same as black.
        for (const auto& [column, row] : c.clear)
            EXPECT_EQ(pixels.pixels[(static_cast<std::size_t>(row) * pixels.width + column) * 4 + 3], 0)
                << column << "," << row;
    }

    // Without placing, the file's pages as they are.
    DynaPDFInstance unplaced;
    // With false the placements set above are ignored: one page instead of four, with the black
    // quarter back at the upper left.
    OpenPdfDocument(unplaced, document, false);
    EXPECT_EQ(unplaced.PageCount(), 1);
    EXPECT_EQ(Red(Whole(unplaced, 1, 40, 20), 5, 5), 0);

    // The placed document is also checked by outside programs. The PDF and its page images stay in
    // the output folder, where a person can look at them.
    const std::filesystem::path pdf = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "placed-pages.pdf";
    std::ofstream(pdf, std::ios::binary)
        .write(instance.GetBytes().data(), static_cast<std::streamsize>(instance.GetBytes().size()));
    EXPECT_EQ(std::system(("qpdf --check '" + pdf.string() + "' > /dev/null").c_str()), 0);
    const std::string png = (std::filesystem::path(PW_TEST_OUTPUT_DIR) / "placed-pages").string();
    EXPECT_EQ(std::system(("pdftoppm -png -r 36 '" + pdf.string() + "' '" + png + "'").c_str()), 0);
}

TEST(PdfPreview, SizeAndPaper)
{
    // The preview does not keep the page's proportions. 50 mm gives 41 pixels and 100 mm gives 83,
    // so 300 mm would give about 249, but the width stops at 200 while the height stays at 83.
    struct Case {
        std::vector<std::uint8_t> pdf;
        std::int32_t width, height;
        bool white;
    } const cases[] = {
        {PagePdf(300, 100, {}), 200, 83, true},
        {PagePdf(50, 50, {RenderTest::Box{20, 20, 10, 10}}), 41, 41, false},
    };
    for (const Case& c : cases) {
        DynaPDFInstance instance;
        OpenPdfDocument(instance, RenderTest::Document(c.pdf), true);
        std::int32_t width = -1;
        std::int32_t height = -1;
        // The second argument is the number of pages, not the page to draw. With 0, as below,
        // there is no picture and the sizes are set to 0, so the caller must test the pointer
        // before using it.
        const std::unique_ptr<std::uint8_t[]> rgb = RenderPdfPreview(instance, instance.PageCount(), width, height);
        ASSERT_TRUE(rgb);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // The preview has three bytes per pixel and no alpha, so an empty page must come out as
        // white paper, with every byte 255.
        EXPECT_EQ(std::all_of(rgb.get(), rgb.get() + width * height * 3, [](std::uint8_t b) { return b == 255; }),
                  c.white);
        EXPECT_FALSE(RenderPdfPreview(instance, 0, width, height));
        EXPECT_EQ(width, 0);
    }
    DynaPDFInstance none;
    // Starting at 1 shows that the failed call itself resets the size to 0, even though the count
    // passed claims a page.
    std::int32_t width = 1;
    std::int32_t height = 1;
    EXPECT_FALSE(RenderPdfPreview(none, 1, width, height));
    EXPECT_EQ(height, 0);
}
