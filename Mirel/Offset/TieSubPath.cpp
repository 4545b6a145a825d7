#include "Offset/TieSubPath.h"

#include "Curves/Arc.h"
#include "Paths/SubPath.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <utility>
#include <variant>

namespace Halvorn {

void LineToUnlessThere(Path& path, const Point<double, 0u>& p, double tolerance)
{
    if (!PointsCoincide(path.EndPoint(), p, tolerance))
        path.LineTo(p);
}

void AppendPartSegments(Path& path, Path&& part)
{
    Path::SegmentList& segments = part.Segments();
    if (segments.empty())
        return;
    path.AppendSegment(segments.front());
    segments.pop_front();
    path.Segments().splice(path.Segments().end(), segments);
}

Path TieSubPath(const TiePath& piece, const Interval& parameters, double tolerance)
{
    return TieSubPath(piece.path, piece.ties, parameters, tolerance);
}

Path TieSubPath(const Path& path, const std::vector<Tie>& ties, const Interval& parameters, double tolerance)
{
    if (ties.empty())
        return Path(path.Start());
    const double lo = parameters.Lower(), hi = parameters.Upper();
    const auto first =
        std::lower_bound(ties.begin(), ties.end(), lo, [](const Tie& tie, double v) { return tie.parameter < v; });
    const auto last =
        std::upper_bound(ties.begin(), ties.end(), hi, [](double v, const Tie& tie) { return v < tie.parameter; });

    Point<double, 0u> start;
    if (first == ties.begin())
        start = first->point;
    else if (first == ties.end())
        start = ties.back().point;
    else
        start = PointBetweenTies(*std::prev(first), *first, lo);
    Path result(start);
    if (last == ties.begin())
        return result;

    const auto before = std::prev(last);
    if (first != last) {
        if (before != first) {
            Path exact = SubPath(path, Interval(first->parameter, before->parameter), tolerance);
            LineToUnlessThere(result, exact.Start(), tolerance);
            AppendPartSegments(result, std::move(exact));
        } else {
            // The one tie point inside the part is passed, so that the part
            // does not cut the corner there.
            LineToUnlessThere(result, first->point, tolerance);
        }
    }
    // Without a tie point inside, the part is the straight piece of the
    // linearisation between its ends: it must not vanish from a contour.
    const Point<double, 0u> end = last == ties.end() ? before->point : PointBetweenTies(*before, *last, hi);
    LineToUnlessThere(result, end, tolerance);
    return result;
}

Path WholeTieSubPath(Path&& path, const Tie& first, const Tie& last, double tolerance)
{
    const std::size_t n = path.SegmentCount();
    const double end = static_cast<double>(n);
    if (n == 0 || first.parameter != 0.0 || last.parameter != end)
        return TieSubPath(path, {first, last}, Interval(path.StartParameter(), path.EndParameter()), tolerance);
    // The exact path between the two ties is SubPath over 0 ... n: its first
    // segment cut to its own whole range, the others as they are. Its first
    // segment is put in as AppendPartSegments puts it, the second as SubPath
    // appends it (it may run on a straight first one), the rest moved over.
    Path::SegmentList& segments = path.Segments();
    const Point<double, 0u> start = path.Start();
    Path result(first.point);
    // Moves the path's first segment over as it is, which is how
    // AppendSegment puts in any segment but a straight run onto a straight
    // one, a straight run without points and a NURBS.
    auto moveFirst = [&] { result.Segments().splice(result.Segments().end(), segments, segments.begin()); };
    if (auto* arc = std::get_if<Path::SeqArc>(&segments.front())) {
        // The arc rebuilt in its own place.
        const Arc part = WholeSubPath(Arc(arc->sweep, start, arc->end), tolerance);
        LineToUnlessThere(result, part.StartPoint(), tolerance);
        *arc = Path::SeqArc(part.EndPoint(), part.Sweep());
        moveFirst();
    } else {
        const AbsCurveVar curve = Path::CurveOf(segments.front(), start);
        const double s = curve.Curve().StartParameter(), e = curve.Curve().EndParameter();
        const double none = 0.0;
        Interval sub(s + none * (e - s), e);
        Path head(SubPath(curve, sub, tolerance));
        if (head.SegmentCount() != 1)
            return TieSubPath(path, {first, last}, Interval(path.StartParameter(), path.EndParameter()), tolerance);
        LineToUnlessThere(result, head.Start(), tolerance);
        result.AppendSegment(head.Segments().front());
        segments.pop_front();
    }
    if (!segments.empty()) {
        const Path::Segment& second = segments.front();
        const auto* run = std::get_if<Path::SeqPolyline>(&second);
        const bool runsOn =
            run && (run->points.empty() || std::holds_alternative<Path::SeqPolyline>(result.Segments().back()));
        if (runsOn || std::holds_alternative<Path::SeqNurbs>(second)) {
            result.AppendSegment(second);
            segments.pop_front();
        } else {
            moveFirst();
        }
        result.Segments().splice(result.Segments().end(), segments);
    }
    LineToUnlessThere(result, last.point, tolerance);
    return result;
}

Path JoinTieSubPaths(const TiePath& piece, const std::vector<Interval>& intervals, double tolerance)
{
    if (intervals.empty())
        return Path(piece.path.Start());
    Path result = TieSubPath(piece, intervals.front(), tolerance);
    for (auto it = std::next(intervals.begin()); it != intervals.end(); ++it)
        AppendPartSegments(result, TieSubPath(piece, *it, tolerance));
    return result;
}

} // namespace Halvorn
