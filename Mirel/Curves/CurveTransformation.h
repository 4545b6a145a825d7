// Transformed copies of single curves: every control point mapped, the kind
// of curve kept. The map is not tested.
#pragma once

#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Geometry/Transformation.h"

namespace Halvorn {

class Nurbs;
class Polyline;

// The Bezier2 of the mapped start point (Bezier::StartPoint), control point
// and end point (Curve2D::EndPoint).
Bezier2 TransformBezier2(const Transformation& transformation, const Bezier2& curve);

// The Bezier3 of the four mapped control points, start and end point taken
// as for TransformBezier2.
Bezier3 TransformBezier3(const Transformation& transformation, const Bezier3& curve);

// The Nurbs of the mapped control points with the same weights and knots,
// so of the same degree. An affine map keeps a rational curve exact: the
// result is the image of the curve.
Nurbs TransformNurbs(const Transformation& transformation, const Nurbs& curve);

// The polyline of the mapped start point and further points.
Polyline TransformPolyline(const Transformation& transformation, const Polyline& polyline);

} // namespace Halvorn
