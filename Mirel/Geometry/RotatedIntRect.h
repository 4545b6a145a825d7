// The bounds of an integer rectangle turned about the origin.
#pragma once

#include "Geometry/Point.h"

#include <utility>

namespace Halvorn {

// The axis-parallel bounds of the rectangle of two corners (either order)
// turned counter-clockwise about the origin by the angle in degrees: each of
// the four corners turned, its coordinates truncated toward zero (beyond the
// 32-bit range the nearest bound), and the lower-left and upper-right corner
// of what they span.
std::pair<Point<long, 3u>, Point<long, 3u>> RotatedIntRectBounds(const Point<long, 3u>& a, const Point<long, 3u>& b,
                                                                 double angle);

} // namespace Halvorn
