/*
 * Measures the page once, at construction, and answers box queries from the stored sizes without
 * reading the PDF again.
 */
#include "Paths/PdfImage.h"

#include "Paths/PathTransformation.h"
#include "Paths/PdfPageSizer.h"

#include <cmath>

namespace Halvorn {

PdfImage::PdfImage(const PdfBuffers::PdfDocument& pdf, std::int32_t pageNumber, const Rect<double, 0u>& target,
                   const Transformation& placementTransformation)
    : document(pdf), page(pageNumber), placement(target),
      pageSize(PdfPageSizer::PageSize(pdf.data.get(), pdf.size, pageNumber, true)),
      transformation(placementTransformation)
{
}

Rect<double, 0u> PdfImage::BoundingBox(const std::optional<Transformation>& other) const
{
    const Transformation& t = other ? *other : transformation;
    const double w = std::fabs(placement.Width());
    const double h = std::fabs(placement.Height());
    // Both sides must pass the limit: a placement of 50 by 0 takes the page size, not a strip 50
    // wide.
    const Rect<double, 0u> r =
        w > 1e-10 && h > 1e-10 ? Rect<double, 0u>({0.0, 0.0}, {w, h}) : Rect<double, 0u>(pageSize, {0.0, 0.0});
    return TransformedRectBoundingBox(r, t);
}

} // namespace Halvorn
