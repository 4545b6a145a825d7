/*
 * Evaluates and measures a quadratic Bezier curve in closed form from its three control points,
 * without sampling. The second difference P0 - 2 P1 + P2 drives both the turning points for the
 * box and the speed extremum. ChordDeviation builds on the box: it measures a copy of the curve
 * whose chord has been turned onto the x axis.
 */
#include "Curves/Bezier2.h"

#include "Curves/BoxAxis.h"
#include "Curves/CurveTransformation.h"
#include "Geometry/ChordDistance.h"

#include <cmath>
#include <ostream>

namespace Halvorn {

Bezier2::Bezier2(const Point<double, 0u>& p0, const Point<double, 0u>& p1, const Point<double, 0u>& p2)
    : points_{p0, p1, p2}
{
}

Point<double, 0u> Bezier2::PointAt(double t) const
{
    const auto& [p0, p1, p2] = points_;
    const double ax = p0.x + t * (p1.x - p0.x), ay = p0.y + t * (p1.y - p0.y);
    const double bx = p1.x + t * (p2.x - p1.x), by = p1.y + t * (p2.y - p1.y);
    return {ax + t * (bx - ax), ay + t * (by - ay)};
}

Point<double, 0u> Bezier2::EndPoint() const
{
    return points_[2];
}

double Bezier2::StartParameter() const
{
    return 0.0;
}

double Bezier2::EndParameter() const
{
    return 1.0;
}

bool Bezier2::IsFlat(double tolerance) const
{
    // Conservative: the curve strays from the chord by at most half the distance of P1.
    return tolerance >= DistanceToSegment(points_[0], points_[2], points_[1]);
}

double Bezier2::ChordDeviation(double, LinearizeRequest, bool) const
{
    const Point<double, 0u> s = StartPoint();
    const Point<double, 0u> e = EndPoint();
    const double angle = Point<double, 0u>::AngleTo(e - s, {1.0, 0.0});
    const DeformationInfo rotation(DefaultDeformationTolerance, angle, 1.0, 1.0, 0.0);
    // The rotation acts first, so the translation must undo the rotated start point, not the
    // original one.
    const Placement toChord(rotation, -rotation.GetLinearMatrix().Apply(s));
    const Bezier2 local = TransformBezier2(toChord, *this);
    const Rect<double, 0u> box = local.BoundingBoxWithOptions(StandardLinearizeOptions, EqualAngleMethod);
    const double length = local.EndPoint().x;
    return std::fmax(std::fmax(box.Right() - length, -box.Left()), std::fmax(-box.Bottom(), box.Top()));
}

Rect<double, 0u> Bezier2::BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const
{
    // PointAt (1) can differ from P2 by rounding.
    Rect<double, 0u> box(PointAt(0.0), PointAt(1.0));
    const auto& [p0, p1, p2] = points_;
    const double ex = p0.x - 2.0 * p1.x + p2.x;
    // A zero second difference makes this coordinate linear in t, so the two ends already bound it
    // and the division is avoided.
    if (ex != 0.0) {
        // For x coordinates 0, 3, 2: ex = -4, t = 0.75, and the box reaches 2.25 instead of 2.
        const double t = -(p1.x - p0.x) / ex;
        if (t > 0.0 && t < 1.0)
            ExtendBoxX(box, PointAt(t).x);
    }
    const double ey = p0.y - 2.0 * p1.y + p2.y;
    if (ey != 0.0) {
        const double t = -(p1.y - p0.y) / ey;
        if (t > 0.0 && t < 1.0)
            ExtendBoxY(box, PointAt(t).y);
    }
    return box;
}

Point<double, 0u> Bezier2::DerivativeAt(double t) const
{
    const auto& [p0, p1, p2] = points_;
    return 2.0 * (p1 - p0) + 2.0 * t * (p0 - 2.0 * p1 + p2);
}

Point<double, 0u> Bezier2::StartPoint() const
{
    return points_[0];
}

std::vector<double> Bezier2::SpeedExtremaParameters() const
{
    const auto& [p0, p1, p2] = points_;
    const Point<double, 0u> d = p0 - 2.0 * p1 + p2;
    const double squared = SquaredLength(d);
    // Without a second difference the speed is constant. The negated test also turns away values
    // that are not numbers.
    if (!(squared > 0.0))
        return {};
    // For (0, 0), (1, 1), (2, 0): D = (0, -2), the dot product is -2 and |D|^2 is 4, so t = 0.5.
    const double t = -Dot(p1 - p0, d) / squared;
    if (t > 1e-5 && t < 0.99999)
        return {t};
    return {};
}

double Bezier2::ControlPolygonLength() const
{
    return points_[0].DistanceTo(points_[1]) + points_[1].DistanceTo(points_[2]);
}

std::ostream& operator<<(std::ostream& out, const Bezier2& curve)
{
    return out << "\nBezier2(\n"
               << " " << curve.StartPoint() << ",\n"
               << " " << curve.ControlPoints()[1] << ",\n"
               << " " << curve.EndPoint() << ")\n";
}

} // namespace Halvorn
