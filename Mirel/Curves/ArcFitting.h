// Recognising circular arcs in pieces of smooth curves, and the middle point
// of an arc from its chord.
#pragma once

#include "Curves/Arc.h"
#include "Geometry/Point.h"

#include <optional>

namespace Halvorn {

class ActiveNurbsSegment;

// The arc from the point at t0 to the point at t1 when the piece of the
// segment between them is, within the tolerance, that arc: its sweep is the
// turn between the end tangents, with the sign that puts the middle point on
// the arc, and sampled points must lie on the arc and move away from the
// start point. No value when either end derivative is (nearly) zero, when
// the piece is straight or not an arc, or when any step throws.
std::optional<Arc> FitArcToCurve(const ActiveNurbsSegment& curve, double t0, double t1, double tolerance);

// The middle point of the arc over the chord a-b with the given sweep: the
// chord's midpoint moved to the right of a-b by (|ab| / 2) tan(sweep / 2).
Point<double, 0u> ChordOffsetPoint(const Point<double, 0u>& a, const Point<double, 0u>& b, double sweep);

} // namespace Halvorn
