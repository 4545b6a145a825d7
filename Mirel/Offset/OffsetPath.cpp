#include "Offset/OffsetPath.h"

#include "Offset/CornerJoin.h"
#include "Offset/OffsetCurve.h"
#include "Offset/OffsetCurveArcs.h"
#include "Offset/OffsetCurvePolyline.h"
#include "Support/FloatMinMax.h"
#include "Support/Goof.h"
#include "Support/RecentResults.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <variant>

namespace Halvorn {

namespace {

// OffsetPathCore on the path itself, which it only reads.
Path OffsetPathOf(const Path& path, double d, const OffsetTolerance& tolerance);

// The tangent of a quarter of a sweep's size, which an arc's offset takes
// its centre from. The tangent is odd, and libm rounds it alike on either
// side of 0, so that of a sweep's opposite is its negation to the bit: the
// arcs of a path that turn alike one way or the other share it.
// Those of a half and a quarter turn, which slots, rounded ends and the
// corners of rectangles turn, are worked out once, by the library at run
// time as every other (through a volatile, not by the compiler).
double TangentAtRunTime(double angle)
{
    volatile double argument = angle;
    return std::tan(argument);
}
struct QuarterTangent {
    double operator()(double size) const
    {
        if (size == std::numbers::pi) {
            static const double halfTurn = TangentAtRunTime(std::numbers::pi / 4.0);
            return halfTurn;
        }
        if (size == std::numbers::pi / 2.0) {
            static const double quarterTurn = TangentAtRunTime(std::numbers::pi / 2.0 / 4.0);
            return quarterTurn;
        }
        return std::tan(size / 4.0);
    }
};

// An end farther than this from the start is closed by a line (Contour).
constexpr double closedContourGap = 1e-8;

// The circle of radius |d| round p that stands for the outline or contour
// of a path too short to offset.
Path DegenerateCircle(const Point<double, 0u>& p, double d, bool clockwise)
{
    const Point<double, 0u> start(p.x, p.y + d);
    Path circle(start);
    circle.AppendAsIs(Path::SeqCircle(p, start, clockwise ? Direction::Negative : Direction::Positive));
    return circle;
}

// Whether the first piece of the path alone is clearly longer than the
// length (above 0): a straight piece or an arc whose ends lie more than
// twice the length apart in x or y, or a whole circle of a radius above
// the length, which no rounding of its measure brings down to the length. Spares the measure of an arc's radius; an arc of a
// whole turn or more is left to the measure, which refuses it.
bool FirstPieceClearlyLonger(const Path& path, double length)
{
    if (!(length > 0.0) || path.Segments().empty())
        return false;
    const Path::Segment& first = path.Segments().front();
    const Point<double, 0u>* end = nullptr;
    if (const auto* run = std::get_if<Path::SeqPolyline>(&first))
        end = run->points.empty() ? nullptr : &run->points.front();
    else if (const auto* arc = std::get_if<Path::SeqArc>(&first); arc && std::fabs(arc->sweep) < 2.0 * std::numbers::pi)
        end = &arc->end;
    else if (const auto* circle = std::get_if<Path::SeqCircle>(&first))
        // A whole circle is 2 pi times as long as its radius.
        return circle->centre.DistanceTo(circle->point) > length;
    if (!end)
        return false;
    const Point<double, 0u>& start = path.Start();
    return GreaterOf(std::fabs(end->x - start.x), std::fabs(end->y - start.y)) > 2.0 * length;
}

Path OffsetOutline(const Path& path, double d, const OffsetTolerance& tolerance)
{
    constexpr double halfTurn = std::numbers::pi;
    const double a = std::fabs(d);
    Path result = OffsetPathOf(path, a, tolerance);
    const Path backwards = OffsetPathOf(path, -a, tolerance).Reversed();
    result.AppendArc(Path::SeqArc(backwards.Start(), halfTurn));
    result.AppendSegmentsOf(backwards);
    result.AppendArc(Path::SeqArc(result.Start(), halfTurn));
    return result;
}

Path OffsetContour(Path& path, double d, const OffsetTolerance& tolerance)
{
    const Point<double, 0u> start = path.Start();
    // Most contours end where they start.
    const Point<double, 0u> pathEnd = path.EndPoint();
    if (!(pathEnd == start) && pathEnd.DistanceTo(start) > closedContourGap)
        path.LineTo(start);
    Path result = OffsetPathOf(path, d, tolerance);
    // Where the join was left out, the contour starts where it ends; else
    // the join ends at its start.
    const Point<double, 0u> end = result.EndPoint();
    if (!JoinAtCorner(result, end, end, result.Start(), start, d >= 0.0, tolerance))
        result.SetStart(end);
    return result;
}

} // namespace

Path Offset(Path& path, double d, unsigned type, const OffsetTolerance& tolerance)
{
    if (path.SegmentCount() == 0)
        throw ValueError("can not offset empty path");
    if (!FirstPieceClearlyLonger(path, tolerance.lengthTolerance) &&
        path.LengthUpTo(tolerance.lengthTolerance) < tolerance.lengthTolerance) {
        if (type == OffsetType::Outline || type == OffsetType::Contour)
            return DegenerateCircle(path.Start(), d, type == OffsetType::Contour && d < 0.0);
        throw ValueError("can not offset degenerated path");
    }
    switch (type) {
    case OffsetType::AsIs:
        return OffsetPathOf(path, d, tolerance);
    case OffsetType::Outline:
        return OffsetOutline(path, d, tolerance);
    case OffsetType::Contour:
        return OffsetContour(path, d, tolerance);
    default:
        throw Error("Unknown offset type in Halvorn::Offset(.)");
    }
}

Path OffsetPathCore(Path path, double d, const OffsetTolerance& tolerance)
{
    return OffsetPathOf(path, d, tolerance);
}

namespace {

Path OffsetPathOf(const Path& path, double d, const OffsetTolerance& tolerance)
{
    // The pieces are joined as they come, each taken over by the result:
    // around the source corner from the previous piece's end to its start.
    Path result(path.Start());
    bool started = false;
    Point<double, 0u> previousEnd, previousSource;
    // Whether the result ends at previousEnd, as it does after a straight run
    // or an arc, so that the join need not look it up.
    bool endsAtPrevious = false;
    auto join = [&](const Point<double, 0u>& nextStart) {
        const Point<double, 0u> current = endsAtPrevious ? previousEnd : result.EndPoint();
        JoinAtCorner(result, current, previousEnd, nextStart, previousSource, d >= 0.0, tolerance);
    };
    auto add = [&](Path&& piece, const Point<double, 0u>& sourceEnd) {
        const Point<double, 0u> end = piece.EndPoint();
        if (!started) {
            result = std::move(piece);
            started = true;
        } else {
            join(piece.Start());
            result.AppendSegmentsOf(std::move(piece));
        }
        previousEnd = end;
        previousSource = sourceEnd;
        endsAtPrevious = false;
    };
    // The arcs of a path often turn alike.
    RecentResults<QuarterTangent> quarterTangents;
    Point<double, 0u> start = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        // Straight runs and arcs are offset from the segment itself, the
        // other kinds through their curve.
        try {
            if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
                const Point<double, 0u> from = start;
                start = run->points.empty() ? start : run->points.back();
                // Joined and put on the result directly, as add puts the
                // run's offset there.
                const Point<double, 0u> normal = OffsetPolylineFirstNormal(from, run->PointSpan(), d);
                const Point<double, 0u> first = from + normal;
                if (!started) {
                    result.SetStart(first);
                    started = true;
                } else {
                    join(first);
                }
                previousEnd = AppendOffsetPolyline(result, run->PointSpan(), normal, d, tolerance);
                previousSource = start;
                endsAtPrevious = true;
            } else if (const auto* arc = std::get_if<Path::SeqArc>(&segment)) {
                const Point<double, 0u> from = start;
                start = arc->end;
                const double tangent = quarterTangents.Of(std::fabs(arc->sweep));
                const ArcOffset offset = OffsetArcEnds(arc->sweep, std::signbit(arc->sweep) ? -tangent : tangent, from,
                                                       arc->end, d, tolerance);
                // Joined and put on the result directly, as add puts a piece
                // of the one segment there.
                if (!started) {
                    result.SetStart(offset.start);
                    started = true;
                } else {
                    join(offset.start);
                }
                if (offset.straight)
                    result.LineTo(offset.end);
                else
                    result.AppendArc(Path::SeqArc(offset.end, arc->sweep));
                previousEnd = offset.end;
                previousSource = start;
                endsAtPrevious = true;
            } else if (const auto* circle = std::get_if<Path::SeqCircle>(&segment)) {
                // A whole circle stays one, round the same centre, unless it
                // collapses.
                start = circle->point;
                const AbsCurveVar offset =
                    OffsetCircle(Circle(circle->centre, circle->point, circle->direction), d, tolerance);
                if (const auto* grown = std::get_if<Circle>(&static_cast<const AbsCurveAlternatives&>(offset))) {
                    Path piece(grown->StartPoint());
                    piece.AppendAsIs(Path::SeqCircle(grown->Center(), grown->StartPoint(), grown->Orientation()));
                    add(std::move(piece), start);
                } else {
                    add(Path(offset), start);
                }
            } else {
                const AbsCurveVar curve = Path::CurveOf(segment, start);
                start = curve.Curve().EndPoint();
                for (OffsetPiece& piece : OffsetCurveList(curve, d, tolerance))
                    add(std::move(piece.path), piece.sourceEnd);
            }
        } catch (const ErrorSizeZero&) {
            // A degenerate segment contributes nothing; its neighbours are joined.
        }
    }
    return result;
}

} // namespace

} // namespace Halvorn
