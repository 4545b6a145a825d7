// Printed graphics on the window areas: the tile cover and composition of
// the bitmap cache, the picture drawn directly and from the cache (first
// from its base bitmap, then from detail tiles), a broken PDF logged and
// skipped, a graphic stopped at its deadline drawn as its marked
// placeholder, and tiles that finish after their window has gone.
#include "Display/BitmapBlitScale.h"
#include "Display/CacheRefreshEvent.h"
#include "Display/DrawAreaScreen.h"
#include "Drawing/PdfDocument.h"
#include "Drawing/PdfPageWriter.h"
#include "DynaPdfWrapper/PdfRasterizer.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "Panel/Model/ElementDecoration.h"
#include "Support/ImageHandlers.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/log.h>

using namespace Halvorn;
using namespace Halvorn::BitmapCache;
using Blit = BitmapBlitScale<wxBitmap>;

namespace {

Area MakeArea(double x0, double y0, double x1, double y1, long px0, long py0, long px1, long py1)
{
    return {Rect<double, 0u>(Point<double, 0u>(x0, y0), Point<double, 0u>(x1, y1)),
            Rect<long, 0u>(Point<long, 0u>(px0, py0), Point<long, 0u>(px1, py1))};
}

wxBitmap Solid(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    image.InitAlpha();
    return wxBitmap(image);
}

// 40 x 20 mm, transparent, a red square from (5, 5) to (15, 15).
std::vector<std::uint8_t> SquarePage()
{
    constexpr double K = 72.0 / 25.4;
    PdfPageWriter writer(40 * K, 20 * K);
    writer.SetExtGState(1.0, 1.0, false);
    writer.SetFillColour(0xFF0000FFu);
    writer.MoveTo(Point<double, 0u>(5 * K, 5 * K));
    writer.LineTo(Point<double, 0u>(15 * K, 5 * K));
    writer.LineTo(Point<double, 0u>(15 * K, 15 * K));
    writer.LineTo(Point<double, 0u>(5 * K, 15 * K));
    writer.FillPath(false);
    return writer.Finish();
}

// The graphic file's document with page 1 placed as target page 1, and the
// element's copy of it.
struct Graphic {
    PdfDocument document;
    PdfDocument snapshot;
    PWCore::DecorationGraphic picture;
    explicit Graphic(const std::vector<std::uint8_t>& bytes)
        : document(PdfDocument::Load(MakePdfBuffer(bytes), bytes.size()))
    {
        document.SetPlacement(1, PdfPlacement{});
        snapshot = PdfDocument::CopyForKey(document, 1);
        picture.document = &document;
        picture.snapshot = &snapshot;
        picture.page = 1;
        picture.size = Point<long, 3u>(40000, 20000);
    }
};

// A 300 x 200 white picture drawn on by an area at 5 pixels per millimetre
// (y up from the bottom row).
struct Canvas {
    wxBitmap bitmap{300, 200, 24};
    wxMemoryDC dc{bitmap};
    TDrawAreaScreen area;
    Canvas()
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        area.AttachDC(&dc);
        area.SetViewTransform(TDrawArea::Point(0, 0), TDrawArea::Point(0, 0), 200, 200.0);
    }
    wxImage Picture()
    {
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    }
};

std::array<int, 3> At(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

const std::array<int, 3> Red{255, 0, 0}, White{255, 255, 255};

// The graphic at (10, 10) mm: its picture from column 50, rows 50 to 150.
const Transformation At10(Point<double, 0u>(10, 10));

void WaitForRequests(const PageBitmapCache& cache)
{
    for (const auto& entry : cache.Requests()) {
        entry.request->future.wait();
        while (!IsFinalRequestState(entry.request->state))
            std::this_thread::yield();
    }
}

// The messages logged while it lives.
struct LogCapture : wxLog {
    std::vector<wxString> messages;
    wxLog* previous;
    LogCapture() : previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(previous); }
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        messages.push_back(message);
    }
};

// The rasteriser with tiles that wait at a latch.
class SlowRasterizer : public DynaPDFRasterizer {
public:
    ~SlowRasterizer() override
    {
        Open();
        Stop();
    }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void WaitStarted()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_; });
    }

protected:
    Out Render(DynaPDFDocPrintable printable, const Area& area, const Point<long, 0u>& size,
               const std::atomic<std::int32_t>& state, std::any& handle) override
    {
        {
            std::unique_lock lock(mutex_);
            started_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_; });
        }
        return DynaPDFRasterizer::Render(printable, area, size, state, handle);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false, started_ = false;
};

// The process's rasteriser stops before the libraries' own statics go.
struct RasterizerShutdown : testing::Environment {
    void TearDown() override { ShutdownPdfRasterizer(); }
};
[[maybe_unused]] testing::Environment* const shutdown = testing::AddGlobalTestEnvironment(new RasterizerShutdown);

class PrintedGraphics : public testing::Test {
public:
    static void SetUpTestSuite()
    {
        if (wxApp::GetInstance())
            return;
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        static char name[] = "panel_display_tests";
        static char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv) && wxTheApp->CallOnInit()) << "no display for the toolkit";
        Halvorn::UseImageHandler(wxBITMAP_TYPE_PNG);
    }
};

} // namespace

TEST_F(PrintedGraphics, TileCoverTakesTheFirstTileAndLeavesTheRestToLaterOnes)
{
    // Two tiles at 1 pixel per mm: (0, 0)-(10, 10) and (5, 0)-(20, 10).
    Blit::Tile first({MakeArea(0, 0, 10, 10, 10, 10, 0, 0), Solid(10, 10, 255, 0, 0)}, ScopeDetail);
    Blit::Tile second({MakeArea(5, 0, 20, 10, 15, 10, 0, 0), Solid(15, 10, 0, 0, 255)}, ScopeDetail);
    std::list<Blit::Tile*> tiles{&first, &second};
    BlitList blits;
    const auto uncovered = Blit::TileCover(MakeArea(0, 0, 20, 10, 0, 0, 20, 10), tiles.begin(), tiles.end(), blits);
    EXPECT_TRUE(uncovered.empty());
    ASSERT_EQ(blits.entries.size(), 2u);
    EXPECT_EQ(blits.entries[0].destination.second.x, 10);
    // The later tile only right of the first: from its own column 5.
    EXPECT_EQ(blits.entries[1].source.first.x, 5);
    EXPECT_EQ(blits.entries[1].destination.first.x, 10);
    EXPECT_EQ(blits.entries[1].destination.second.x, 20);

    // A region reaching beyond all tiles keeps the rest uncovered.
    BlitList more;
    const auto rest = Blit::TileCover(MakeArea(15, 0, 30, 10, 0, 0, 15, 10), tiles.begin(), tiles.end(), more);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_DOUBLE_EQ(MinX(rest[0]), 20.0);
    EXPECT_EQ(rest[0].PixelWidth(), 10);
    // Nothing to cover without pixels.
    EXPECT_TRUE(Blit::TileCover(MakeArea(0, 0, 10, 10, 0, 0, 0, 10), tiles.begin(), tiles.end(), more).empty());
}

TEST_F(PrintedGraphics, PlacePageTilesByResolution)
{
    // The area at 2 pixels per mm; a coarse tile (1 per mm) and an invalidated one.
    Blit::Tile coarse({MakeArea(0, 0, 10, 10, 10, 10, 0, 0), Solid(10, 10, 255, 0, 0)}, ScopeDetail);
    Blit::Tile old({MakeArea(0, 0, 10, 10, 20, 20, 0, 0), Solid(20, 20, 0, 255, 0)}, ScopeInvalidated);
    const Area area = MakeArea(0, 0, 10, 10, 0, 0, 20, 20);
    for (const bool fallback : {false, true}) {
        std::list<Blit::Tile*> tiles{&coarse, &old}, used;
        BlitList blits;
        const auto [blank, missing] = Blit::PlacePageTiles(area, PreferEqual, fallback, tiles, blits, &used);
        EXPECT_EQ(missing.size(), 1u) << fallback;
        EXPECT_TRUE(blank.empty());
        EXPECT_TRUE(used.empty());
        // The coarse tile draws only as a fallback; the invalidated one is not needed.
        EXPECT_EQ(blits.entries.size(), fallback ? 1u : 0u);
        EXPECT_EQ(tiles, std::list<Blit::Tile*>{&coarse});
    }
    // Accepting lower resolutions the coarse tile is used.
    std::list<Blit::Tile*> tiles{&coarse}, used;
    BlitList blits;
    const auto [blank, missing] = Blit::PlacePageTiles(area, PreferEqual | PreferLower, true, tiles, blits, &used);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(used, std::list<Blit::Tile*>{&coarse});
}

TEST_F(PrintedGraphics, ComposeBlitsFlipsRowsAndLeavesTheRestClear)
{
    // A tile red in its upper half (rows from the top), blue below.
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 2), 255, 0, 0);
    image.SetRGB(wxRect(0, 2, 4, 2), 0, 0, 255);
    image.InitAlpha();
    BlitList blits;
    // Its upper half (y 2 to 4, counted upwards) into (0, 4)-(8, 8) of an 8 x 8 result.
    blits.Add(wxBitmap(image), Rect<long, 0u>(Point<long, 0u>(0, 2), Point<long, 0u>(4, 4)),
              Rect<long, 0u>(Point<long, 0u>(0, 4), Point<long, 0u>(8, 8)));
    const wxImage composed = Blit::ComposeBlits(blits).ConvertToImage();
    ASSERT_EQ(composed.GetWidth(), 8);
    ASSERT_EQ(composed.GetHeight(), 8);
    EXPECT_EQ(At(composed, 3, 1), Red);
    EXPECT_EQ(composed.GetAlpha(3, 1), 255);
    EXPECT_EQ(composed.GetAlpha(3, 6), 0);
}

TEST_F(PrintedGraphics, DrawnDirectlyWithoutCaches)
{
    Graphic graphic(SquarePage());
    for (const std::int32_t mode : {0, 2}) {
        Canvas canvas;
        // Flag bit value 4 keeps coverage opaque; without it drawing type 2
        // draws at 30 % of the alpha.
        canvas.area.PDFPut(graphic.picture, At10, mode == 2 ? 0 : 4, mode);
        const wxImage picture = canvas.Picture();
        // The square (15-25 mm, 15-25 mm on the canvas): columns and rows 75-125.
        if (mode == 0) {
            EXPECT_EQ(At(picture, 100, 100), Red);
        } else {
            // At 30 % of its alpha on white.
            EXPECT_GT(At(picture, 100, 100)[1], 150);
            EXPECT_EQ(At(picture, 100, 100)[0], 255);
        }
        EXPECT_EQ(At(picture, 60, 140), White) << "the clear page";
        EXPECT_EQ(At(picture, 100, 40), White) << "above the picture";
    }
}

TEST_F(PrintedGraphics, FromTheCacheBaseBitmapFirstThenDetailTiles)
{
    Graphic graphic(SquarePage());
    auto caches = std::make_shared<PageBitmapCaches>();
    Canvas canvas;
    canvas.area.SetBitmapCaches(caches);
    canvas.area.PDFPut(graphic.picture, At10, 4, 0);
    ASSERT_EQ(caches->size(), 1u);
    PageBitmapCache& cache = caches->begin()->second;
    // The base bitmap of the 40 x 20 mm page at 75 dots per inch.
    ASSERT_EQ(cache.TileCount(), 1u);
    EXPECT_EQ(cache.GetTiles().back().scope, ScopeBase);
    EXPECT_EQ(cache.GetTiles().back().tile.area.PixelWidth(), 118);
    EXPECT_EQ(At(canvas.Picture(), 100, 100), Red);
    EXPECT_FALSE(cache.Requests().empty()) << "the detail tiles are requested";

    WaitForRequests(cache);
    Canvas again;
    again.area.SetBitmapCaches(caches);
    again.area.PDFPut(graphic.picture, At10, 4, 0);
    EXPECT_EQ(cache.TileCount(), 2u);
    EXPECT_TRUE(cache.Requests().empty()) << "the detail tile covers the view";
    const wxImage picture = again.Picture();
    EXPECT_EQ(At(picture, 100, 100), Red);
    EXPECT_EQ(At(picture, 76, 124), Red);
    EXPECT_EQ(At(picture, 60, 140), White);
    EXPECT_TRUE(picture.SaveFile((std::filesystem::path(PW_TEST_OUTPUT_DIR) / "printed-graphic.png").string(),
                                 wxBITMAP_TYPE_PNG));

    // Another print colour: another cache; the edge option alone would not be.
    again.area.SetColorKey({0, 0, 255, 255});
    again.area.PDFPut(graphic.picture, At10, 0, 0);
    EXPECT_EQ(caches->size(), 2u);
}

TEST_F(PrintedGraphics, ABrokenPdfIsLoggedAndSkipped)
{
    const std::vector<std::uint8_t> junk = {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 'x'};
    Graphic graphic(junk);
    for (const bool cached : {false, true}) {
        Canvas canvas;
        if (cached)
            canvas.area.SetBitmapCaches(std::make_shared<PageBitmapCaches>());
        LogCapture log;
        canvas.area.PDFPut(graphic.picture, At10, 4, 0);
        wxLog::FlushActive();
        ASSERT_EQ(log.messages.size(), 1u) << cached;
        EXPECT_EQ(log.messages[0], L"Grafikelement konnte nicht gerendert werden, da die PDF-Datei Fehler enthält "
                                   L"oder nicht genügend Hauptspeicher verfügbar ist.");
        EXPECT_EQ(At(canvas.Picture(), 100, 100), White);
    }
}

bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

// A graphic whose render passes its deadline (2,000 clipping triangles,
// each slowing every one of the 2,000 fills after it): drawn directly, as a print
// draws it, and then from the cache, it is its marked placeholder over its
// picture (columns 50 to 250, rows 50 to 150), its refusal told once.
TEST_F(PrintedGraphics, AGraphicStoppedAtItsDeadlineIsItsPlaceholderToldOnce)
{
    ForgetRefusedGraphics();
    std::ifstream in(PW_SOURCE_DIR
                     "/panel/tests/Panel/Objects/data/graphics/bounds/clip-stack-2000-triangles-2000-fills.pdf",
                     std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    Graphic graphic(bytes);
    LogCapture log;
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "from the cache" : "directly");
        Canvas canvas;
        if (cached)
            canvas.area.SetBitmapCaches(std::make_shared<PageBitmapCaches>());
        canvas.area.PDFPut(graphic.picture, At10, 4, 0);
        const wxImage picture = canvas.Picture();
        if (!cached) {
            EXPECT_TRUE(
                picture.SaveFile((std::filesystem::path(PW_TEST_OUTPUT_DIR) / "printed-graphic-refused.png").string(),
                                 wxBITMAP_TYPE_PNG));
        }
        for (const auto& [x, y] : {std::pair{50, 100}, {250, 100}, {150, 50}, {150, 150}})
            EXPECT_TRUE(IsRed(picture, x, y)) << "frame " << x << ", " << y;
        bool diagonal = false;
        for (int dx = -2; dx <= 2; ++dx)
            diagonal = diagonal || IsRed(picture, 100 + dx, 75) || IsRed(picture, 200 + dx, 75);
        EXPECT_TRUE(diagonal);
        EXPECT_EQ(At(picture, 45, 100), White) << "left of the picture";
        EXPECT_EQ(At(picture, 150, 40), White) << "above the picture";
    }
    wxLog::FlushActive();
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_TRUE(log.messages[0].StartsWith(
        wxString::FromUTF8("Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung dauert länger als")))
        << log.messages[0];
}

TEST_F(PrintedGraphics, TilesFinishingAfterTheWindowWentPostNothing)
{
    Graphic graphic(SquarePage());
    const DynaPDFDocPrintable printable(graphic.snapshot, 0x00FFFFFFu, false, true);
    for (const bool closeFirst : {false, true}) {
        SlowRasterizer rasterizer;
        auto caches = std::make_shared<PageBitmapCaches>();
        // A cache of the graphic's printable without base bitmap, on the slow rasteriser.
        caches->try_emplace(printable.Hash(), printable, rasterizer);
        caches->begin()->second.SetTiling(TilingSettings{3, 256, 256, Point<double, 0u>(0, 0)});
        auto* frame = new wxFrame(nullptr, wxID_ANY, "printed graphic");
        int refreshes = 0;
        frame->Bind(hvnEVT_CACHE_REFRESH, [&](wxCommandEvent&) { ++refreshes; });
        {
            Canvas canvas;
            canvas.area.SetBitmapCaches(caches);
            canvas.area.SetWindow(frame);
            canvas.area.PDFPut(graphic.picture, At10, 4, 0);
            rasterizer.WaitStarted();
            if (closeFirst) {
                frame->Destroy();
                wxTheApp->ProcessIdle();
                frame = nullptr;
            }
        }
        // The area has gone; the tile finishes now.
        rasterizer.Open();
        WaitForRequests(caches->begin()->second);
        rasterizer.Stop();
        wxTheApp->ProcessPendingEvents();
        if (frame) {
            EXPECT_EQ(refreshes, 0) << "the area went first";
            frame->Destroy();
            wxTheApp->ProcessIdle();
        } else {
            EXPECT_EQ(refreshes, 0);
        }
    }
}

TEST_F(PrintedGraphics, ATileReadyAsksTheWindowToRepaint)
{
    Graphic graphic(SquarePage());
    const DynaPDFDocPrintable printable(graphic.snapshot, 0x00FFFFFFu, false, true);
    DynaPDFRasterizer rasterizer;
    auto caches = std::make_shared<PageBitmapCaches>();
    caches->try_emplace(printable.Hash(), printable, rasterizer);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "printed graphic");
    int refreshes = 0;
    frame->Bind(hvnEVT_CACHE_REFRESH, [&](wxCommandEvent&) { ++refreshes; });
    Canvas canvas;
    canvas.area.SetBitmapCaches(caches);
    canvas.area.SetWindow(frame);
    canvas.area.PDFPut(graphic.picture, At10, 4, 0);
    WaitForRequests(caches->begin()->second);
    rasterizer.Stop();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(refreshes, 1);
    canvas.area.SetWindow(nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
