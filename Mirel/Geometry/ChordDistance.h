// Distances of points from chords and segments, used by the flatness tests
// of the curves and by the samplers. The projection itself and the windowed
// squared distance are Point::ProjectOntoChord and
// Point::SquaredDistanceToChord (Curves/Point.h).
#pragma once

#include "Geometry/Point.h"

#include <span>

namespace Halvorn {

// The largest Point::SquaredDistanceToChord (a, b, p, limit) over the points;
// 0 when there are none.
double MaxSquaredDistanceToChord(const Point<double, 0u>& a, const Point<double, 0u>& b,
                                 std::span<const Point<double, 0u>> points, double limit);

// The distance of p from the nearest point of the segment a-b. A segment with
// |ab|^2 < 1e-10 counts as the point a (0 when |p - a| < 1e-10).
double DistanceToSegment(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& p);

} // namespace Halvorn
