/*
 * Draws a rectangle of one PDF page into a zeroed RGBA raster and shares the pixels with the
 * result. Page, rectangle and raster are checked in that order before the worker gets the
 * document's bytes. The caller's millimetre page and upward y are turned into a resolution and
 * top-down offsets for RenderStraightPixels. An ending other than drawn becomes an exception.
 */
#include "DynaPdfWrapper/PdfPageArea.h"

#include "DynaPdfWrapper/StraightPixels.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include <poppler-document.h>
#include <poppler-page.h>

namespace Halvorn {

DynaPDFInstance::DynaPDFRasterizer::DynaPDFRasterizer(const DynaPDFInstance&, const Point<long, 0u>& size)
{
    // A refused size leaves both sides 0 and the pixels null, which RenderPdfPageArea tests before
    // drawing. With each side at most INT32_MAX the byte count below stays under 2^64.
    if (size.x <= 0 || size.y <= 0 || size.x > INT32_MAX || size.y > INT32_MAX)
        return;
    const std::uint64_t bytes = static_cast<std::uint64_t>(size.x) * static_cast<std::uint64_t>(size.y) * 4u;
    if (bytes > static_cast<std::uint64_t>(PTRDIFF_MAX))
        throw std::bad_alloc();
    // The trailing parentheses zero the array, so pixels nobody draws stay transparent.
    pixels_ = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[bytes]());
    width_ = static_cast<std::int32_t>(size.x);
    height_ = static_cast<std::int32_t>(size.y);
}

namespace {

const wchar_t* const NotRendered = L"Grafikelement konnte nicht gerendert werden, da die PDF-Datei Fehler enthält "
                                   L"oder nicht genügend Hauptspeicher verfügbar ist.";

} // namespace

PdfRasterPixels RenderPdfPageArea(const DynaPDFInstance& instance, const Point<long, 0u>& pageSize,
                                  const Rect<long, 0u>& area, std::int32_t page,
                                  DynaPDFInstance::DynaPDFRasterizer* raster, PdfWorkBudget* budget,
                                  const std::function<bool()>& cancelled)
{
    poppler::document* document = instance.GetDocument();
    std::unique_ptr<poppler::page> opened;
    if (document && page >= 1 && page <= document->pages())
        opened.reset(document->create_page(page - 1));
    if (!opened || !(opened->page_rect(poppler::crop_box).width() > 0.0) ||
        !(opened->page_rect(poppler::crop_box).height() > 0.0))
        throw Halvorn::Error("Requested Page has zero size");
    // The size is in millimetres: a page 210 wide has 595.28 points, so 2480 pixels give 4.166 per
    // point, which times 72 is about 300 dpi.
    const Point<double, 0u> size = GetPdfPageSize(instance, page);
    // Pixels per point.
    const double sx = pageSize.x / (size.x / 25.4 * 72.0);
    const double sy = pageSize.y / (size.y / 25.4 * 72.0);
    const long width = std::labs(area.first.x - area.second.x);
    const long height = std::labs(area.first.y - area.second.y);
    if (width <= 0 || height <= 0)
        throw Halvorn::Error("The requested PDFRender Image would have a negative or zero size.");
    std::unique_ptr<DynaPDFInstance::DynaPDFRasterizer> owned;
    // A caller's raster sets how many pixels are drawn; the area then gives only the offset,
    // though it still must not be empty.
    if (!raster) {
        owned = std::make_unique<DynaPDFInstance::DynaPDFRasterizer>(instance, Point<long, 0u>(width, height));
        raster = owned.get();
    }
    if (!raster->Pixels() || !std::isfinite(sx) || !std::isfinite(sy) || !(sx > 0.0) || !(sy > 0.0))
        throw Halvorn::Error(NotRendered);
    const long left = std::min(area.first.x, area.second.x);
    // Flips y: on a page 1000 pixels high, an area from 200 to 700 starts at row 300 from the top.
    const long top = pageSize.y - std::max(area.first.y, area.second.y);
    PdfWorkBudget own(
        PdfRenderSteps(static_cast<std::uint64_t>(raster->Width()) * static_cast<std::uint64_t>(raster->Height())));
    PdfWorkBudget& spent = budget ? *budget : own;
    const PixelRender ended =
        RenderStraightPixels(instance.GetBytes(), page, sx * 72.0, sy * 72.0, static_cast<std::int32_t>(left),
                             static_cast<std::int32_t>(top), raster->Width(), raster->Height(), true,
                             raster->Pixels().get(), spent, cancelled);
    if (ended == PixelRender::drawn)
        return {raster->Pixels(), raster->Width(), raster->Height()};
    // Endings for which this call returns get the general error below.
    ThrowPdfRefusal(ended, spent,
                    static_cast<std::uint64_t>(raster->Width()) * static_cast<std::uint64_t>(raster->Height()));
    throw Halvorn::Error(NotRendered);
}

} // namespace Halvorn
