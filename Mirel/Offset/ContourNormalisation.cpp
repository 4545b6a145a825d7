/*
 * Rewrites paths into a simpler form within tolerances and counts their curves by kind.
 * Neighbouring arcs about one centre become one arc or a circle, neighbouring straight runs become
 * one run, points lying on a straight line are dropped, and a closed path can be made to begin at
 * another of its segments. The path steps build their result anew and share nothing but the
 * object's tolerances. An arc or straight run stores where it ends but not where it begins, so the
 * code carries a current point along or asks SegmentStarts.
 */
#include "Curves/AbsCurveVar.h"
#include "Geometry/SegmentGeometry.h"
#include "Offset/ShapeMatching.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Halvorn {

namespace {

// Whether the summed sweep s (radians) is a full turn within the relative
// tolerance, whichever way the arcs run.
bool IsFullTurn(double s, double relative)
{
    // Half the sweep is compared with pi, and the tolerance scales with the larger of the two plus
    // 1. Near a full turn with a relative tolerance of 2.5e-6, the half may miss pi by about 4.14
    // * 2.5e-6 = 1.04e-5, so the sweep itself may miss 2 pi by about 2.1e-5 radians.
    const double half = std::fabs(s) / 2.0;
    const double tolerance = (half > std::numbers::pi ? half + 1.0 : std::numbers::pi + 1.0) * relative;
    return std::fabs(std::numbers::pi - half) < tolerance;
}

// The path of one full circle about centre from start, turning the way the
// summed sweep s turns.
Path FullCircle(const Point<double, 0u>& centre, const Point<double, 0u>& start, double s)
{
    Path circle(start);
    circle.AppendAsIs(Path::SeqCircle(centre, start, s < 0.0 ? Direction::Negative : Direction::Positive));
    return circle;
}

// Where each segment of the path begins.
std::vector<Point<double, 0u>> SegmentStarts(const Path& path)
{
    std::vector<Point<double, 0u>> starts;
    Point<double, 0u> current = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        starts.push_back(current);
        current = Path::EndPointOf(segment);
    }
    return starts;
}

double RoundToThousandth(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

} // namespace

// The numbers are added to what counts already holds, so one object can gather several paths. The
// path pointer is overwritten each time and refers to the caller's path, which must outlive its
// use.
void CountCurves(const Path& path, CurveCounts& counts)
{
    CurveList curves;
    path.ToCurves(curves);
    for (const AbsCurveVar& curve : curves) {
        switch (curve.Kind()) {
        case CurveKind::Nurbs:
            ++counts.nurbs;
            break;
        case CurveKind::SimpleLine:
            ++counts.lines;
            break;
        case CurveKind::Arc:
            ++counts.arcs;
            break;
        case CurveKind::EllipticalArc:
            ++counts.ellipticalArcs;
            break;
        case CurveKind::Polyline:
            ++counts.polylines;
            break;
        case CurveKind::Bezier2:
            ++counts.bezier2;
            break;
        case CurveKind::Bezier3:
            ++counts.bezier3;
            break;
        case CurveKind::Circle:
            ++counts.circles;
            break;
        // Other kinds raise no counter of their own; they still show in segments, which is taken
        // from the path and not from this loop.
        default:
            break;
        }
    }
    counts.segments += static_cast<std::int32_t>(path.SegmentCount());
    ++counts.paths;
    counts.path = &path;
}

// Only b's centre is rounded, so the order of the arguments matters, and equal centres can come
// out up to about 0.0007 apart (0.0005 in x and in y).
double ShapeMatching::ArcCentreDistance(const Arc& a, const Arc& b)
{
    const Point<double, 0u> cb = b.Center();
    return a.Center().DistanceTo({RoundToThousandth(cb.x), RoundToThousandth(cb.y)});
}

// The candidate is one arc with the summed sweep from a's start to b's end; merged is written only
// when both tests pass.
bool ShapeMatching::MergeTwoArcs(const Arc& a, const Arc& b, std::optional<Arc>& merged) const
{
    const Arc joined(a.Sweep() + b.Sweep(), a.StartPoint(), b.EndPoint());
    // One-sided: radii of 10 and 10 with a joined radius of 9.997 pass (0.003), with 9.995 they
    // fail (0.005). A joined radius above the mean passes here and is left to the centre test.
    if (std::fabs(a.Radius() + b.Radius()) / 2.0 - std::fabs(joined.Radius()) >= 0.004)
        return false;
    if (joined.Center().DistanceTo(b.Center()) > positionTolerance)
        return false;
    merged = joined;
    return true;
}

// The latest arc is held back in pending until the next segment shows whether it can grow.
// Whatever cannot join it first writes it out, which keeps the segments in their order.
Path ShapeMatching::MergeArcs(const Path& path, double position) const
{
    Path result(path.Start());
    std::optional<Arc> pending;
    const auto appendPending = [&] {
        if (pending) {
            result.AppendAsIs(Path::SeqArc(pending->EndPoint(), pending->Sweep()));
            pending.reset();
        }
    };
    Point<double, 0u> current = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        const auto* seqArc = std::get_if<Path::SeqArc>(&segment);
        if (seqArc == nullptr) {
            appendPending();
            result.AppendAsIs(segment);
            current = Path::EndPointOf(segment);
            continue;
        }
        const Arc arc(seqArc->sweep, current, seqArc->end);
        current = seqArc->end;
        if (pending && ArcCentreDistance(*pending, arc) <= position) {
            // The full turn has to be caught before the merge: start and end then practically
            // coincide, and an arc given by its sweep and two ends would have no usable chord to
            // find its centre from. Two half circles about one centre, pi + pi, end here.
            const double s = pending->Sweep() + arc.Sweep();
            if (IsFullTurn(s, 2.5e-6))
                return FullCircle(arc.Center(), path.Start(), s);
            std::optional<Arc> merged;
            if (MergeTwoArcs(*pending, arc, merged)) {
                // The merged arc stays pending, so the next arc is tested against the whole of it:
                // three arcs of 30 degrees grow to 60 and then to 90.
                pending = merged;
                continue;
            }
        }
        appendPending();
        pending = arc;
    }
    appendPending();

    // Across the start of a closed contour.
    if (path.EndPoint().DistanceTo(path.Start()) >= closingTolerance || result.SegmentCount() <= 2)
        return result;
    // The loop never compares the last arc with the first, so an arc divided by the path's start
    // is still in two pieces here.
    const auto* lastSeq = std::get_if<Path::SeqArc>(&result.Segments().back());
    const auto* firstSeq = std::get_if<Path::SeqArc>(&result.Segments().front());
    if (lastSeq == nullptr || firstSeq == nullptr)
        return result;
    const std::vector<Point<double, 0u>> starts = SegmentStarts(result);
    const Arc last(lastSeq->sweep, starts.back(), lastSeq->end);
    const Arc first(firstSeq->sweep, result.Start(), firstSeq->end);
    if (ArcCentreDistance(last, first) > position)
        return result;
    const double s = last.Sweep() + first.Sweep();
    if (IsFullTurn(s, 1e-8))
        return FullCircle(last.Center(), path.Start(), s);
    std::optional<Arc> merged;
    if (!MergeTwoArcs(last, first, merged))
        return result;
    // These three changes belong together. The merged arc takes the first place and begins where
    // the removed last arc began, so the start must move back to that point; the segment now last
    // ends there too, and the contour stays closed.
    result.Segments().pop_back();
    result.Segments().front() = Path::SeqArc(merged->EndPoint(), merged->Sweep());
    result.SetStart(merged->StartPoint());
    return result;
}

// A run that passes through the start of the closed path is joined as well, by beginning the
// result at a segment that does not continue a run.
Path ShapeMatching::JoinStraightRuns(const Path& closed) const
{
    const std::vector<Path::Segment> segments(closed.Segments().begin(), closed.Segments().end());
    const std::size_t n = segments.size();
    std::vector<bool> straight(n);
    bool any = false;
    bool all = true;
    for (std::size_t i = 0; i < n; ++i) {
        straight[i] = std::holds_alternative<Path::SeqPolyline>(segments[i]);
        any = any || straight[i];
        all = all && straight[i];
    }
    if (!any || n == 1)
        return closed;
    // For line, arc, line the result begins at the arc (b = 1) and the two lines meet behind it.
    // If the last segment is the only one that is not straight, the search stops short of it and b
    // stays 0, which serves as well: no run then passes through the start.
    std::size_t b = 0;
    if (straight[0] && !all) {
        for (std::size_t i = 1; i + 2 <= n; ++i) {
            if (!straight[i]) {
                b = i;
                break;
            }
        }
    }
    const std::vector<Point<double, 0u>> starts = SegmentStarts(closed);
    Path result(starts[b]);
    result.AppendAsIs(segments[b]);
    for (std::size_t k = 1; k < n; ++k) {
        const std::size_t i = (b + k) % n;
        const std::size_t before = (i + n - 1) % n;
        // When the segment before is straight, the result's last segment is the run that took it
        // in, so the get below cannot fail. A run's points leave out its start, so appending them
        // repeats no point.
        if (straight[i] && straight[before]) {
            auto& run = std::get<Path::SeqPolyline>(result.Segments().back());
            const auto& more = std::get<Path::SeqPolyline>(segments[i]).points;
            run.points.insert(run.points.end(), more.begin(), more.end());
        } else {
            result.AppendAsIs(segments[i]);
        }
    }
    return result;
}

Polyline ShapeMatching::DropCollinearPoints(const Polyline& run, bool closed) const
{
    const Point<double, 0u>& s = run.Start();
    const std::vector<Point<double, 0u>>& p = run.Points();
    const std::size_t m = p.size();
    if (m == 0)
        return run;
    const auto offLine = [&](const Point<double, 0u>& from, const Point<double, 0u>& to, const Point<double, 0u>& q) {
        return std::fabs(SignedDistanceToLine(DSegment(from, to), q)) >= collinearTolerance;
    };
    std::vector<Point<double, 0u>> kept;
    Point<double, 0u> last = s;
    // Each point is measured against the line from the last kept point to its successor. A dropped
    // point leaves last where it was, so the next line still begins at a point of the result.
    for (std::size_t i = 0; i + 1 < m; ++i) {
        if (offLine(last, p[i + 1], p[i])) {
            kept.push_back(p[i]);
            last = p[i];
        }
    }
    const Point<double, 0u>& end = p[m - 1];
    if (!closed || m <= 2 || kept.empty()) {
        kept.push_back(end);
        return Polyline(s, std::move(kept));
    }
    // The end (the start again) lies on the line from the last kept point
    // to the first one: the run begins and ends at the first kept point, so
    // that it stays closed even when the point after the start was dropped.
    if (offLine(last, kept.front(), end)) {
        kept.push_back(end);
        return Polyline(s, std::move(kept));
    }
    // Copied before the erase, which would otherwise change what it refers to. A square begun at
    // (5, 0) in the middle of an edge, with the points (10, 0), (10, 10), (0, 10), (0, 0), (5, 0),
    // now begins and ends at (10, 0), and (5, 0) is gone.
    const Point<double, 0u> newStart = kept.front();
    kept.erase(kept.begin());
    kept.push_back(newStart);
    return Polyline(newStart, std::move(kept));
}

Path ShapeMatching::SimplifyStraightRuns(const Path& contour) const
{
    Path result(contour.Start());
    Point<double, 0u> current = contour.Start();
    for (const Path::Segment& segment : contour.Segments()) {
        const auto* run = std::get_if<Path::SeqPolyline>(&segment);
        if (run == nullptr || run->points.empty()) {
            result.AppendAsIs(segment);
            current = Path::EndPointOf(segment);
            continue;
        }
        // Closed means that this run alone returns to its own beginning, not that the contour
        // does; a run that is one side of a closed contour counts as open and keeps both its ends.
        const bool closed = run->points.back().DistanceTo(current) < closingTolerance;
        const Polyline simplified = DropCollinearPoints(run->ToPolyline(current), closed);
        if (closed)
            result.SetStart(simplified.Start());
        result.AppendAsIs(Path::SeqPolyline(simplified.Points()));
        current = run->points.back();
    }
    return result;
}

Path ShapeMatching::StartAtNearestSegment(const Path& closed, const Point<double, 0u>& p)
{
    const std::vector<Point<double, 0u>> starts = SegmentStarts(closed);
    std::size_t nearest = 0;
    // Only the starts of segments are candidates, not the points inside a straight run. The strict
    // comparison keeps the earliest of equally near starts, and a path without segments is
    // returned as it is.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        if (starts[i].DistanceTo(p) < starts[nearest].DistanceTo(p))
            nearest = i;
    }
    if (nearest == 0)
        return closed;
    // With four segments and nearest = 2 the order becomes 2, 3, 0, 1. Segment 0 joins on to
    // segment 3 only because the path is closed.
    Path result(starts[nearest]);
    const auto split = std::next(closed.Segments().begin(), static_cast<std::ptrdiff_t>(nearest));
    result.AppendPath(split, closed.Segments().end());
    result.AppendPath(closed.Segments().begin(), split);
    return result;
}

} // namespace Halvorn
