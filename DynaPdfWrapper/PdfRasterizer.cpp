#include "DynaPdfWrapper/PdfRasterizer.h"

#include "Drawing/PdfInstance.h"
#include "Drawing/TilePixels.h"
#include "DynaPdfWrapper/PdfPageArea.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/PdfWorker.h"
#include "DynaPdfWrapper/RefusedGraphics.h"

#include <cmath>
#include <cstdlib>
#include <mutex>

#include <poppler-document.h>

namespace Halvorn {

namespace {

bool Cancelled(const std::atomic<std::int32_t>& state)
{
    const std::int32_t now = state;
    return now == 3 || now == 4;
}

std::mutex rasterizerMutex;
std::unique_ptr<DynaPDFRasterizer> rasterizer;

} // namespace

DynaPDFRasterizer::DynaPDFRasterizer(std::uint32_t maxThreads) : Rasterizer(maxThreads)
{
}

DynaPDFRasterizer::~DynaPDFRasterizer()
{
    // The jobs call Render: they end before this part of the object goes.
    Stop();
}

DynaPDFRasterizer::Out DynaPDFRasterizer::Render(DynaPDFDocPrintable printable, const BitmapCache::Area& area,
                                                 const Point<long, 0u>& size, const std::atomic<std::int32_t>& state,
                                                 std::any&)
{
    Out tile{area, wxImage()};
    const std::int32_t w = size.x, h = size.y;
    tile.area.pixels = Rect<long, 0u>(Point<long, 0u>(w, h), Point<long, 0u>(0, 0));
    // An empty or cancelled tile does not open the document.
    if (w <= 0 || h <= 0 || Cancelled(state))
        return tile;
    DynaPDFInstance instance;
    OpenPdfDocumentFirstPlaced(instance, printable);
    const Point<double, 0u> placed = printable.PlacedSizes.at(1);
    const double areaWidth = std::fabs(area.area.second.x - area.area.first.x);
    const double areaHeight = std::fabs(area.area.second.y - area.area.first.y);
    const long pageWidth = std::lround(placed.x / areaWidth * w);
    const long pageHeight = std::lround(placed.y / areaHeight * h);
    const long x0 = std::lround(pageWidth * std::min(area.area.first.x, area.area.second.x) / placed.x);
    const long y0 = std::lround(pageHeight * std::min(area.area.first.y, area.area.second.y) / placed.y);
    auto raster = std::make_unique<DynaPDFInstance::DynaPDFRasterizer>(instance, Point<long, 0u>(w, h));
    try {
        // A tile no longer wanted stops its worker at once; the page of a
        // graphic refused before is not drawn again.
        if (!RefusalOfGraphic(printable.GetBuffer()))
            RenderPdfPageArea(instance, Point<long, 0u>(pageWidth, pageHeight),
                              Rect<long, 0u>(Point<long, 0u>(x0, y0), Point<long, 0u>(x0 + w, y0 + h)), 1, raster.get(),
                              nullptr, [&state] { return Cancelled(state); });
    } catch (const PdfWorkBoundError& error) {
        // The graphic is shown as its placeholder from now on; the tile is
        // the cleared raster.
        NoteRefusedGraphic(printable.GetBuffer(), error.Message());
    } catch (const Error&) {
        // The tile is made from the cleared raster.
    }
    if (Cancelled(state))
        return tile;
    wxImage image(w, h, false);
    image.InitAlpha();
    const TileColouring colouring{printable.printColor, printable.keepWhite, printable.protectEdges, 253};
    if (!ConvertTilePixels(raster->Pixels().get(), w, h, colouring, image.GetData(), image.GetAlpha(),
                           [&state] { return !Cancelled(state); }))
        return tile;
    tile.bitmap = image;
    return tile;
}

void DynaPDFRasterizer::Abort(std::any&)
{
}

DynaPDFRasterizer& GetPdfRasterizer()
{
    std::lock_guard lock(rasterizerMutex);
    if (!rasterizer) {
        // The library makes its global settings on first use: here, on this
        // thread, before any job thread renders.
        static const char nothing[] = "%PDF-1.4\n%%EOF\n";
        std::unique_ptr<poppler::document>(poppler::document::load_from_raw_data(nothing, sizeof nothing - 1));
        rasterizer = std::make_unique<DynaPDFRasterizer>(1);
    }
    return *rasterizer;
}

void ShutdownPdfRasterizer()
{
    std::lock_guard lock(rasterizerMutex);
    if (rasterizer)
        rasterizer->Stop();
    StopPdfWorkers();
}

} // namespace Halvorn
