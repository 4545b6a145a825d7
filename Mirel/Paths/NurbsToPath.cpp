// NURBS curves as paths of straight pieces, arcs and Bezier pieces, and the
// box of a NURBS taken from that path.
#include "Curves/ArcFitting.h"
#include "Curves/ChordDistance.h"
#include "Curves/Linearizer.h"
#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"
#include "Curves/NurbsSampling.h"
#include "Paths/CurveConversion.h"
#include "Paths/NurbsSpans.h"

#include <cmath>
#include <optional>

namespace Halvorn {

namespace {

using namespace NurbsSpans;

// The check of the sampled chords: the span is probed at the eighths of each
// chord against this share of the tolerance (between two probes the curve
// may bulge a little beyond them); a failing chord is halved, at most
// maxHalvings times and not below minimumStepShare of the span. The samplers
// stop splitting at their minimum step and test a few points per chord, so
// over a rational span whose speed varies strongly a chord can pass them
// while it lies farther from the curve than the tolerance.
constexpr int probes = 8;
constexpr double probeShare = 0.95;
constexpr int maxHalvings = 12;
constexpr double minimumStepShare = 1e-6;

// The samples of the span from t0 to t1 by the sampler of the choice, the
// point at t0 first.
CurveSamples SampleSpan(const ActiveNurbsSegment& segment, double t0, double t1, const LinearizeOptions& options,
                        LinearizeMethod linearizerChoice)
{
    const Interval range(t0, t1);
    if (linearizerChoice == ProjectionBasedMethod) {
        LinearizerProjectionBased sampler(segment, range);
        return LinearizeToSamples(sampler, options, true, range);
    }
    LinearizerDerivationBased sampler(segment, range);
    return LinearizeToSamples(sampler, options, true, range);
}

// Appends b, after the points that halving the chord a-b needs wherever a
// probe of the span lies farther than the tolerance from it.
void AppendChecked(const ActiveNurbsSegment& segment, const CurveSample& a, const CurveSample& b, double tolerance,
                   double minimumStep, int depth, std::vector<Point<double, 0u>>& points)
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
    AppendChecked(segment, a, middle, tolerance, minimumStep, depth - 1, points);
    AppendChecked(segment, middle, b, tolerance, minimumStep, depth - 1, points);
}

// The points of the span after the point at t0: the sampler's points, each
// chord checked against the tolerance. No chord keeps within a tolerance of
// 0 or less: the sampler's own minimum step decides there.
std::vector<Point<double, 0u>> SpanPoints(const ActiveNurbsSegment& segment, double t0, double t1,
                                          const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    const CurveSamples samples = SampleSpan(segment, t0, t1, options, linearizerChoice);
    const bool check = options.tolerance > 0.0;
    const double probeTolerance = options.tolerance * probeShare;
    const double minimumStep = std::fabs(t1 - t0) * minimumStepShare;
    std::vector<Point<double, 0u>> points;
    points.reserve(samples.size());
    for (std::size_t k = 1; k < samples.size(); ++k) {
        if (check)
            AppendChecked(segment, samples[k - 1], samples[k], probeTolerance, minimumStep, maxHalvings, points);
        else
            points.push_back(samples[k].point);
    }
    return points;
}

// A polynomial span: exactly its Bezier piece, or its chord where that piece
// is flat within the tolerance.
void AppendPolynomialSpan(Path& path, const ActiveNurbsSegment& segment, double t0, double t1, double tolerance)
{
    switch (segment.Degree()) {
    case 0:
        // A point: the next span's bridge reaches it.
        return;
    case 1:
        path.LineTo(segment.PointAt(t1));
        return;
    case 2: {
        const Bezier2 piece = SpanBezier2(segment, t0, t1);
        const auto& c = piece.ControlPoints();
        if (piece.IsFlat(tolerance))
            path.LineTo(c[2]);
        else
            path.AppendAsIs(Path::SeqBezier2(c[1], c[2]));
        return;
    }
    default: {
        const Bezier3 piece = SpanBezier3(segment, t0, t1);
        const auto& c = piece.ControlPoints();
        if (piece.IsFlat(tolerance))
            path.LineTo(c[3]);
        else
            path.AppendAsIs(Path::SeqBezier3(c[1], c[2], c[3]));
        return;
    }
    }
}

// A rational span or one of degree 4 and more: its chord when its control
// polygon is flat, the arc that it is, or the sampler's points.
void AppendGeneralSpan(Path& path, const ActiveNurbsSegment& segment, double t0, double t1,
                       const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    if (IsControlPolygonFlat(segment.ControlPoints(), options.tolerance)) {
        path.LineTo(segment.PointAt(t1));
        return;
    }
    if (const std::optional<Arc> arc = FitArcToCurve(segment, t0, t1, arcTolerance)) {
        path.AppendAsIs(Path::SeqArc(segment.PointAt(t1), arc->Sweep()));
        return;
    }
    path.AddPolyline(SpanPoints(segment, t0, t1, options, linearizerChoice));
}

} // namespace

Path NurbsToPath(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    Path result(curve.StartPoint());
    ForEachSpan(curve, [&](std::size_t, const ActiveNurbsSegment& segment, double t0, double t1) {
        const Point<double, 0u> p0 = segment.PointAt(t0);
        if (result.EndPoint().DistanceTo(p0) > gapDistance)
            result.LineTo(p0);
        if (IsPolynomialSpan(segment))
            AppendPolynomialSpan(result, segment, t0, t1, options.tolerance);
        else
            AppendGeneralSpan(result, segment, t0, t1, options, linearizerChoice);
    });
    return result;
}

Rect<double, 0u> NurbsBoundingBox(const Nurbs& curve, const LinearizeOptions& options,
                                  LinearizeMethod linearizerChoice)
{
    return NurbsToPath(curve, options, linearizerChoice).BoundingBoxWithOptions(FineLinearizeOptions,
                                                                                 EqualAngleMethod);
}

} // namespace Halvorn
