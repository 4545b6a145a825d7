// One page of a PDF document placed on the panel: the image item that
// printed graphics and imported PDF pages are drawn as.
#pragma once

#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Paths/PdfDocumentBuffer.h"

#include <cstdint>
#include <optional>

namespace Halvorn {

class PdfImage {
public:
    // Shares the document's bytes and keeps the page (counted from 1), the
    // placement rectangle and the transformation as given; measures the
    // page's visible area in mm (PdfPageSizer), (0, 0) when the document or
    // the page cannot be read.
    PdfImage(const PdfBuffers::PdfDocument& document, std::int32_t page, const Rect<double, 0u>& placement,
             const Transformation& transformation);

    // The box of the image under the given transformation, or its own when
    // none is given: the rectangle from (0, 0) to the placement's width and
    // height (its position is expected in the translation), or from the page
    // size to (0, 0) when either of them is not above 1e-10, mapped by the
    // transformation.
    Rect<double, 0u> BoundingBox(const std::optional<Transformation>& other = std::nullopt) const;

    PdfBuffers::PdfDocument document;
    std::int32_t page;
    Rect<double, 0u> placement;
    Point<double, 0u> pageSize;
    Transformation transformation;
};

} // namespace Halvorn
