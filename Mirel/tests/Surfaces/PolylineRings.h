// Closed polylines for the sweep's tests: a ring through given points and an
// axis-parallel rectangle.
#pragma once

#include "Geometry/Polyline.h"

#include <vector>

namespace PolylineRings {

using P = Halvorn::Point<double, 0u>;

// The closed polygon through the points, in their order (the first repeated
// at the end).
inline Halvorn::Polyline Ring(std::vector<P> points)
{
    points.push_back(points.front());
    const P start = points.front();
    return Halvorn::Polyline(start, std::vector<P>(points.begin() + 1, points.end()));
}

// The counter-clockwise rectangle from (x0, y0) to (x1, y1).
inline Halvorn::Polyline Rectangle(double x0, double y0, double x1, double y1)
{
    return Ring({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

} // namespace PolylineRings
