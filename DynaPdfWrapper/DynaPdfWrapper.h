// One PDF file kept open as the source of rasterised pages: a page, cut to
// a clip rectangle and placed by a transformation, rendered into a 32-bit
// raster of a target area at a resolution.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Paths/PdfDocumentBuffer.h"
#include "Support/BitmapTemplate.h"

#include <cstdint>
#include <memory>

namespace Halvorn {

class DynaPdfWrapper {
public:
    // Keeps the bytes (a PDF file of the byte count) alive while it exists.
    DynaPdfWrapper(std::shared_ptr<std::uint8_t[]> bytes, std::uint64_t size);

    // The page's size in millimetres: its visible area (crop box) with
    // visible, else its sheet (media box), the sides exchanged for a page
    // turned by a quarter or three quarters; (0, 0) for a page the file does
    // not have or bytes that are no PDF.
    Point<double, 0u> GetPageSize(std::int32_t page, bool visible) const;

    // The page (counted from 1) cut to the clip rectangle (millimetres of
    // the page, y up; the whole page when the clip has no width or height),
    // the cut's lower-left corner placed by the placement (millimetres),
    // rendered into the target area (millimetres of the placement's space).
    // When the area is larger than 0.5 mm both ways it is rewritten to
    // (0, 0)-(width, height) and the raster shows just the area; otherwise
    // it is left as it is and the raster shows an A4 sheet with the
    // placement's origin at its lower-left corner. The raster is
    // round(area width x dpi / 25.4) x round(area height x dpi / 25.4)
    // pixels (the millimetres rounded for dpi 0 or less), the first row on
    // top; each pixel red + green * 2^8 + blue * 2^16 + alpha * 2^24,
    // straight, 0 where nothing is drawn. Without mode the edges are drawn
    // without anti-aliasing. A page that cannot be rendered leaves the
    // raster transparent; a file whose render was stopped at its deadline
    // or memory bound, now or before (RefusedGraphics.h), makes the raster
    // its marked placeholder (PdfPlaceholder.h), the refusal logged as an
    // error the first time. Throws Halvorn::Error "DynaPdfWrapper: raster
    // image to buffer of size " and the pixel count for a raster of more
    // than 2^28 pixels.
    BitmapTemplate<unsigned int> RenderToRasterBuffer(std::int32_t page, const Rect<double, 0u>& clip,
                                                      const Transformation& placement, Rect<double, 0u>& area,
                                                      bool mode, std::int32_t dpi) const;

private:
    PdfBuffers::PdfDocument document_;
};

} // namespace Halvorn
