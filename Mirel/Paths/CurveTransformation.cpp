/*
 * Maps a Bezier by mapping its control points, which is exact for an affine map, so no sampling is
 * needed. The points keep their order, and with it the curve's direction of travel.
 */
#include "Paths/CurveTransformation.h"

namespace Halvorn {

Bezier2 TransformBezier2(const Transformation& transformation, const Bezier2& curve)
{
    return Bezier2(transformation.Apply(curve.StartPoint()), transformation.Apply(curve.ControlPoints()[1]),
                   transformation.Apply(curve.EndPoint()));
}

Bezier3 TransformBezier3(const Transformation& transformation, const Bezier3& curve)
{
    const auto& points = curve.ControlPoints();
    return Bezier3(transformation.Apply(curve.StartPoint()), transformation.Apply(points[1]),
                   transformation.Apply(points[2]), transformation.Apply(curve.EndPoint()));
}

} // namespace Halvorn
