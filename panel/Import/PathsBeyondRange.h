// The refusal of a drawing's paths that reach beyond the range of a panel
// (MaxDrawingCoordinate), before anything is linearised: an arc of a km is
// sampled into billions of points.
#pragma once

#include "Import/ImportProblem.h"
#include "Paths/Path.h"
#include "Support/ProgressHerald.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// Ends of far paths one refusal may compare while it chains them: far more
// than any drawing the expansion of its blocks lets through needs unless its
// far paths pile up at their ends.
inline constexpr std::uint64_t FarPathComparisonBound = 20000000;

// Takes the paths reaching beyond MaxDrawingCoordinate out of paths: those
// meeting end to end within the gap, as the closed-contour search would
// join them (a circle's two halves), give one ShapeSizeError problem naming
// their common box. A chain grows from each path not yet in one, in their
// order, by the first path after the last one taken (in their order, from
// the first again once none is left) that meets its end, until its ends
// meet or nothing grows it. The far ends are found through a box tree; once
// their comparisons pass the bound, the far paths not yet in a chain give
// one problem together. An abort requested of the herald (when given)
// throws its AbortError.
void RefusePathsBeyondRange(std::vector<Path>& paths, double gap, std::vector<ImportProblem>& problems,
                            const ProgressHerald* progress = nullptr, std::uint64_t bound = FarPathComparisonBound);

} // namespace Halvorn
