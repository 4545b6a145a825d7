#include "Curves/Nurbs.h"

#include "Geometry/Polyline.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

// A gap between two pieces longer than this (mm) counts as a straight jump.
constexpr double gapLength = 1e-10;
// The weight factor F of the sample count is used up to this value; beyond,
// the count stays at what it gives. Sane weights (a ratio of up to about
// 4000) never reach it; it keeps absurd or broken weights from making the
// integration endless.
constexpr double maxWeightFactor = 1e3;

// The number of trapezoids over one span: 25 p F truncated toward zero,
// with F from the span's weights, at least 1.
std::int64_t SampleCount(const ActiveNurbsSegment& segment)
{
    double factor = 1.0;
    if (!segment.IsEmpty()) {
        const double wmax = segment.MaxWeight();
        const double wmin = segment.MinWeight();
        factor = wmin > 0.0 ? 0.25 * (wmax / wmin) + 1.0 : 0.25 * wmax + 1.0;
    }
    const std::int64_t base = 25 * static_cast<std::int64_t>(segment.Degree());
    double count = static_cast<double>(base) * factor;
    const double cap = static_cast<double>(base) * maxWeightFactor;
    if (!(count <= cap))
        count = cap;
    if (!(count >= 1.0))
        count = 1.0;
    return static_cast<std::int64_t>(count);
}

} // namespace

double Nurbs::Length() const
{
    return LengthWithOptions(-1.0);
}

double Nurbs::LengthWithOptions(double limit) const
{
    if (knots.empty())
        return 0.0;
    // Degree 0 is a sequence of points: its length is that of its control polygon.
    if (degree == 0) {
        if (controlPoints.empty())
            return 0.0;
        std::vector<Point<double, 0u>> rest;
        for (std::size_t k = 1; k < controlPoints.size(); ++k)
            rest.push_back(controlPoints[k].point);
        return Polyline(controlPoints.front().point, std::move(rest)).LengthWithOptions(limit);
    }
    Point<double, 0u> previous = StartPoint();
    double total = 0.0;
    const std::int64_t lastSpan = static_cast<std::int64_t>(knots.size()) - degree - 2;
    for (std::int64_t i = degree; i <= lastSpan; ++i) {
        const double a = knots[i];
        const double b = knots[i + 1];
        if (a == b)
            continue;
        const ActiveNurbsSegment segment(a, *this);
        const Point<double, 0u> pa = segment.PointAt(a);
        const double gap = pa.DistanceTo(previous);
        if (gap > gapLength)
            total += gap;
        const Point<double, 0u> pb = segment.PointAt(b);
        previous = pb;
        if (limit > 0.0) {
            const double estimate = pb.DistanceTo(pa) + std::fabs(total);
            if (limit < estimate)
                return estimate;
        }
        // Trapezoidal rule over N equal steps reached by repeated addition.
        const std::int64_t n = SampleCount(segment);
        const double h = (b - a) / static_cast<double>(n);
        double sum = 0.0;
        double x = a;
        for (std::int64_t j = 0; j <= n; ++j) {
            const double c = (j == 0 || j == n) ? 0.5 : 1.0;
            sum += c * Halvorn::Length(segment.PointAndDerivativeAt(x).second);
            x += h;
        }
        total += h * sum;
    }
    return std::fabs(total);
}

} // namespace Halvorn
