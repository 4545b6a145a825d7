/*
 * Compares the print values and boxes of printed items, and gives both item kinds one box function
 * for the templates to call.
 */
#include "Drawing/Printable.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

bool PrintableBase::SameStyle(const PrintableBase& other) const
{
    const double a = opacity, b = other.opacity;
    // Not transitive: 0.50 matches 0.51 (tolerance 0.0151) and 0.51 matches 0.52, yet 0.50 and
    // 0.52 differ.
    return color == other.color && std::fabs(a - b) < 0.01 * (1.0 + std::max(std::fabs(a), std::fabs(b))) &&
           whiteTransparent == other.whiteTransparent && againstWhite == other.againstWhite;
}

bool PrintableBase::BoundsOverlap(const PrintableBase& other) const
{
    return GetBoundingBox().Overlaps(other.GetBoundingBox());
}

Rect<double, 0u> PrintedItemBox(const FancyPath& path, const std::optional<Transformation>& transformation)
{
    return path.GetBoundingBox(transformation);
}

Rect<double, 0u> PrintedItemBox(const PdfImage& image, const std::optional<Transformation>& transformation)
{
    return image.BoundingBox(transformation);
}

} // namespace Halvorn
