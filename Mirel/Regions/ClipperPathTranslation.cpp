/*
 * Shifts each point by the same offset, so the polygon keeps its point count and order.
 */
#include "Regions/ClipperPathTranslation.h"

#include <polyclipping/clipper.hpp>

namespace Halvorn {

void TranslateClipperPath(std::vector<ClipperLib::IntPoint>& polygon, const ClipperLib::IntPoint& offset)
{
    for (ClipperLib::IntPoint& p : polygon) {
        p.X += offset.X;
        p.Y += offset.Y;
    }
}

} // namespace Halvorn
