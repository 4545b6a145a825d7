#include "DynaPdfWrapper/ImageRendering.h"

#include "Drawing/ImageRenderer.h"
#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfPageArea.h"

#include <cmath>
#include <mutex>

namespace Halvorn {

namespace {

PageRaster RenderPage(const PdfBuffers::PdfDocument& document, std::int32_t page, const Rect<double, 0u>& area,
                      double perMillimetre)
{
    DynaPDFInstance instance;
    OpenPdfDocument(instance, PdfDocument::Load(document.data, document.size), false);
    const Point<double, 0u> size = GetPdfPageSize(instance, page);
    const auto pixels = [perMillimetre](double millimetres) { return std::lround(millimetres * perMillimetre); };
    const PdfRasterPixels raster = RenderPdfPageArea(
        instance, Point<long, 0u>(pixels(size.x), pixels(size.y)),
        Rect<long, 0u>({pixels(area.first.x), pixels(area.first.y)}, {pixels(area.second.x), pixels(area.second.y)}),
        page);
    return PageRaster{raster.width, raster.height, raster.pixels};
}

} // namespace

void InstallPdfImageRendering()
{
    static std::once_flag installed;
    std::call_once(installed, [] { InstallPdfPageRasterizer(&RenderPage); });
}

} // namespace Halvorn
