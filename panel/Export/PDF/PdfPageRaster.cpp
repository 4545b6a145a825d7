/*
 * Both functions render PDF documents held in memory, but for different results. RenderPdfPageInto
 * wants the pixels: it opens the bytes in an instance of its own, renders a four-channel raster
 * and copies or blends it into the caller's buffer. FindRefusedGraphics discards its rasters and
 * renders only so that a stop at a bound is recorded, which it reads back by document buffer
 * through RefusalOfGraphic.
 */
#include "Export/PDF/PdfPageRaster.h"

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/DynaPdfWrapper.h"
#include "DynaPdfWrapper/PdfPageArea.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Paths/PdfDocumentBuffer.h"
#include "Support/Goof.h"

#include <cstring>
#include <memory>

namespace Halvorn {

void RenderPdfPageInto(const std::vector<std::uint8_t>& document, std::int32_t width, std::int32_t height,
                       std::int32_t bytesPerPixel, std::uint8_t* pixels)
{
    if (width <= 0 || height <= 0)
        return;
    DynaPDFInstance instance;
    OpenPdfDocument(instance, PdfDocument::Load(MakePdfBuffer(document), document.size()), false);
    const PdfRasterPixels page =
        RenderPdfPageArea(instance, Point<long, 0u>(width, height), Rect<long, 0u>({0, 0}, {width, height}), 1);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Any value other than 4 is handled as 3; rows are packed without padding in both layouts.
    if (bytesPerPixel == 4) {
        std::memcpy(pixels, page.pixels.get(), 4 * count);
        return;
    }
    // On white paper: c·a + 255·(1 - a).
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = page.pixels.get() + 4 * i;
        // Adding 127 rounds to nearest: colour 100 at coverage 128 gives (12800 + 32385 + 127) /
        // 255 = 177.
        for (int k = 0; k < 3; ++k)
            pixels[3 * i + k] = static_cast<std::uint8_t>((p[k] * p[3] + 255 * (255 - p[3]) + 127) / 255);
    }
}

bool FindRefusedGraphics(const std::vector<const PdfDocument*>& documents, std::int32_t dotsPerInch)
{
    bool refused = false;
    for (const PdfDocument* document : documents) {
        if (!document || !document->GetBuffer())
            continue;
        if (!RefusalOfGraphic(document->GetBuffer())) {
            // The wrapper notes a render stopped at a bound and tells it.
            const DynaPdfWrapper page(std::const_pointer_cast<std::uint8_t[]>(document->GetBuffer()),
                                      document->GetSize());
            Rect<double, 0u> area(Point<double, 0u>(0, 0), document->PageSize);
            // Only Goof is swallowed, so the remaining documents still get their turn; other
            // exceptions reach the caller.
            try {
                page.RenderToRasterBuffer(1, Rect<double, 0u>(), Transformation(), area, true, dotsPerInch);
            } catch (const Goof&) {
                // A raster too large to have: the page is no graphic of a print.
            }
        }
        // Looked up again because the render above may just have recorded a refusal. Once refused
        // is true only this lookup is skipped, and later documents are still rendered.
        refused = refused || RefusalOfGraphic(document->GetBuffer());
    }
    return refused;
}

} // namespace Halvorn
