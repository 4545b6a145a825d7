// A path tied to its own linearisation: the curve type of the intersection
// tables, the loop detection, the crossing test of contours and the clipping
// tables of the surfaces.
#pragma once

#include "Geometry/Curve2D.h"
#include "Geometry/Rect.h"
#include "Paths/Path.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// One point of the linearisation with the path parameter (segment index
// plus local parameter) at which it lies.
using Tie = CurveSample;

struct TiePath {
    // A path of its start point alone, without ties.
    TiePath() = default;
    // Takes the path over and ties it to its linearisation over the whole
    // parameter range with the request (LinearizeWhole); the rectangle covers
    // the tie points.
    TiePath(Path curve, LinearizeRequest request);

    // The box of the tie points; both corners at the origin without ties.
    Rect<double, 0u> Bounds() const { return {lowerLeft, upperRight}; }

    // The path in its exact form.
    Path path;
    // Its linearisation in path order.
    std::vector<Tie> ties;
    // The minimum and the maximum corner of the tie points.
    Point<double, 0u> lowerLeft;
    Point<double, 0u> upperRight;
    // The number of the input the path came from; carried along, never read
    // by the offsetting. -1 while unset.
    std::int32_t source = -1;
};

// The points that the intersection tables cut a tie path's edges from.
inline const std::vector<Tie>& EdgePoints(const TiePath& curve)
{
    return curve.ties;
}

} // namespace Halvorn
