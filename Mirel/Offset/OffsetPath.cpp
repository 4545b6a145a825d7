#include "Offset/OffsetPath.h"

#include "Offset/CornerJoin.h"
#include "Offset/OffsetCurve.h"
#include "Support/Goof.h"

#include <cmath>
#include <numbers>

namespace Halvorn {

namespace {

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

Path OffsetOutline(const Path& path, double d, const OffsetTolerance& tolerance)
{
    constexpr double halfTurn = std::numbers::pi;
    const double a = std::fabs(d);
    Path result = OffsetPathCore(path, a, tolerance);
    const Path backwards = OffsetPathCore(path, -a, tolerance).Reversed();
    result.AppendArc(Path::SeqArc(backwards.Start(), halfTurn));
    result.AppendSegmentsOf(backwards);
    result.AppendArc(Path::SeqArc(result.Start(), halfTurn));
    return result;
}

Path OffsetContour(Path& path, double d, const OffsetTolerance& tolerance)
{
    const Point<double, 0u> start = path.Start();
    if (path.EndPoint().DistanceTo(start) > closedContourGap)
        path.LineTo(start);
    Path result = OffsetPathCore(path, d, tolerance);
    JoinAtCorner(result, result.EndPoint(), result.Start(), start, d >= 0.0, tolerance);
    return result;
}

} // namespace

Path Offset(Path& path, double d, unsigned type, const OffsetTolerance& tolerance)
{
    if (path.SegmentCount() == 0)
        throw ValueError("can not offset empty path");
    if (path.LengthUpTo(tolerance.lengthTolerance) < tolerance.lengthTolerance) {
        if (type == OffsetType::Outline || type == OffsetType::Contour)
            return DegenerateCircle(path.Start(), d, type == OffsetType::Contour && d < 0.0);
        throw ValueError("can not offset degenerated path");
    }
    switch (type) {
    case OffsetType::AsIs:
        return OffsetPathCore(path, d, tolerance);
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
    OffsetPieces pieces;
    Point<double, 0u> start = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        const AbsCurveVar curve = Path::CurveOf(segment, start);
        start = curve.Curve().EndPoint();
        try {
            OffsetPieces more = OffsetCurveList(curve, d, tolerance);
            std::move(more.begin(), more.end(), std::back_inserter(pieces));
        } catch (const ErrorSizeZero&) {
            // A degenerate segment contributes nothing; its neighbours are joined.
        }
    }
    if (pieces.empty())
        return Path(path.Start());

    Path result = pieces.front().path;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const OffsetPiece& before = pieces[i - 1];
        const OffsetPiece& next = pieces[i];
        JoinAtCorner(result, before.path.EndPoint(), next.path.Start(), before.sourceEnd, d >= 0.0, tolerance);
        result.AppendSegmentsOf(next.path);
    }
    return result;
}

} // namespace Halvorn
