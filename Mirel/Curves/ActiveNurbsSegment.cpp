#include "Curves/ActiveNurbsSegment.h"

#include "Curves/Nurbs.h"
#include "Curves/NurbsBasis.h"
#include "Curves/NurbsSampling.h"
#include "Geometry/Polyline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Halvorn {

namespace {

// Scratch space for the basis values of one evaluation: on the stack for
// the degrees that occur in practice, on the heap beyond.
class BasisScratch {
public:
    BasisScratch(std::int32_t degree, int arrays)
    {
        const std::size_t size = (static_cast<std::size_t>(degree) + 1) * static_cast<std::size_t>(arrays);
        if (size > local_.size()) {
            heap_.resize(size);
            data_ = heap_.data();
        } else {
            data_ = local_.data();
        }
        stride_ = static_cast<std::size_t>(degree) + 1;
    }
    double* Array(int index) { return data_ + stride_ * static_cast<std::size_t>(index); }

private:
    std::array<double, 48> local_;
    std::vector<double> heap_;
    double* data_;
    std::size_t stride_;
};

// Sums of the rational form, accumulated in extended precision: the weight
// W = sum N w and the weighted point A = sum N w P.
struct WeightedSum {
    long double w = 0.0L;
    long double x = 0.0L;
    long double y = 0.0L;
};

WeightedSum Accumulate(const std::vector<WeightedPoint>& points, const double* basis)
{
    WeightedSum sum;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double nw = basis[k] * points[k].weight;
        sum.w += nw;
        sum.x += static_cast<long double>(nw) * points[k].point.x;
        sum.y += static_cast<long double>(nw) * points[k].point.y;
    }
    return sum;
}

} // namespace

ActiveNurbsSegment::ActiveNurbsSegment(double t, const Nurbs& curve) : degree(static_cast<std::int32_t>(curve.Degree()))
{
    const std::vector<double>& U = curve.Knots();
    const std::int64_t n = static_cast<std::int64_t>(U.size());
    const std::int64_t p = degree;
    if (n == 0)
        return;
    // The spans are p ... lastSpan; a curve too short for one has none.
    const std::int64_t lastSpan = n - p - 2;
    std::int64_t i = -1;
    if (!KnotsDescending(U)) {
        // The search runs over U[p] ... U[n - p - 2] only, so the end
        // parameter is never passed; evaluation later uses t itself.
        const double searched = std::max(t, U[p]);
        std::int64_t j = n - p - 1;
        if (lastSpan >= p + 1) {
            const auto first = U.begin() + (p + 1);
            const auto last = U.begin() + (lastSpan + 1);
            j = (std::upper_bound(first, last, searched) - U.begin());
        }
        i = j - 1;
        // Zero-length spans are skipped backwards.
        while (i > p && U[i] == U[i + 1])
            --i;
    } else if (t > U[p]) {
        i = p;
        while (i < lastSpan && U[i + 1] == U[i])
            ++i;
    } else if (t <= U[n - p - 1]) {
        i = lastSpan;
        while (i > p && U[i] == U[i + 1])
            --i;
    } else {
        for (std::int64_t k = p; k <= lastSpan; ++k) {
            if (U[k] >= t && t > U[k + 1]) {
                i = k;
                break;
            }
        }
    }
    const std::int64_t m = static_cast<std::int64_t>(curve.ControlPoints().size());
    if (i < p || i > lastSpan || i >= m)
        return;
    firstIndex = static_cast<std::uint32_t>(i - p);
    controlPoints.assign(curve.ControlPoints().begin() + (i - p), curve.ControlPoints().begin() + (i + 1));
    knots.assign(U.begin() + (i - p), U.begin() + (i + p + 2));
}

std::vector<double> ActiveNurbsSegment::BasisFunctions(double t) const
{
    if (IsEmpty())
        return {};
    return NurbsBasis(knots, degree, t);
}

Point<double, 0u> ActiveNurbsSegment::PointAt(double t) const
{
    if (IsEmpty())
        return {};
    BasisScratch scratch(degree, 1);
    Detail::NurbsBasisInto(knots.data(), degree, t, scratch.Array(0), nullptr);
    return PointFromBasis(scratch.Array(0));
}

Point<double, 0u> ActiveNurbsSegment::PointFromBasis(const double* basis) const
{
    const WeightedSum a = Accumulate(controlPoints, basis);
    return {static_cast<double>(a.x / a.w), static_cast<double>(a.y / a.w)};
}

Point<double, 0u> ActiveNurbsSegment::EndPoint() const
{
    // The span as a curve of its own has this one span: its end point is
    // this piece at the span's end.
    if (IsEmpty())
        return {};
    return PointAt(knots[static_cast<std::size_t>(degree) + 1]);
}

double ActiveNurbsSegment::StartParameter() const
{
    return IsEmpty() ? 0.0 : knots[static_cast<std::size_t>(degree)];
}

double ActiveNurbsSegment::EndParameter() const
{
    return IsEmpty() ? 0.0 : knots[static_cast<std::size_t>(degree) + 1];
}

Polyline ActiveNurbsSegment::Linearize(const LinearizeOptions&, LinearizeMethod) const
{
    return AsCurve().Linearize(FineLinearizeOptions, EqualAngleMethod);
}

CurveSamples ActiveNurbsSegment::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const
{
    return AsCurve().LinearizeWithParameters(range, request);
}

double ActiveNurbsSegment::Length() const
{
    return AsCurve().LengthWithOptions(-1.0);
}

bool ActiveNurbsSegment::IsFlat(double tolerance) const
{
    return IsControlPolygonFlat(controlPoints, tolerance);
}

double ActiveNurbsSegment::ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const
{
    return AsCurve().ChordDeviation(tolerance, request, stopEarly);
}

double ActiveNurbsSegment::LengthWithOptions(double limit) const
{
    return AsCurve().LengthWithOptions(limit);
}

Rect<double, 0u> ActiveNurbsSegment::BoundingBoxWithOptions(const LinearizeOptions& options,
                                                            LinearizeMethod method) const
{
    return AsCurve().BoundingBoxWithOptions(options, method);
}

double ActiveNurbsSegment::SpeedAt(double t) const
{
    const Point<double, 0u> d = PointAndDerivativeAt(t).second;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

Point<double, 0u> ActiveNurbsSegment::DerivativeAt(double t) const
{
    return PointAndDerivativeAt(t).second;
}

std::pair<Point<double, 0u>, Point<double, 0u>> ActiveNurbsSegment::PointAndDerivativeAt(double t) const
{
    if (IsEmpty())
        return {};
    BasisScratch scratch(degree, 2);
    double* N = scratch.Array(0);
    double* D = scratch.Array(1);
    Detail::NurbsBasisInto(knots.data(), degree, t, N, D);
    const WeightedSum a = Accumulate(controlPoints, N);
    const WeightedSum d = Accumulate(controlPoints, D);
    const long double w2 = a.w * a.w;
    const Point<double, 0u> point(static_cast<double>(a.x / a.w), static_cast<double>(a.y / a.w));
    const Point<double, 0u> derivative(static_cast<double>(d.x / a.w - a.x * d.w / w2),
                                       static_cast<double>(d.y / a.w - a.y * d.w / w2));
    return {point, derivative};
}

Point<double, 0u> ActiveNurbsSegment::SecondDerivativeAt(double t) const
{
    if (IsEmpty())
        return {};
    BasisScratch scratch(degree, 5);
    double* N = scratch.Array(0);
    double* D = scratch.Array(1);
    Detail::NurbsBasisInto(knots.data(), degree, t, N, D);
    Detail::NurbsBasisSecondInto(knots.data(), degree, t, scratch.Array(2), scratch.Array(3), scratch.Array(4));
    const WeightedSum a = Accumulate(controlPoints, N);
    const WeightedSum d = Accumulate(controlPoints, D);
    const WeightedSum s = Accumulate(controlPoints, scratch.Array(4));
    const long double w = a.w;
    const long double w2 = w * w;
    const long double w3 = w2 * w;
    const long double x = (s.x * w - a.x * s.w) / w2 - 2.0L * d.w * (d.x * w - a.x * d.w) / w3;
    const long double y = (s.y * w - a.y * s.w) / w2 - 2.0L * d.w * (d.y * w - a.y * d.w) / w3;
    return {static_cast<double>(x), static_cast<double>(y)};
}

double ActiveNurbsSegment::Curvature(double t) const
{
    const Point<double, 0u> d1 = DerivativeAt(t);
    const Point<double, 0u> d2 = SecondDerivativeAt(t);
    const double speed = std::sqrt(d1.x * d1.x + d1.y * d1.y);
    const double cubed = speed * speed * speed;
    if (cubed <= 1e-12)
        return std::numeric_limits<double>::max();
    return (d1.x * d2.y - d1.y * d2.x) / cubed;
}

double ActiveNurbsSegment::MaxWeight() const
{
    if (controlPoints.empty())
        return 0.0;
    double result = controlPoints.front().weight;
    for (const WeightedPoint& p : controlPoints)
        result = std::max(result, p.weight);
    return result;
}

double ActiveNurbsSegment::MinWeight() const
{
    if (controlPoints.empty())
        return 0.0;
    double result = controlPoints.front().weight;
    for (const WeightedPoint& p : controlPoints)
        result = std::min(result, p.weight);
    return result;
}

double ActiveNurbsSegment::ControlPolygonLength() const
{
    double sum = 0.0;
    for (std::size_t k = 1; k < controlPoints.size(); ++k)
        sum += controlPoints[k - 1].point.DistanceTo(controlPoints[k].point);
    return sum;
}

Nurbs ActiveNurbsSegment::AsCurve() const
{
    return Nurbs(controlPoints, knots);
}

} // namespace Halvorn
