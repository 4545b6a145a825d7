#include "Curves/NurbsSampling.h"

#include "Curves/ChordDistance.h"
#include "Curves/Linearizer.h"
#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"
#include "Curves/Nurbs.h"
#include "Paths/Polyline.h"

#include <cmath>

namespace Halvorn {

namespace {

// A gap between two pieces larger than this (mm) is bridged by a sample.
constexpr double gapDistance = 1e-7;

// The chord check of the linearisation: the curve is probed at the eighths
// of each chord against 0.9 times the tolerance (between two probes the
// curve may bulge a little beyond them); a failing chord is halved, at most
// 12 times and not below a millionth of its span.
constexpr int probes = 8;
constexpr double probeShare = 0.9;
constexpr int maxHalvings = 12;
constexpr double minimumStepShare = 1e-6;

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
// mapped onto the target.
CurveSamples SpanSamples(const ActiveNurbsSegment& segment, double a, double b, const LinearizeRequest& request,
                         const Interval& target)
{
    if (request.method == ProjectionBasedMethod) {
        LinearizerProjectionBased sampler(segment, Interval(a, b));
        return LinearizeToSamples(sampler, request.options, false, target);
    }
    LinearizerDerivationBased sampler(segment, Interval(a, b));
    return LinearizeToSamples(sampler, request.options, false, target);
}

// Appends the chord from sample a to sample b, halved wherever a probe of
// the curve lies farther than the tolerance from it. The samplers test one
// point per chord, so a chord over a piece of varying speed or curvature
// can pass them while it deviates by more.
void AppendWithinTolerance(const ActiveNurbsSegment& segment, const CurveSample& a, const CurveSample& b,
                           double tolerance, double minimumStep, int depth, std::vector<Point<double, 0u>>& points)
{
    bool fine = true;
    for (int j = 1; j < probes && fine; ++j) {
        const double t = a.parameter + (b.parameter - a.parameter) * j / static_cast<double>(probes);
        fine = DistanceToSegment(a.point, b.point, segment.PointAt(t)) <= tolerance;
    }
    if (fine || depth == 0 || !(std::fabs(b.parameter - a.parameter) > minimumStep)) {
        points.push_back(b.point);
        return;
    }
    const double tm = (a.parameter + b.parameter) / 2.0;
    const CurveSample middle{segment.PointAt(tm), tm};
    AppendWithinTolerance(segment, a, middle, tolerance, minimumStep, depth - 1, points);
    AppendWithinTolerance(segment, middle, b, tolerance, minimumStep, depth - 1, points);
}

// The points of one span after its start: the adaptive sampler's (equal
// angle steps take the projection-based sampler, as Bezier pieces do), each
// chord checked against the tolerance.
void AppendSpanPoints(const ActiveNurbsSegment& segment, double a, double b, const LinearizeOptions& options,
                      LinearizeMethod method, std::vector<Point<double, 0u>>& points)
{
    const LinearizeMethod sampler = method == EqualAngleMethod ? ProjectionBasedMethod : method;
    const CurveSamples samples = SpanSamples(segment, a, b, {sampler, options}, Interval(a, b));
    // No chord keeps within a tolerance of 0 or less: the samplers' own
    // minimum step decides there.
    const bool check = options.tolerance > 0.0;
    const double probeTolerance = options.tolerance * probeShare;
    const double minimumStep = std::fabs(b - a) * minimumStepShare;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        if (check)
            AppendWithinTolerance(segment, samples[k - 1], samples[k], probeTolerance, minimumStep, maxHalvings,
                                  points);
        else
            points.push_back(samples[k].point);
    }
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

// Interim body until curves convert into paths of lines, arcs and Bezier
// segments: each span is sampled directly. A span whose control polygon is
// flat within the tolerance is its chord; any other span takes the adaptive
// sampler's points, with every chord checked against the tolerance.
Polyline Nurbs::Linearize(const LinearizeOptions& options, LinearizeMethod method) const
{
    if (knots.empty())
        return Polyline({}, {Point<double, 0u>()});
    const Point<double, 0u> start = StartPoint();
    std::vector<Point<double, 0u>> points;
    ForEachSpan(*this, [&](const ActiveNurbsSegment& segment, double a, double b) {
        const Point<double, 0u>& last = points.empty() ? start : points.back();
        const Point<double, 0u> q = segment.PointAt(a);
        if (q.DistanceTo(last) > gapDistance)
            points.push_back(q);
        if (IsControlPolygonFlat(segment.ControlPoints(), options.tolerance)) {
            points.push_back(segment.PointAt(b));
            return;
        }
        AppendSpanPoints(segment, a, b, options, method, points);
    });
    if (points.empty())
        points.push_back(EndPoint());
    return Polyline(start, std::move(points));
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
    // Interim: the linearisation of the spans sampled directly (see Linearize).
    return Linearize(request.options, request.method).ChordDeviation(tolerance, request, stopEarly);
}

// Interim body until curves convert into paths: the box of the
// linearisation, which lies within the options' tolerance of the curve's box.
Rect<double, 0u> Nurbs::BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const
{
    if (knots.empty())
        return {};
    return Linearize(options, method).BoundingBox();
}

Rect<double, 0u> Nurbs::BoundingBox() const
{
    if (knots.empty())
        return {};
    return ControlPolygonBoundingBox(*this);
}

} // namespace Halvorn
