/*
 * Decides whether one knot span is a polynomial piece and rebuilds such a span as a Bezier from
 * its end points and end derivatives alone. The builders do not test the span, so it must have
 * passed IsPolynomialSpan first, and SpanBezier2 needs a degree of at most 2.
 */
#include "Curves/NurbsSpans.h"

#include <cmath>

namespace Halvorn::NurbsSpans {

namespace {

// Weights this close to 1 make a span polynomial.
constexpr double unitWeightTolerance = 1e-10;
// The highest degree that a Bezier piece takes exactly.
constexpr std::int32_t highestBezierDegree = 3;

} // namespace

bool IsPolynomialSpan(const ActiveNurbsSegment& segment)
{
    const std::int32_t p = segment.Degree();
    if (p > highestBezierDegree)
        return false;
    if (p < 2)
        return true;
    // Written as a negated <= so that a NaN weight is rejected too.
    for (const WeightedPoint& w : segment.ControlPoints())
        if (!(std::fabs(w.weight - 1.0) <= unitWeightTolerance))
            return false;
    return true;
}

Bezier3 SpanBezier3(const ActiveNurbsSegment& segment, double t0, double t1)
{
    const double h = t1 - t0;
    const Point<double, 0u> d0 = segment.DerivativeAt(t0);
    const Point<double, 0u> d1 = segment.DerivativeAt(t1);
    const Point<double, 0u> p0 = segment.PointAt(t0);
    const Point<double, 0u> p1 = segment.PointAt(t1);
    // With h = 0.5 and d0 = (6, 0) the second control point lies 1 to the right of p0.
    return Bezier3(p0, p0 + d0 * (h / 3.0), p1 - d1 * (h / 3.0), p1);
}

Bezier2 SpanBezier2(const ActiveNurbsSegment& segment, double t0, double t1)
{
    const double h = t1 - t0;
    const Point<double, 0u> p0 = segment.PointAt(t0);
    const Point<double, 0u> p1 = segment.PointAt(t1);
    return Bezier2(p0, p0 + segment.DerivativeAt(t0) * (h / 2.0), p1);
}

} // namespace Halvorn::NurbsSpans
