/*
 * Forwards polyline areas to SignedArea and evaluates triangle areas and ellipse perimeters in
 * closed form.
 */
#include "Geometry/PolygonAreas.h"

#include "Geometry/PolylineArea.h"

#include <cmath>
#include <numbers>

namespace Halvorn {

double PolylineArea(const Polyline& polyline)
{
    return SignedArea(polyline);
}

double TriangleArea(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& c)
{
    // The trapezoids under the three edges, as for a closed polyline.
    return -0.5 * ((a.x + b.x) * (a.y - b.y) + (b.x + c.x) * (b.y - c.y) + (c.x + a.x) * (c.y - a.y));
}

double EllipsePerimeter(double a, double b)
{
    const double ratio = (a - b) / (a + b);
    const double h = 3.0 * ratio * ratio;
    // The factor 0.5 converts full axis lengths to semi-axes; the ratio needs no such conversion.
    // For a = b = 2, h is 0 and the result 2 pi.
    return std::fabs((a + b) * std::numbers::pi * (1.0 + h / (10.0 + std::sqrt(4.0 - h))) * 0.5);
}

} // namespace Halvorn
