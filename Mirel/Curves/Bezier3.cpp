/*
 * Evaluates and measures a cubic Bezier curve from its four control points. AxisExtremaParameters
 * solves for the turning parameters of each axis; the box filters them to the curve's interior,
 * and ChordDeviation uses both the box and the x parameters on a copy aligned with the chord.
 * IsFlat works from the control points alone, while SpeedExtremaParameters solves its own cubic.
 * The methods leave the stored points unchanged.
 */
#include "Curves/Bezier3.h"

#include "Curves/BoxAxis.h"
#include "Curves/CurveTransformation.h"
#include "Curves/PolynomialRoots.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Halvorn {

namespace {

// An absolute cutoff below which a coefficient counts as zero; it does not scale with the size of
// the curve.
constexpr double tinyCoefficient = 1e-10;

Point<double, 0u> Lerp(const Point<double, 0u>& a, const Point<double, 0u>& b, double t)
{
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// The zeros of A t^2 + B t + C.
std::vector<double> DerivativeZeros(double a, double b, double c)
{
    // Dividing by a nearly vanished leading coefficient would blow up the roots, so the degree is
    // lowered first. Coordinates 0, 3, -2, 1 give A = 16, B = -16, C = 3 and the zeros 0.25 and
    // 0.75.
    if (std::fabs(a) > tinyCoefficient)
        return SolveMonicQuadratic(b / a, c / a);
    // Coordinates 0, 2, 2, 0 give A = 0, B = -4, C = 2 and the single zero 0.5.
    if (std::fabs(b) > tinyCoefficient)
        return {-c / b};
    // The coordinate is constant or changes at a practically constant rate, so it has no turning
    // point to report.
    return {};
}

} // namespace

Bezier3::Bezier3(const Point<double, 0u>& p0, const Point<double, 0u>& p1, const Point<double, 0u>& p2,
                 const Point<double, 0u>& p3)
    : points_{p0, p1, p2, p3}
{
}

Bezier3::AxisExtrema Bezier3::AxisExtremaParameters() const
{
    const auto& [p0, p1, p2, p3] = points_;
    const Point<double, 0u> a = 3.0 * (p1 - p2) + p3 - p0;
    const Point<double, 0u> b = 2.0 * (p2 - 2.0 * p1 + p0);
    const Point<double, 0u> c = p1 - p0;
    // The order must follow the struct, y before x; both members have the same type, so a swap
    // would still compile.
    return {DerivativeZeros(a.y, b.y, c.y), DerivativeZeros(a.x, b.x, c.x)};
}

Point<double, 0u> Bezier3::PointAt(double t) const
{
    const auto& [p0, p1, p2, p3] = points_;
    const Point<double, 0u> a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Point<double, 0u> Bezier3::EndPoint() const
{
    return points_[3];
}

double Bezier3::StartParameter() const
{
    return 0.0;
}

double Bezier3::EndParameter() const
{
    return 1.0;
}

bool Bezier3::IsFlat(double tolerance) const
{
    const auto& [p0, p1, p2, p3] = points_;
    // With P1 near P0 and P2 near P3 the whole curve stays within the tolerance of the chord, and
    // no projection is needed.
    if (tolerance >= p3.DistanceTo(p2) && tolerance >= p1.DistanceTo(p0))
        return true;
    // Squared distances are compared with the squared tolerance, which saves the square roots.
    const double squaredTolerance = tolerance * tolerance;
    const ChordProjection first = Point<double, 0u>::ProjectOntoChord(p0, p3, p1, false, true);
    if (squaredTolerance < first.squaredDistance)
        return false;
    const ChordProjection second = Point<double, 0u>::ProjectOntoChord(p0, p3, p2, false, true);
    if (squaredTolerance < second.squaredDistance)
        return false;
    // Distance from the chord says nothing about doubling back along it. With P0 = (0, 0), P1 =
    // (8, 0), P2 = (2, 0), P3 = (10, 0) both distances are 0, yet the order is reversed and the
    // curve is flat only from a tolerance of 6 upwards.
    if (!(first.parameter > second.parameter))
        return true;
    // The inner control points project onto the chord in reverse order.
    return tolerance >= p1.DistanceTo(p2);
}

double Bezier3::ChordDeviation(double, LinearizeRequest, bool) const
{
    // The start has to reach the origin before the turn, because the rotation below has no
    // translation of its own and would otherwise carry the start away.
    const Bezier3 moved = TransformBezier3(Placement(-StartPoint()), *this);
    const double angle = Point<double, 0u>::AngleTo(moved.EndPoint(), {1.0, 0.0});
    const Placement turn(DeformationInfo(DefaultDeformationTolerance, angle, 1.0, 1.0, 0.0), {0.0, 0.0});
    const Bezier3 local = TransformBezier3(turn, moved);

    const Rect<double, 0u> box = local.BoundingBoxWithOptions(StandardLinearizeOptions, EqualAngleMethod);
    const double length = local.EndPoint().x;
    double deviation = std::fmax(std::fmax(box.Right() - length, -box.Left()), box.Top() - box.Bottom());

    // Backtracking inside the chord's extent does not show in the box. For (0, 0), (3, 0), (-2,
    // 0), (1, 0) the box gives 0, but x runs to 1 at t = 0.25 and back to 0 at t = 0.75, so the
    // deviation becomes 1.
    std::vector<double> xs = local.AxisExtremaParameters().x;
    if (xs.size() >= 2) {
        // The roots arrive unsorted, and the sign test below needs the earlier parameter first.
        std::sort(xs.begin(), xs.end());
        const Point<double, 0u> a = local.PointAt(xs[0]);
        const Point<double, 0u> b = local.PointAt(xs[1]);
        // Between the two the curve runs backwards along the chord.
        if (a.x - b.x > 0.0)
            deviation = std::fmax(deviation, a.DistanceTo(b));
    }
    return deviation;
}

Rect<double, 0u> Bezier3::BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const
{
    Rect<double, 0u> box(PointAt(0.0), PointAt(1.0));
    const AxisExtrema extrema = AxisExtremaParameters();
    // Zeros outside the open interval belong to the polynomial beyond the curve and would make the
    // box too large.
    for (double t : extrema.x)
        if (t > 0.0 && t < 1.0)
            ExtendBoxX(box, PointAt(t).x);
    for (double t : extrema.y)
        if (t > 0.0 && t < 1.0)
            ExtendBoxY(box, PointAt(t).y);
    return box;
}

Point<double, 0u> Bezier3::DerivativeAt(double t) const
{
    const auto& [p0, p1, p2, p3] = points_;
    const Point<double, 0u> c = p1 - p0, d = p2 - p0, e = p3 - p0;
    // Working with offsets from P0 cancels a position shared by all the points before anything is
    // multiplied.
    return ((3.0 * (c - d) + e) * (3.0 * t) + 6.0 * (d - 2.0 * c)) * t + 3.0 * c;
}

Point<double, 0u> Bezier3::StartPoint() const
{
    return points_[0];
}

std::vector<double> Bezier3::SpeedExtremaParameters() const
{
    const auto& [p0, p1, p2, p3] = points_;
    // The derivative is A t^2 + B t + C; the speed has an extremum where the
    // derivative is perpendicular to 2 A t + B.
    const Point<double, 0u> a = 3.0 * (3.0 * p1 - 3.0 * p2 + p3 - p0);
    const Point<double, 0u> b = 6.0 * (p0 - 2.0 * p1 + p2);
    const Point<double, 0u> c = 3.0 * (p1 - p0);
    // The coefficients of (A t^2 + B t + C) . (2 A t + B), collected by powers of t.
    const double k3 = 2.0 * SquaredLength(a);
    const double k2 = 3.0 * Dot(a, b);
    const double k1 = 2.0 * Dot(a, c) + SquaredLength(b);
    const double k0 = Dot(b, c);

    std::vector<double> roots;
    // Evenly spaced points on a line, such as (0, 0), (1, 0), (2, 0), (3, 0), have constant speed
    // and end here.
    if (!(std::fabs(k0) > tinyCoefficient) && !(k3 > tinyCoefficient))
        return roots;
    // Without k0 the cubic has the factor t; its root 0 would be filtered out anyway, so the
    // remaining quadratic is enough. The return above ensures that k3 is large enough to divide
    // by. When A vanishes, k3 and k2 vanish together, which leaves the linear case.
    if (std::fabs(k0) < tinyCoefficient)
        roots = SolveMonicQuadratic(k2 / k3, k1 / k3);
    else if (k3 < tinyCoefficient && std::fabs(k1) > tinyCoefficient)
        roots = {-k0 / k1};
    else
        roots = SolveCubic(k3, k2, k1, k0);
    // Written so that roots that are not numbers (a vanishing leading
    // coefficient) are dropped too.
    std::erase_if(roots, [](double t) { return !(t >= 0.001 && t <= 0.999); });
    std::sort(roots.begin(), roots.end());
    return roots;
}

double Bezier3::ControlPolygonLength() const
{
    const auto& [p0, p1, p2, p3] = points_;
    return p0.DistanceTo(p1) + p1.DistanceTo(p2) + p2.DistanceTo(p3);
}

std::ostream& operator<<(std::ostream& out, const Bezier3& curve)
{
    const auto& points = curve.ControlPoints();
    return out << "\nBezier3(\n"
               << " " << curve.StartPoint() << ",\n"
               << " " << points[1] << ",\n"
               << " " << points[2] << ",\n"
               << " " << curve.EndPoint() << ")\n";
}

} // namespace Halvorn
