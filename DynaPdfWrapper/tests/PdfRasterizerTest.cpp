// Tiles of placed PDF pages rendered on the rasteriser's job thread: the
// pixels of a tile, a tile of a page that cannot be rendered, a printable
// without placement, and the process's rasteriser after its shutdown.
#include "VectorPdfs.h"

#include "Drawing/PdfDocument.h"
#include "DynaPdfWrapper/PdfRasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include <wx/image.h>

using namespace Halvorn;

namespace {

DynaPDFDocPrintable Printable(const std::vector<std::uint8_t>& bytes, std::uint32_t printColor = 0x00FFFFFFu)
{
    PdfDocument document = PdfDocument::Load(MakePdfBuffer(bytes), bytes.size());
    document.SetPlacement(1, PdfPlacement{});
    return DynaPDFDocPrintable(document, printColor, false, false);
}

BitmapCache::Area AreaOf(double x0, double y0, double x1, double y1, long px0, long py0, long px1, long py1)
{
    return {Rect<double, 0u>(Point<double, 0u>(x0, y0), Point<double, 0u>(x1, y1)),
            Rect<long, 0u>(Point<long, 0u>(px0, py0), Point<long, 0u>(px1, py1))};
}

// 10 x 5 mm, transparent, a red square from (1, 1) to (4, 4).
const std::vector<std::uint8_t> SquarePage = VectorTest::PagePdf(10, 5, {{1, 1, 3, 3, 1, 0, 0}});

// The process's rasteriser stops before the libraries' own statics go.
struct RasterizerShutdown : testing::Environment {
    void TearDown() override { ShutdownPdfRasterizer(); }
};
[[maybe_unused]] testing::Environment* const shutdown = testing::AddGlobalTestEnvironment(new RasterizerShutdown);

} // namespace

TEST(PdfRasterizer, TileOfAPlacedPage)
{
    DynaPDFRasterizer rasterizer;
    std::atomic<int> calls{0};
    // The left half of the page at 10 pixels per millimetre.
    auto request = rasterizer.Submit({Printable(SquarePage), AreaOf(0, 0, 5, 5, 0, 0, 50, 50)}, [&] { ++calls; });
    const auto tile = request->future.get();
    // Stopping cancels what is still running: the state follows the value.
    while (!IsFinalRequestState(request->state))
        std::this_thread::yield();
    rasterizer.Stop();
    EXPECT_EQ(request->state, 2);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(tile.bitmap.IsOk());
    EXPECT_EQ(tile.bitmap.GetWidth(), 50);
    EXPECT_EQ(tile.bitmap.GetHeight(), 50);
    EXPECT_EQ(tile.area.pixels.first.x, 50);
    EXPECT_EQ(tile.area.pixels.second.y, 0);
    // The square's centre (2.5, 2.5) mm: red and opaque; its corner outside clear.
    EXPECT_EQ(tile.bitmap.GetRed(25, 25), 255);
    EXPECT_EQ(tile.bitmap.GetGreen(25, 25), 0);
    EXPECT_EQ(tile.bitmap.GetAlpha(25, 25), 255);
    EXPECT_EQ(tile.bitmap.GetAlpha(2, 2), 0);
    EXPECT_EQ(tile.bitmap.GetAlpha(45, 25), 0);

    // The tile for a person to look at.
    wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(tile.bitmap.SaveFile((std::filesystem::path(PW_TEST_OUTPUT_DIR) / "rasterizer-tile.png").string(),
                                     wxBITMAP_TYPE_PNG));
}

TEST(PdfRasterizer, AreasAwayFromTheOriginAndPrintColours)
{
    DynaPDFRasterizer rasterizer;
    // The upper right quarter (5, 2.5)-(10, 5) holds nothing; the square's
    // upper part (1, 2.5)-(4, 4) in black print.
    auto empty = rasterizer.Submit({Printable(SquarePage), AreaOf(10, 5, 5, 2.5, 0, 0, 25, 13)}, {});
    auto printed = rasterizer.Submit({Printable(SquarePage, 0x00000000u), AreaOf(1, 2.5, 4, 4, 0, 0, 30, 15)}, {});
    const auto clear = empty->future.get();
    ASSERT_TRUE(clear.bitmap.IsOk());
    for (int x : {0, 12, 24})
        EXPECT_EQ(clear.bitmap.GetAlpha(x, 6), 0) << x;
    const auto black = printed->future.get();
    ASSERT_TRUE(black.bitmap.IsOk());
    // Red printed in black: the red channel's excess tinted, the others dark.
    EXPECT_EQ(black.bitmap.GetAlpha(15, 7), 255);
    EXPECT_LT(black.bitmap.GetGreen(15, 7), 40);
}

TEST(PdfRasterizer, PagesThatCannotBeRenderedGiveClearTiles)
{
    DynaPDFRasterizer rasterizer;
    const std::vector<std::uint8_t> junk = {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 'x'};
    auto broken = rasterizer.Submit({Printable(junk), AreaOf(0, 0, 5, 5, 0, 0, 20, 20)}, {});
    const auto tile = broken->future.get();
    ASSERT_TRUE(tile.bitmap.IsOk());
    EXPECT_EQ(tile.bitmap.GetAlpha(10, 10), 0);

    // Without a placement of page 1 the request fails.
    PdfDocument unplaced = PdfDocument::Load(MakePdfBuffer(SquarePage), SquarePage.size());
    auto failed = rasterizer.Submit(
        {DynaPDFDocPrintable(unplaced, 0x00FFFFFFu, false, false), AreaOf(0, 0, 5, 5, 0, 0, 20, 20)}, {});
    EXPECT_THROW(failed->future.get(), ValueError);
    rasterizer.Stop();
    EXPECT_EQ(failed->state, 5);
}

TEST(PdfRasterizer, TheProcessRasterizerRefusesRequestsAfterShutdown)
{
    DynaPDFRasterizer& rasterizer = GetPdfRasterizer();
    EXPECT_EQ(&rasterizer, &GetPdfRasterizer());
    auto before = rasterizer.Submit({Printable(SquarePage), AreaOf(0, 0, 5, 5, 0, 0, 10, 10)}, {});
    EXPECT_TRUE(before->future.get().bitmap.IsOk());
    ShutdownPdfRasterizer();
    ShutdownPdfRasterizer();
    auto after = rasterizer.Submit({Printable(SquarePage), AreaOf(0, 0, 5, 5, 0, 0, 10, 10)}, {});
    EXPECT_EQ(after->state, 4);
    try {
        after->future.get();
        ADD_FAILURE() << "a request after the shutdown ran";
    } catch (const NotAvailableRetry& error) {
        EXPECT_EQ(JoinTexts(error, "\n"), "Request was cancelled");
    }
}
