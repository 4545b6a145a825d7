/*
 * Adds up signed trapezoids between the y axis and each edge, so the sign of the total carries the
 * direction.
 */
#include "Geometry/PolylineArea.h"

namespace Halvorn {

double SignedArea(const Polyline& polyline)
{
    const std::vector<Point<double, 0u>>& points = polyline.Points();
    if (points.size() <= 1)
        return 0.0;
    // Trapezoids under each edge a -> b, the closing edge last.
    const auto trapezoid = [](const Point<double, 0u>& a, const Point<double, 0u>& b) {
        return (a.x + b.x) * (a.y - b.y);
    };
    double sum = 0.0;
    Point<double, 0u> previous = polyline.Start();
    for (const Point<double, 0u>& p : points) {
        sum += trapezoid(previous, p);
        previous = p;
    }
    sum += trapezoid(polyline.EndPoint(), polyline.Start());
    // Counter-clockwise edges sum negative: the unit square from (0, 0) gives -2, hence area 1.
    return -0.5 * sum;
}

} // namespace Halvorn
