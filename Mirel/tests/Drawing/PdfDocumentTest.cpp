// PDF documents in memory: placements and their placed sizes, hashes that
// ignore the sign of zero, the transparency check, opening a placed page for
// a key, and loading broken or cut-short files.
#include "Drawing/DynaPDFDocPrintable.h"
#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"

#include "DrawingTestSupport.h"
#include "Support/Goof.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Halvorn;
using DrawingTest::P;
using Bytes = std::vector<std::uint8_t>;

// Cairo may hand over the file in several pieces, so each is added at the end of the vector that
// the closure points to.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A page of width × height millimetres with a square filled at the opacity.
Bytes SquarePdf(double width, double height, double opacity)
{
    // Cairo measures PDF surfaces in points, 72 to the inch of 25.4 mm; a width of 40 mm becomes
    // about 113.39 points.
    const double k = 72.0 / 25.4;
    Bytes bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&Append, &bytes, width * k, height * k);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgba(context, 0.2, 0.4, 0.8, opacity);
    cairo_rectangle(context, 5 * k, 5 * k, 10 * k, 10 * k);
    cairo_fill(context);
    cairo_select_font_face(context, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The text makes the page use a font as well as a filled shape. It is drawn with the same
    // colour and opacity as the square.
    cairo_move_to(context, 2 * k, 2 * k);
    cairo_show_text(context, "Platewright");
    cairo_show_page(context);
    cairo_destroy(context);
    // Finishing the surface writes the rest of the file through the callback. It has to happen
    // while the local vector is still in place, before the bytes are returned.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

PdfDocument Load(const Bytes& bytes)
{
    return PdfDocument::Load(MakePdfBuffer(bytes), bytes.size());
}

// Writes the file into the test output and checks it with qpdf.
bool PassesQpdfCheck(const Bytes& bytes, const std::string& name)
{
    const std::filesystem::path path = std::filesystem::path(PW_TEST_OUTPUT_DIR) / (name + ".pdf");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before qpdf opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Only exit code 0 passes. Since qpdf has a separate code for warnings, a file with mere
    // warnings fails too, and so does a machine without qpdf.
    return std::system(("qpdf --check '" + path.string() + "' > /dev/null 2>&1").c_str()) == 0;
}

PdfPlacement Placement(double rotation = 0.0, bool mirror = false, double crop = 0.0)
{
    // Every placement stretches the page to twice its width, so that exchanged sides can be told
    // apart. The crop is taken from the left and from the right.
    PdfPlacement p;
    p.CropLeft = crop;
    p.CropRight = crop;
    p.ScaleX = 2.0;
    p.Rotation = rotation;
    p.Mirror = mirror;
    return p;
}

TEST(PdfDocumentTest, PlacedSizesOfPlacements)
{
    // 72 × 36 points: 25.4 × 12.7 mm (at the fixed points-to-millimetres factor).
    const double w = 72 * MillimetresPerPoint;
    const double h = 36 * MillimetresPerPoint;
    // Width 72 points is doubled to 50.8 mm before the turn, so a quarter turn gives 12.7 x 50.8
    // mm. Crops count in points of the unscaled page: 36 from each side use up all 72 and leave
    // width 0.
    const struct {
        const char* what;
        PdfPlacement placement;
        P size;
    } cases[] = {
        {"scaled", Placement(), P(2 * w, h)},
        {"quarter turn exchanges the sides", Placement(std::numbers::pi / 2), P(h, 2 * w)},
        {"half turn keeps them", Placement(std::numbers::pi), P(2 * w, h)},
        {"mirror keeps the size", Placement(0.0, true), P(2 * w, h)},
        {"crops of the whole width", Placement(0.0, false, 36.0), P(0, h)},
    };
    for (const auto& c : cases) {
        PdfDocument document;
        // The placed size needs only the page size and the placement, so no file is loaded.
        document.PageSize = P(w, h);
        EXPECT_TRUE(document.SetPlacement(2, c.placement)) << c.what;
        EXPECT_NEAR(document.GetPlacedSize(2).x, c.size.x, 1e-9) << c.what;
        EXPECT_NEAR(document.GetPlacedSize(2).y, c.size.y, 1e-9) << c.what;
    }
}

TEST(PdfDocumentTest, PlacementsCompareBitwiseButHashAlike)
{
    PdfDocument document;
    document.PageSize = P(100, 50);
    PdfPlacement p = Placement();
    EXPECT_TRUE(document.SetPlacement(3, p));
    const std::uint64_t before = document.Hash();
    // The result tells whether something changed; storing an equal placement again gives false.
    EXPECT_FALSE(document.SetPlacement(3, p));
    // Negative zero has other bits than zero and so counts as a change, but the hash treats the
    // two alike and stays the same.
    p.CropTop = -0.0;
    EXPECT_TRUE(document.SetPlacement(3, p));
    EXPECT_EQ(document.Hash(), before);
    p.Rotation = 0.5;
    document.SetPlacement(3, p);
    EXPECT_NE(document.Hash(), before);

    // The colour and the first flag take part in the printable's hash, the second flag does not.
    const DynaPDFDocPrintable plain(document, 0x00FFFFFFu, false, false);
    EXPECT_EQ(DynaPDFDocPrintable(document, 0x00FFFFFFu, false, true).Hash(), plain.Hash());
    EXPECT_NE(DynaPDFDocPrintable(document, 0x000000FFu, false, false).Hash(), plain.Hash());
    EXPECT_NE(DynaPDFDocPrintable(document, 0x00FFFFFFu, true, false).Hash(), plain.Hash());
}

TEST(PdfDocumentTest, TransparencyOfTheFile)
{
    const struct {
        const char* name;
        double opacity;
        bool free;
    } cases[] = {{"opaque-fill", 1.0, true}, {"half-transparent-fill", 0.5, false}};
    for (const auto& c : cases) {
        const Bytes bytes = SquarePdf(40, 20, c.opacity);
        EXPECT_TRUE(PassesQpdfCheck(bytes, c.name)) << c.name;
        const PdfDocument document = Load(bytes);
        // The size went into the file as points and comes back as millimetres, hence a wider
        // tolerance than for computed sizes.
        EXPECT_NEAR(document.PageSize.x, 40, 1e-3) << c.name;
        EXPECT_EQ(document.FreeOfTransparency, c.free) << c.name;
    }
}

TEST(PdfDocumentTest, OpeningForAKeyNeedsItsPlacement)
{
    PdfDocument document = Load(SquarePdf(40, 20, 1.0));
    // The 40 x 20 mm page is stretched to 80 x 20 and turned, so the opened page should measure 20
    // x 80 mm.
    document.SetPlacement(4, Placement(std::numbers::pi / 2));
    DynaPDFInstance instance;
    OpenPdfDocumentForKey(instance, document, 4);
    ASSERT_NE(instance.GetDocument(), nullptr);
    EXPECT_NEAR(GetPdfPageSize(instance, 1).x, document.GetPlacedSize(4).x, 1e-3);
    EXPECT_NEAR(GetPdfPageSize(instance, 1).y, document.GetPlacedSize(4).y, 1e-3);

    const struct {
        const char* what;
        bool first;
    } cases[] = {{"for key 5", false}, {"first placed", true}};
    for (const auto& c : cases) {
        // A document is opened anew for each case, so the null check after the error proves that
        // the failed call let go of it, not that none was there. Only key 4 has a placement, which
        // is why both calls fail.
        OpenPdfDocument(instance, document, false);
        try {
            if (c.first)
                OpenPdfDocumentFirstPlaced(instance, document);
            else
                OpenPdfDocumentForKey(instance, document, 5);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ValueError& e) {
            EXPECT_EQ(e.Message(), c.first ? "No placement for target page 1" : "No placement for target page 5");
        }
        EXPECT_EQ(instance.GetDocument(), nullptr) << c.what;
    }
}

TEST(PdfDocumentTest, BrokenAndCutShortFilesLoadWithoutPages)
{
    const Bytes whole = SquarePdf(40, 20, 0.5);
    // The first part is empty, and each further one is 97 bytes longer. An exception from loading
    // or opening a part would fail the test.
    for (std::size_t cut = 0; cut < whole.size(); cut += 97) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const PdfDocument document = Load(part);
        DynaPDFInstance instance;
        OpenPdfDocument(instance, document, true);
        // This holds only for the empty part. What a longer part yields is left open, since it
        // depends on where the cut falls.
        if (cut < 97) {
            EXPECT_EQ(document.PageSize, P(0, 0)) << cut;
            EXPECT_TRUE(document.FontsUsable) << cut;
            EXPECT_TRUE(document.FreeOfTransparency) << cut;
            EXPECT_EQ(instance.PageCount(), 0) << cut;
        }
    }
    // Bytes without any PDF structure give the same defaults as an empty file: no size, and both
    // flags true.
    const Bytes garbage(500, 'x');
    const PdfDocument document = Load(garbage);
    EXPECT_EQ(document.PageSize, P(0, 0));
    EXPECT_TRUE(document.FontsUsable);
    EXPECT_TRUE(document.FreeOfTransparency);
}

} // namespace
