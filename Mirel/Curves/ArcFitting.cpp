#include "Curves/ArcFitting.h"

#include "Curves/ActiveNurbsSegment.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

// End tangents whose lengths multiply to less than this give no direction.
constexpr double minTangentProduct = 1e-5;

// Whether the point lies on the circle of the arc within the tolerance
// (false for values that are not numbers).
bool OnCircle(const Point<double, 0u>& centre, double radius, const Point<double, 0u>& q, double tolerance)
{
    return std::fabs(radius - q.DistanceTo(centre)) <= tolerance;
}

std::optional<Arc> Fit(const ActiveNurbsSegment& curve, double t0, double t1, double tolerance)
{
    const auto [p0, d0] = curve.PointAndDerivativeAt(t0);
    const auto [p1, d1] = curve.PointAndDerivativeAt(t1);
    const double lengths = Halvorn::Length(d0) * Halvorn::Length(d1);
    if (!(lengths >= minTangentProduct))
        return std::nullopt;
    const double turn = std::acos(std::clamp(Dot(d1, d0) / lengths, -1.0, 1.0));

    const Point<double, 0u> middle = curve.PointAt((t0 + t1) * 0.5);
    // The centre and radius of each candidate once (Arc::Radius is the
    // distance from Arc::Center to the end).
    Arc arc(turn, p0, p1);
    Point<double, 0u> centre = arc.Center();
    double radius = centre.DistanceTo(p1);
    if (!OnCircle(centre, radius, middle, tolerance)) {
        arc = Arc(-turn, p0, p1);
        centre = arc.Center();
        radius = centre.DistanceTo(p1);
    }
    if (!OnCircle(centre, radius, middle, tolerance))
        return std::nullopt;

    // Sampled points move away from the start point and lie on the circle.
    const std::int64_t k = 2 * static_cast<std::int64_t>(curve.ControlPoints().size());
    double previous = 0.0;
    for (std::int64_t i = 1; i <= k - 2; ++i) {
        const double t = t0 + static_cast<double>(i) * (t1 - t0) / static_cast<double>(k - 1);
        const Point<double, 0u> q = curve.PointAt(t);
        const double distance = q.DistanceTo(p0);
        if (distance < previous || !OnCircle(centre, radius, q, tolerance))
            return std::nullopt;
        previous = distance;
    }
    return arc;
}

} // namespace

std::optional<Arc> FitArcToCurve(const ActiveNurbsSegment& curve, double t0, double t1, double tolerance)
{
    try {
        return Fit(curve, t0, t1, tolerance);
    } catch (...) {
        // An arc that cannot be built (a full turn, a straight piece without
        // a centre) is no arc.
        return std::nullopt;
    }
}

Point<double, 0u> ChordOffsetPoint(const Point<double, 0u>& a, const Point<double, 0u>& b, double sweep)
{
    const Point<double, 0u> v = b - a;
    return a + v / 2.0 + Point<double, 0u>(v.y, -v.x) * std::tan(sweep / 2.0) / 2.0;
}

} // namespace Halvorn
