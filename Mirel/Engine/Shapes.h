// The milled shape of an element outline: how a round cutter of the given
// diameter mills it, computed with an engine of its own, as surfaces; on
// request also the milled outline, the tool paths and the cutters that fit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Development/DevelopmentHelpers.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Surfaces/SurfaceVar.h"

namespace Halvorn::Mirel {

// What a mill-shape computation gives besides its surfaces.
struct MillShapeResult {
    // The finishing allowance the contouring chose, -1 for none.
    std::int32_t chosenAllowance = -1;
    // The largest cutter usable somewhere and the largest that mills the
    // whole outline, in 1/1000 mm.
    std::int32_t maxCutterDiameter = -1;
    std::int32_t maxFullCutterDiameter = -1;
    // The milled outline chains.
    std::shared_ptr<AccessPPList> outline;
    // The tool paths; written for kind 2 only.
    std::shared_ptr<AccessMillPointList> toolPaths;
};

// Mills outline (a bounded surface, or a composite with holes; coordinates
// in mm times scale) with a cutter of diameter (1/1000 mm): kind 4 inside
// the outline, 2 outside it with tool paths (with a result), 1 and 3
// outside it. cornerRadius in 1/1000 mm for both corner radii, -1 for the
// engine's own. Every milled outer contour comes back as a surface with
// the milled holes inside it; a figure that cannot be milled gives fewer
// or none. With result given, the cutter search runs and result receives
// the outline, the figures of the search and, for kind 2, the tool paths.
//
// The engine is given helpers (MillingHelpers::Development in Repair/);
// without a chain joiner among them the list is empty and an error is
// logged.
// Halvorn::Goof errors are logged (source "Halvorn/Mirel/Shapes",
// function "GetMillShape") and rethrown, but for DevelopmentBudgetError
// (error #450, the contour's developments over their common budget), which
// is rethrown unlogged for the caller to show; any other exception is logged
// and gives an empty list, result keeping what was written into it. Calls
// run side by side on different threads and nest on one: each call's
// engine has a state of its own.
std::vector<SurfaceVar> GetMillShape(const DevelopmentHelpers& helpers, const SurfaceVar& outline, std::int32_t kind,
                                     std::int32_t diameter, double scale, std::int32_t cornerRadius,
                                     MillShapeResult* result);

} // namespace Halvorn::Mirel
