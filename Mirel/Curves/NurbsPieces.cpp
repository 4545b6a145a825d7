// NURBS curves as straight pieces, arcs and Bezier pieces, span by span.
#include "Curves/NurbsPieces.h"

#include "Curves/ArcFitting.h"
#include "Curves/Linearizer.h"
#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"
#include "Curves/Nurbs.h"
#include "Curves/NurbsSampling.h"
#include "Curves/NurbsSpanPolynomial.h"
#include "Curves/NurbsSpans.h"
#include "Geometry/ChordDistance.h"

#include <cmath>
#include <optional>
#include <utility>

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
// point at t0 first. The derivation-based sampler emits only its samples
// whatever the flag, and runs without the second flat level: the chords are
// checked afterwards.
CurveSamples SampleSpan(const ActiveNurbsSegment& segment, double t0, double t1, const LinearizeOptions& options,
                        LinearizeMethod linearizerChoice)
{
    const Interval range(t0, t1);
    if (linearizerChoice == ProjectionBasedMethod) {
        LinearizerProjectionBased sampler(segment, range);
        return LinearizeToSamples(sampler, options, true, range);
    }
    LinearizerDerivationBased sampler(segment, range);
    return LinearizeToSamples(sampler, options, false, range);
}

// Whether every probe of the span lies within the tolerance of the chord
// a-b. Where the chord gives a direction and the weight sums are positive,
// the distance from the segment is compared in the span's homogeneous
// coordinates, with no division per probe: the point A / W projects onto
// the chord where 0 <= (A - a W) . ab <= |ab|^2 W, and lies within the
// tolerance of it where |(A - a W) x ab|^2 <= tol^2 |ab|^2 W^2 (of an end
// where |A - a W|^2 <= tol^2 W^2).
bool ProbesWithin(const NurbsSpanPolynomial& segment, const CurveSample& a, const CurveSample& b, double tolerance)
{
    const Point<double, 0u> ab = b.point - a.point;
    const double length2 = SquaredLength(ab);
    const double tolerance2 = tolerance * tolerance;
    for (int j = 1; j < probes; ++j) {
        const double t = a.parameter + (b.parameter - a.parameter) * j / static_cast<double>(probes);
        const NurbsSpanPolynomial::Homogeneous q = segment.HomogeneousAt(t);
        if (length2 < 1e-10 || !(q.w > 0.0)) {
            if (!(Point<double, 0u>::ProjectOntoChord(a.point, b.point, segment.PointAt(t), true, true)
                      .squaredDistance <= tolerance2))
                return false;
            continue;
        }
        const double px = q.x - a.point.x * q.w, py = q.y - a.point.y * q.w;
        const double along = px * ab.x + py * ab.y;
        double distance2, limit2;
        if (along < 0.0) {
            distance2 = px * px + py * py;
            limit2 = tolerance2 * q.w * q.w;
        } else if (along > length2 * q.w) {
            const double rx = px - ab.x * q.w, ry = py - ab.y * q.w;
            distance2 = rx * rx + ry * ry;
            limit2 = tolerance2 * q.w * q.w;
        } else {
            const double cross = px * ab.y - py * ab.x;
            distance2 = cross * cross;
            limit2 = tolerance2 * length2 * q.w * q.w;
        }
        if (!(distance2 <= limit2))
            return false;
    }
    return true;
}

// Appends b, after the points that halving the chord a-b needs wherever a
// probe of the span lies farther than the tolerance from it.
void AppendChecked(const NurbsSpanPolynomial& segment, const CurveSample& a, const CurveSample& b, double tolerance,
                   double minimumStep, int depth, std::vector<Point<double, 0u>>& points)
{
    const bool fine = ProbesWithin(segment, a, b, tolerance);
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
std::vector<Point<double, 0u>> SpanPoints(const NurbsSpanPolynomial& segment, double t0, double t1,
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
void AppendPolynomialSpan(NurbsPieceSink& path, const ActiveNurbsSegment& segment, double t0, double t1,
                          double tolerance)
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
            path.Bezier2To(c[1], c[2]);
        return;
    }
    default: {
        const Bezier3 piece = SpanBezier3(segment, t0, t1);
        const auto& c = piece.ControlPoints();
        if (piece.IsFlat(tolerance))
            path.LineTo(c[3]);
        else
            path.Bezier3To(c[1], c[2], c[3]);
        return;
    }
    }
}

// Bridges a jump from where the pieces so far end to the start of the next
// span.
void BridgeTo(NurbsPieceSink& path, const Point<double, 0u>& start)
{
    if (path.EndPoint().DistanceTo(start) > gapDistance)
        path.LineTo(start);
}

// A rational span or one of degree 4 and more, after the bridge to its
// start: its chord when its control polygon is flat, the arc that it is, or
// the sampler's points.
void AppendGeneralSpan(NurbsPieceSink& path, ActiveNurbsSegment&& segment, double t0, double t1,
                       const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    if (IsControlPolygonFlat(segment.ControlPoints(), options.tolerance)) {
        BridgeTo(path, segment.PointAt(t0));
        path.LineTo(segment.PointAt(t1));
        return;
    }
    // From here on the span is evaluated through its polynomials, which take
    // the segment over; they hold its start point, worked out as the
    // segment works it out.
    const NurbsSpanPolynomial span(std::move(segment));
    BridgeTo(path, span.PointAt(t0));
    if (const std::optional<Arc> arc = FitArcToCurve(span, t0, t1, arcTolerance)) {
        path.ArcTo(span.ActiveNurbsSegment::PointAt(t1), arc->Sweep());
        return;
    }
    path.PointsTo(SpanPoints(span, t0, t1, options, linearizerChoice));
}

// Collects the pieces as curves. A run of straight pieces is held back until
// something else follows or the list is taken, and then becomes one polyline
// from where the curves before it end.
class CurveCollector final : public NurbsPieceSink {
public:
    explicit CurveCollector(const Point<double, 0u>& start) : start_(start), end_(start) {}

    Point<double, 0u> EndPoint() const override { return end_; }
    void LineTo(const Point<double, 0u>& p) override
    {
        run_.push_back(p);
        end_ = p;
    }
    void PointsTo(const std::vector<Point<double, 0u>>& points) override
    {
        if (points.empty())
            return;
        run_.insert(run_.end(), points.begin(), points.end());
        end_ = points.back();
    }
    void Bezier2To(const Point<double, 0u>& control, const Point<double, 0u>& end) override
    {
        FlushRun();
        Add(Bezier2(Current(), control, end), end);
    }
    void Bezier3To(const Point<double, 0u>& control1, const Point<double, 0u>& control2,
                   const Point<double, 0u>& end) override
    {
        FlushRun();
        Add(Bezier3(Current(), control1, control2, end), end);
    }
    void ArcTo(const Point<double, 0u>& end, double sweep) override
    {
        FlushRun();
        Add(Arc(sweep, Current(), end), end);
    }

    CurveList Take()
    {
        FlushRun();
        return std::move(curves_);
    }

private:
    // Where the next curve begins: the end of the curve before it.
    Point<double, 0u> Current() const { return curves_.empty() ? start_ : curves_.back().Curve().EndPoint(); }
    void FlushRun()
    {
        if (run_.empty())
            return;
        const Point<double, 0u> from = Current();
        curves_.emplace_back(Polyline(from, std::move(run_)));
        run_.clear();
    }
    // Appends a curve built from Current() after the run has been flushed.
    void Add(AbsCurveVar curve, const Point<double, 0u>& end)
    {
        curves_.push_back(std::move(curve));
        end_ = end;
    }

    Point<double, 0u> start_;
    Point<double, 0u> end_;
    std::vector<Point<double, 0u>> run_;
    CurveList curves_;
};

} // namespace

void ConvertNurbsSpans(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice,
                       NurbsPieceSink& sink)
{
    ForEachSpan(curve, [&](std::size_t, ActiveNurbsSegment&& segment, double t0, double t1) {
        if (IsPolynomialSpan(segment)) {
            BridgeTo(sink, segment.PointAt(t0));
            AppendPolynomialSpan(sink, segment, t0, t1, options.tolerance);
        } else {
            AppendGeneralSpan(sink, std::move(segment), t0, t1, options, linearizerChoice);
        }
    });
}

CurveList NurbsToCurves(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    CurveCollector collector(curve.StartPoint());
    ConvertNurbsSpans(curve, options, linearizerChoice, collector);
    return collector.Take();
}

Rect<double, 0u> NurbsBoundingBox(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    const Point<double, 0u> start = curve.StartPoint();
    Rect<double, 0u> box(start, start);
    for (const AbsCurveVar& piece : NurbsToCurves(curve, options, linearizerChoice)) {
        if (const auto* run = std::get_if<Polyline>(&piece)) {
            for (const Point<double, 0u>& p : run->Points())
                box.Extend(p);
            continue;
        }
        const Rect<double, 0u> part = piece.Curve().BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
        box.Extend(part.first);
        box.Extend(part.second);
    }
    return box;
}

} // namespace Halvorn
