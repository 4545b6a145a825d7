/*
 * Builds each result from a curve's defining points, mapped one at a time through
 * Transformation::Apply, and only reads the source. The kinds keep their points differently, which
 * decides what each function has to map or carry over.
 */
#include "Curves/CurveTransformation.h"

#include "Curves/Nurbs.h"
#include "Geometry/Polyline.h"

#include <utility>
#include <vector>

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

Nurbs TransformNurbs(const Transformation& transformation, const Nurbs& curve)
{
    std::vector<WeightedPoint> points = curve.ControlPoints();
    for (WeightedPoint& p : points)
        p.point = transformation.Apply(p.point);
    // Only the point of each WeightedPoint was overwritten, so the weights pass through as they
    // were. The vector is a local copy, so moving from it leaves the source curve intact.
    return Nurbs(std::move(points), curve.Knots());
}

Polyline TransformPolyline(const Transformation& transformation, const Polyline& polyline)
{
    std::vector<Point<double, 0u>> points = polyline.Points();
    for (Point<double, 0u>& p : points)
        p = transformation.Apply(p);
    // Points() leaves out the start point, so it is mapped separately; otherwise the first segment
    // would begin at the unmapped place.
    return Polyline(transformation.Apply(polyline.Start()), std::move(points));
}

} // namespace Halvorn
