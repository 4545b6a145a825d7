// What can be asked of a path: the curve interface, curve lists, boxes.
// Every query walks the segments from the start point, keeping the current
// point where the next segment begins.
#include "Paths/PathQueries.h"

#include "Curves/Arc.h"
#include "Geometry/ChordDistance.h"
#include "Support/Goof.h"
#include "Support/RecentResults.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>

namespace Halvorn {

namespace {

// Where the curve of the segment ends when it begins at current: its own end
// point, except that a straight run without points stays at current.
Point<double, 0u> WalkEnd(const Path::Segment& segment, const Point<double, 0u>& current)
{
    if (const auto* run = std::get_if<Path::SeqPolyline>(&segment); run && run->points.empty())
        return current;
    return Path::EndPointOf(segment);
}

// The segments that are complete in themselves and may leave a gap before them.
bool IsSelfContained(const Path::Segment& segment)
{
    const Path::Kind kind = Path::KindOf(segment);
    return kind == Path::Kind::Circle || kind == Path::Kind::Ellipse || kind == Path::Kind::Nurbs;
}

// The gap from current to where the curve actually begins.
double GapBefore(const Path::Segment& segment, const Curve2D& curve, const Point<double, 0u>& current)
{
    return IsSelfContained(segment) ? current.DistanceTo(curve.PointAt(curve.StartParameter())) : 0.0;
}

// The length of the straight piece from a to b.
double ChordLength(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The sine of half a turn, which an arc's length takes its radius from.
// That of a quarter turn, which the corners of rectangles turn, is worked
// out once, by the library at run time as every other (through a volatile,
// not by the compiler). A half turn's length takes no sine.
double SineAtRunTime(double angle)
{
    volatile double argument = angle;
    return std::sin(argument);
}
struct HalfTurnSine {
    double operator()(double turn) const
    {
        if (turn == std::numbers::pi / 2.0) {
            static const double quarterTurn = SineAtRunTime(std::numbers::pi / 2.0 / 2.0);
            return quarterTurn;
        }
        return std::sin(turn / 2.0);
    }
};
using HalfTurnSines = RecentResults<HalfTurnSine>;

// The length of the arc of the sweep from start to end, as Arc gives it (the
// same cases: an arc of almost no sweep is its chord, an arc whose ends
// coincide has the chord as its radius, and one of a tiny chord or almost a
// half turn has half the chord), from the chord and one sine instead of the
// centre.
double ArcLength(const Point<double, 0u>& start, const Point<double, 0u>& end, double sweep, HalfTurnSines& sines)
{
    constexpr double chordSweep = 1e-7, coincidence = 1e-12, shortChord = 1e-7;
    const double chord = ChordLength(start, end);
    const double turn = std::fabs(sweep);
    if (turn >= 2.0 * std::numbers::pi)
        return Arc(sweep, start, end).Length(); // which refuses it
    if (!(turn > chordSweep))
        return chord;
    const double dx = std::fabs(end.x - start.x), dy = std::fabs(end.y - start.y);
    if (dx <= coincidence && dy <= coincidence)
        return turn * chord;
    // Either distance above shortChord, as the greater of them would be.
    if ((dx > shortChord || dy > shortChord) && std::fabs(turn - std::numbers::pi) > chordSweep)
        return turn * chord / (2.0 * sines.Of(turn));
    return turn * chord / 2.0;
}

// sum with the lengths of the straight pieces from start through the
// points added one after the other.
double AddRunLength(double sum, Point<double, 0u> start, std::span<const Point<double, 0u>> points)
{
    for (const Point<double, 0u>& p : points) {
        sum += ChordLength(start, p);
        start = p;
    }
    return sum;
}

// sum with the arc's length (ArcLength) added. Out of line, as the other
// kinds' below, so that the sum over a path stays in a register through
// the calls rather than in memory.
[[gnu::noinline]] double AddArcLength(double sum, const Point<double, 0u>& start, const Point<double, 0u>& end,
                                      double sweep, HalfTurnSines& sines)
{
    return sum + ArcLength(start, end, sweep, sines);
}

// sum with the gap before the curve of a segment of another kind and the
// curve's length added, in that order; current becomes the curve's end.
[[gnu::noinline]] double AddCurveLength(double sum, const Path::Segment& segment, Point<double, 0u>& current)
{
    const AbsCurveVar curve = Path::CurveOf(segment, current);
    const Curve2D& c = curve.Curve();
    sum += GapBefore(segment, c, current);
    sum += c.Length();
    current = c.EndPoint();
    return sum;
}

void ExtendByBox(Rect<double, 0u>& box, const Rect<double, 0u>& part)
{
    box.Extend(part.first);
    box.Extend(part.second);
}

// The box of the start point, of every point of the straight runs and of the
// box that curveBox gives for every other segment's curve.
template <class CurveBox>
Rect<double, 0u> BoxOfSegments(const Point<double, 0u>& start, const Path::SegmentList& segments, CurveBox curveBox)
{
    Rect<double, 0u> box(start, start);
    Point<double, 0u> current = start;
    for (const Path::Segment& segment : segments) {
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            for (const Point<double, 0u>& p : run->points)
                box.Extend(p);
            current = WalkEnd(segment, current);
            continue;
        }
        const AbsCurveVar curve = Path::CurveOf(segment, current);
        ExtendByBox(box, curveBox(curve.Curve()));
        current = curve.Curve().EndPoint();
    }
    return box;
}

} // namespace

Path::SegmentPosition Path::XY(double t) const
{
    const std::size_t n = segments_.size();
    if (n == 0 || !(t >= 0.0) || t > static_cast<double>(n))
        throw Error("Path::XY parameter outside path");
    const auto k = static_cast<std::size_t>(std::floor(t));
    Point<double, 0u> current = start_;
    Point<double, 0u> previous = start_;
    auto it = segments_.begin();
    for (std::size_t i = 0; i < k && it != segments_.end(); ++i, ++it) {
        previous = current;
        current = WalkEnd(*it, current);
    }
    if (it == segments_.end())
        return {previous, 1.0, &segments_.back()};
    return {current, t - static_cast<double>(k), &*it};
}

Point<double, 0u> Path::PointAt(double t) const
{
    const SegmentPosition position = XY(t);
    if (position.local == 0.0)
        return position.start;
    const AbsCurveVar curve = CurveOf(*position.segment, position.start);
    const Curve2D& c = curve.Curve();
    const double s0 = c.StartParameter();
    return c.PointAt(s0 + position.local * (c.EndParameter() - s0));
}

Point<double, 0u> Path::EndPoint() const
{
    if (segments_.empty())
        return start_;
    // The kinds an offset ends in most, read without a call through the
    // segment's curve.
    const Segment& last = segments_.back();
    if (const auto* arc = std::get_if<SeqArc>(&last))
        return arc->end;
    if (const auto* run = std::get_if<SeqPolyline>(&last); run && !run->points.empty())
        return run->points.back();
    return EndPointOf(last);
}

double Path::StartParameter() const
{
    return 0.0;
}

double Path::EndParameter() const
{
    return static_cast<double>(segments_.size());
}

Polyline Path::Linearize(const LinearizeOptions& options, LinearizeMethod method) const
{
    std::vector<Point<double, 0u>> points;
    Point<double, 0u> current = start_;
    for (const Segment& segment : segments_) {
        const AbsCurveVar curve = CurveOf(segment, current);
        const Polyline part = curve.Curve().Linearize(options, method);
        points.insert(points.end(), part.Points().begin(), part.Points().end());
        current = curve.Curve().EndPoint();
    }
    return Polyline(start_, std::move(points));
}

CurveSamples Path::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const
{
    if (segments_.empty())
        return {{start_, range.whole ? 0.0 : range.interval.x}};
    const double n = static_cast<double>(segments_.size());
    const double p0 = range.whole ? 0.0 : range.interval.x;
    const double p1 = range.whole ? n : range.interval.y;
    const double w = (p1 - p0) / n;
    CurveSamples samples{{start_, p0}};
    Point<double, 0u> current = start_;
    double i = 0.0;
    for (const Segment& segment : segments_) {
        const AbsCurveVar curve = CurveOf(segment, current);
        const ParameterRange part{false, Interval(p0 + i * w, p0 + (i + 1.0) * w)};
        const CurveSamples partSamples = curve.Curve().LinearizeWithParameters(part, request);
        if (!partSamples.empty())
            samples.insert(samples.end(), std::next(partSamples.begin()), partSamples.end());
        current = curve.Curve().EndPoint();
        i += 1.0;
    }
    return samples;
}

double Path::Length() const
{
    // The length without a limit (LengthWithOptions gives it for a limit
    // of 0 or below), the additions in the same order as with one: the sum
    // is handed through each segment's addition and back, so that it stays
    // in a register across the calls of the arcs and other curves.
    double sum = 0.0;
    Point<double, 0u> current = start_;
    HalfTurnSines sines;
    for (const Segment& segment : segments_) {
        if (const auto* run = std::get_if<SeqPolyline>(&segment)) {
            if (!run->points.empty()) {
                sum = AddRunLength(sum, current, run->PointSpan());
                current = run->points.back();
            }
            continue;
        }
        if (const auto* arc = std::get_if<SeqArc>(&segment)) {
            sum = AddArcLength(sum, current, arc->end, arc->sweep, sines);
            current = arc->end;
            continue;
        }
        sum = AddCurveLength(sum, segment, current);
    }
    return sum;
}

bool Path::IsFlat(double tolerance) const
{
    return tolerance >= ChordDeviation(tolerance, {EqualAngleMethod, FineLinearizeOptions}, true);
}

double Path::ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const
{
    if (segments_.empty())
        return 1.0;
    const Point<double, 0u> e = EndPoint();
    double running = 0.0;
    Point<double, 0u> current = start_;
    for (const Segment& segment : segments_) {
        const double d = DistanceToSegment(start_, e, current);
        running = std::max(running, d);
        if (stopEarly && running > tolerance)
            return running;
        const AbsCurveVar curve = CurveOf(segment, current);
        running = std::max(running, d + curve.Curve().ChordDeviation(tolerance, request, stopEarly));
        current = curve.Curve().EndPoint();
    }
    return running;
}

double Path::LengthWithOptions(double limit) const
{
    if (!(limit > 0.0))
        return Length();
    double sum = 0.0;
    Point<double, 0u> current = start_;
    HalfTurnSines sines;
    for (const Segment& segment : segments_) {
        if (const auto* run = std::get_if<SeqPolyline>(&segment)) {
            for (const Point<double, 0u>& p : run->points) {
                sum += ChordLength(current, p);
                current = p;
                if (sum > limit)
                    return sum;
            }
            continue;
        }
        if (const auto* arc = std::get_if<SeqArc>(&segment)) {
            // An arc begins where the path ends, and its length knows no
            // limit.
            sum += ArcLength(current, arc->end, arc->sweep, sines);
            if (sum > limit)
                return sum;
            current = arc->end;
            continue;
        }
        const AbsCurveVar curve = CurveOf(segment, current);
        const Curve2D& c = curve.Curve();
        sum += GapBefore(segment, c, current);
        sum += c.LengthWithOptions(limit - sum);
        if (sum > limit)
            return sum;
        current = c.EndPoint();
    }
    return sum;
}

Rect<double, 0u> Path::BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const
{
    return BoxOfSegments(start_, segments_,
                         [&](const Curve2D& curve) { return curve.BoundingBoxWithOptions(options, method); });
}

Rect<double, 0u> Path::BoundingBox() const
{
    return BoxOfSegments(start_, segments_, [](const Curve2D& curve) { return curve.BoundingBox(); });
}

AbsCurveVar Path::SegmentCurve(SegmentList::const_iterator segment) const
{
    const Point<double, 0u> start = segment == segments_.begin() ? start_ : EndPointOf(*std::prev(segment));
    return CurveOf(*segment, start);
}

AbsCurveVar Path::FirstCurve() const
{
    if (segments_.empty())
        return Circle({0.0, 0.0}, {0.0, 0.0}, Direction::Positive);
    return CurveOf(segments_.front(), start_);
}

void Path::ToCurves(CurveList& curves) const
{
    Point<double, 0u> current = start_;
    for (const Segment& segment : segments_) {
        curves.push_back(CurveOf(segment, current));
        current = curves.back().Curve().EndPoint();
    }
}

Path Path::LinearizeKeepingArcs(const LinearizeOptions& options, LinearizeMethod method) const
{
    Path result(start_);
    for (const Segment& segment : segments_) {
        if (const auto* run = std::get_if<SeqPolyline>(&segment)) {
            result.AppendPolyline(*run);
        } else if (const auto* arc = std::get_if<SeqArc>(&segment)) {
            result.AppendArc(*arc);
        } else {
            const AbsCurveVar curve = CurveOf(segment, result.EndPoint());
            result.AddPolyline(curve.Curve().Linearize(options, method).Points());
        }
    }
    return result;
}

CurveList ToCurveList(const Path& path)
{
    CurveList curves;
    path.ToCurves(curves);
    return curves;
}

Rect<double, 0u> ListBoundingBox(std::span<const Path> paths, const LinearizeOptions& options, LinearizeMethod method)
{
    if (paths.empty())
        return {};
    Rect<double, 0u> box = paths.front().BoundingBoxWithOptions(options, method);
    for (const Path& path : paths.subspan(1))
        ExtendByBox(box, path.BoundingBoxWithOptions(options, method));
    return box;
}

Rect<double, 0u> ListBoundingBoxDefault(std::span<const Path> paths)
{
    if (paths.empty())
        return {};
    Rect<double, 0u> box = paths.front().BoundingBox();
    for (const Path& path : paths.subspan(1))
        ExtendByBox(box, path.BoundingBox());
    return box;
}

namespace {

// True when v lies strictly between a and b, in either order.
bool StrictlyBetween(double v, double a, double b)
{
    return (a < v && v < b) || (b < v && v < a);
}

constexpr double axisTolerance = 1e-8;

} // namespace

bool CurvesCrossAxisParallel(const Curve2D& a, const Curve2D& b, Point<double, 0u>& crossing)
{
    const Polyline la = a.Linearize(FineLinearizeOptions, EqualAngleMethod);
    const Polyline lb = b.Linearize(FineLinearizeOptions, EqualAngleMethod);
    if (la.Points().size() != 1 || lb.Points().size() != 1)
        return false;
    const Point<double, 0u> a0 = la.Start(), a1 = la.Points().front();
    const Point<double, 0u> b0 = lb.Start(), b1 = lb.Points().front();
    if (std::fabs(a1.x - a0.x) < axisTolerance && std::fabs(b1.y - b0.y) < axisTolerance) {
        if (!(StrictlyBetween(a0.x, b0.x, b1.x) && StrictlyBetween(b0.y, a0.y, a1.y)))
            return false;
        crossing = {a0.x, b0.y};
        return true;
    }
    if (std::fabs(a1.y - a0.y) < axisTolerance && std::fabs(b1.x - b0.x) < axisTolerance) {
        if (!(StrictlyBetween(b0.x, a0.x, a1.x) && StrictlyBetween(a0.y, b0.y, b1.y)))
            return false;
        crossing = {b0.x, a0.y};
        return true;
    }
    return false;
}

} // namespace Halvorn
