// The cubic spline through given points, as CAD programs draw a spline
// given by its fit points: the standard global interpolation with
// chord-length parameters and the derivatives at both ends prescribed.
#pragma once

#include "Curves/Nurbs.h"
#include "Geometry/Point.h"

#include <optional>
#include <vector>

namespace Halvorn {

// What a spline through points is drawn from: the points in their order
// and the directions at its ends (any length; none where not given, or
// where the vector is zero).
struct FitPoints {
    std::vector<Point<double, 0u>> points;
    std::optional<Point<double, 0u>> startTangent;
    std::optional<Point<double, 0u>> endTangent;
    // The curve returns to its first point: that point is added at its end
    // where the last one lies elsewhere, and both ends share one tangent.
    bool closed = false;
};

// The clamped, non-rational cubic curve that passes through every point in
// its order, at the parameters of its cumulative chord lengths (so that the
// parameter runs about as the length does), with the given directions at
// its ends as unit derivatives. An end without a direction takes that of
// the parabola through the three points nearest to it (through the two
// points on either side of the seam of a closed curve; the chord's where
// that parabola stands still there, or of a curve of two points). A point that repeats the one before it is dropped.
// n points give n + 2 control points and n + 6 knots; a single span for
// two points. An empty curve (no control points) when fewer than two
// distinct points remain or a coordinate is not finite.
Nurbs InterpolatingNurbs(const FitPoints& fit);

} // namespace Halvorn
