/*
 * Builds the outline's first region with weak simplicity, then subtracts its holes' areas.
 */
#include "Regions/RegionArea.h"

#include "Regions/ClipperRegions.h"

namespace Halvorn {

double RegionArea(const Path& outline, LinearizeRequest request)
{
    return HullArea(OutlineHullWithHoles(outline, request, false, Simplicity::Weak), true);
}

} // namespace Halvorn
