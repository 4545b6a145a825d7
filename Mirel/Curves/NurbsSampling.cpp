#include "Curves/NurbsSampling.h"

#include "Curves/Linearizer.h"
#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"
#include "Curves/Nurbs.h"
#include "Curves/NurbsPieces.h"
#include "Curves/NurbsSpanPolynomial.h"
#include "Geometry/Polyline.h"

#include <cmath>

namespace Halvorn {

namespace {

// A gap between two pieces larger than this (mm) is bridged by a sample.
constexpr double gapDistance = 1e-7;

// Calls visit(segment, a, b) for each span [a, b] of non-zero length, in order.
template <class Visit>
void ForEachSpan(const Nurbs& curve, Visit visit)
{
    const std::vector<double>& U = curve.Knots();
    const std::int64_t lastSpan = static_cast<std::int64_t>(U.size()) - curve.Degree() - 2;
    for (std::int64_t i = curve.Degree(); i <= lastSpan; ++i) {
        if (U[i] == U[i + 1])
            continue;
        visit(ActiveNurbsSegment(U[i], curve), U[i], U[i + 1]);
    }
}

std::vector<Point<double, 0u>> ControlPositions(std::span<const WeightedPoint> points, std::size_t from)
{
    std::vector<Point<double, 0u>> positions;
    positions.reserve(points.size());
    for (std::size_t k = from; k < points.size(); ++k)
        positions.push_back(points[k].point);
    return positions;
}

// The polyline from the first control point through all further ones.
Polyline ControlPolygon(std::span<const WeightedPoint> points)
{
    if (points.empty())
        return Polyline();
    return Polyline(points.front().point, ControlPositions(points, 1));
}

// The samples of one span, the span's start first, with their parameters
// mapped onto the target; the span is evaluated through its polynomials.
CurveSamples SpanSamples(const ActiveNurbsSegment& segment, double a, double b, const LinearizeRequest& request,
                         const Interval& target)
{
    const NurbsSpanPolynomial span(segment);
    if (request.method == ProjectionBasedMethod) {
        LinearizerProjectionBased sampler(span, Interval(a, b));
        return LinearizeToSamples(sampler, request.options, false, target);
    }
    LinearizerDerivationBased sampler(span, Interval(a, b));
    return LinearizeToSamples(sampler, request.options, false, target);
}

} // namespace

bool IsControlPolygonFlat(std::span<const WeightedPoint> points, double tolerance)
{
    if (points.size() < 3)
        return true;
    // The polyline repeats the first point after its start.
    const Polyline polygon(points.front().point, ControlPositions(points, 0));
    return polygon.ChordDeviation(tolerance, {EqualAngleMethod, FineLinearizeOptions}, true) < tolerance;
}

CurveSamples SampleNurbsWithParameters(const Nurbs& curve, const ParameterRange& range, LinearizeRequest request)
{
    const double start = curve.StartParameter();
    const double end = curve.EndParameter();
    double scale = 1.0;
    double offset = 0.0;
    if (!range.whole) {
        const double lo = range.interval.x;
        const double hi = range.interval.y;
        scale = (hi - lo) / (end != start ? end - start : 1.0);
        offset = lo - start * scale;
    }
    const auto map = [&](double u) { return u * scale + offset; };

    // The control polygon's deviation is a length: it is compared with the
    // tolerance squared only while that is the smaller, so that above 1 mm a
    // flat span still stays within the tolerance.
    const double tolerance = request.options.tolerance;
    const double flatness = std::fmin(tolerance, tolerance * tolerance);

    CurveSamples samples{{curve.StartPoint(), map(start)}};
    ForEachSpan(curve, [&](const ActiveNurbsSegment& segment, double a, double b) {
        const Point<double, 0u> q = segment.PointAt(a);
        if (q.DistanceTo(samples.back().point) > gapDistance)
            samples.push_back({q, map(a)});
        if (IsControlPolygonFlat(segment.ControlPoints(), flatness)) {
            samples.push_back({segment.PointAt(b), map(b)});
            return;
        }
        CurveSamples part = SpanSamples(segment, a, b, request, Interval(map(a), map(b)));
        if (part.empty())
            return;
        // The span's end keeps its mapped knot exactly, free of the
        // sampler's rounding.
        part.back().parameter = map(b);
        samples.insert(samples.end(), part.begin() + 1, part.end());
    });
    return samples;
}

Rect<double, 0u> ControlPolygonBoundingBox(const Nurbs& curve)
{
    if (curve.Knots().empty() || curve.ControlPoints().empty())
        return {};
    return ControlPolygon(curve.ControlPoints()).BoundingBox();
}

// The curve as lines, arcs and Bezier pieces within the tolerance, each piece
// linearised with the same options and method.
Polyline Nurbs::Linearize(const LinearizeOptions& options, LinearizeMethod method) const
{
    if (knots.empty())
        return Polyline({}, {Point<double, 0u>()});
    std::vector<Point<double, 0u>> points;
    for (const AbsCurveVar& piece : NurbsToCurves(*this, options, method)) {
        const Polyline part = piece.Curve().Linearize(options, method);
        points.insert(points.end(), part.Points().begin(), part.Points().end());
    }
    return Polyline(StartPoint(), std::move(points));
}

CurveSamples Nurbs::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const
{
    return SampleNurbsWithParameters(*this, range, request);
}

bool Nurbs::IsFlat(double tolerance) const
{
    return IsControlPolygonFlat(controlPoints, tolerance);
}

double Nurbs::ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const
{
    if (knots.empty())
        return 1.0;
    const double polygon = ControlPolygon(controlPoints).ChordDeviation(tolerance, request, stopEarly);
    if (tolerance > polygon)
        return tolerance;
    return Linearize(request.options, request.method).ChordDeviation(tolerance, request, stopEarly);
}

// The box of the curve's lines, arcs and Bezier pieces.
Rect<double, 0u> Nurbs::BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const
{
    if (knots.empty())
        return {};
    return NurbsBoundingBox(*this, options, method);
}

Rect<double, 0u> Nurbs::BoundingBox() const
{
    if (knots.empty())
        return {};
    return ControlPolygonBoundingBox(*this);
}

} // namespace Halvorn
