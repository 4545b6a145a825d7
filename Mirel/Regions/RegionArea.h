// The area of the region that a closed outline encloses.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Paths/Path.h"

namespace Halvorn {

// The area in mm² of the region enclosed by the outline (linearised with
// the request, in whole 1/1000 mm): the part of positive winding once the
// outline runs counter-clockwise, holes subtracted; of several separate
// regions the first (parts that touch at a point are one region). In
// near-linear time: an outline that neither crosses nor touches itself is
// not clipped at all. 0 for an outline without segments.
double RegionArea(const Path& outline, LinearizeRequest request);

} // namespace Halvorn
