// The one page renderer: a pixel rectangle of a page of an opened PDF
// document into straight (not premultiplied) RGBA pixels.
#pragma once

#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Halvorn {

// The raster a render draws into: width × height pixels of 4 bytes (red,
// green, blue, alpha), all 0 until something is drawn, so that a failed
// render leaves it transparent. The pixels are shared, so that a result may
// outlive the raster.
class DynaPDFInstance::DynaPDFRasterizer {
public:
    // A cleared raster of the size; none for a size that is not positive.
    // Throws std::bad_alloc when the pixels cannot be had.
    DynaPDFRasterizer(const DynaPDFInstance& instance, const Point<long, 0u>& size);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    const std::shared_ptr<std::uint8_t[]>& Pixels() const { return pixels_; }

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::shared_ptr<std::uint8_t[]> pixels_;
};

// The pixels of a render: width × height × 4 bytes, row by row from the top.
struct PdfRasterPixels {
    std::shared_ptr<std::uint8_t[]> pixels;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Renders the rectangle (x0, y0)-(x1, y1) of the page (counted from 1) of
// the instance's document drawn at pageSize pixels for the whole page; y
// counts upwards from the page's bottom edge and the corners may come in
// either order. The first row shows the rectangle's top edge, the first
// column its left edge; where the page draws nothing the pixels stay 0.
// Into the given raster when there is one (its pixels are the result), else
// into a raster of the rectangle's size. Throws Halvorn::Error "Requested
// Page has zero size" for a page without area (or one the document does
// not have), "The requested PDFRender Image would have a negative or zero
// size." for an empty rectangle, and "Grafikelement konnte nicht gerendert
// werden, da die PDF-Datei Fehler enthält oder nicht genügend Hauptspeicher
// verfügbar ist." when the page cannot be rendered. Every drawing step
// spends the budget (without one a budget of its own of PdfRenderSteps of
// the raster's pixels): a page that needs more is drawn no further and
// PdfWorkLimitError (OverPdfWorkLimit) is thrown. The render runs in a
// worker within the deadline and memory bound of its budget and raster
// (PdfWorkBounds.h): one stopped at either throws PdfWorkLimitError naming
// it (OverPdfTimeLimit, OverPdfMemoryLimit), one without a worker
// PdfWorkerLost; one stopped because cancelled() became true throws the
// error of a page that cannot be rendered.
PdfRasterPixels RenderPdfPageArea(const DynaPDFInstance& instance, const Point<long, 0u>& pageSize,
                                  const Rect<long, 0u>& area, std::int32_t page,
                                  DynaPDFInstance::DynaPDFRasterizer* raster = nullptr, PdfWorkBudget* budget = nullptr,
                                  const std::function<bool()>& cancelled = {});

} // namespace Halvorn
