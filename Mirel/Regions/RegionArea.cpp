#include "Surfaces/RegionArea.h"

#include "Surfaces/ClipperRegions.h"

namespace Halvorn {

double RegionArea(const Path& outline, LinearizeRequest request)
{
    return HullArea(OutlineHullWithHoles(outline, request), true);
}

} // namespace Halvorn
