/*
 * Supplies default operations built on the virtual ones a curve must implement; the flatness test
 * may stop early because a deviation already above the tolerance settles the answer.
 */
#include "Geometry/Curve2D.h"

namespace Halvorn {

bool Curve2D::IsFlatWithOptions(double tolerance, LinearizeRequest request) const
{
    return tolerance >= ChordDeviation(tolerance, request, true);
}

Rect<double, 0u> Curve2D::BoundingBox() const
{
    return BoundingBoxWithOptions(StandardLinearizeOptions, EqualAngleMethod);
}

double SmoothCurve::SpeedAt(double t) const
{
    return Halvorn::Length(DerivativeAt(t));
}

std::pair<Point<double, 0u>, Point<double, 0u>> SmoothCurve::PointAndDerivativeAt(double t) const
{
    return {PointAt(t), DerivativeAt(t)};
}

} // namespace Halvorn
