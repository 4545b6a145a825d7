// Signed areas of polygons and triangles, and the perimeter of an ellipse.
#pragma once

#include "Geometry/Point.h"

namespace Halvorn {

class Polyline;

// The signed area (mm^2) enclosed by the polyline closed back to its start
// point: positive when it runs counter-clockwise, 0 with fewer than two
// points besides the start point. The same value as SignedArea
// (Curves/PolylineArea.h), under the name the surface code uses.
double PolylineArea(const Polyline& polyline);

// The signed area of the triangle a, b, c: positive when counter-clockwise,
// 0 for collinear points.
double TriangleArea(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& c);

// The perimeter of the ellipse whose two axes have the full lengths a and b
// (Ramanujan's second approximation); exact for a circle. Not a number when
// a + b = 0.
double EllipsePerimeter(double a, double b);

} // namespace Halvorn
