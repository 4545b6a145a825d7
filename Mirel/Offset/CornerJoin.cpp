#include "Offset/CornerJoin.h"

#include "Curves/Arc.h"
#include "Paths/Path.h"

#include <cmath>
#include <numbers>

namespace Halvorn {

double SignedTurnAngle(const Point<double, 0u>& from, const Point<double, 0u>& to, const Point<double, 0u>& corner,
                       bool preferPositive, double angleTolerance)
{
    constexpr double pi = std::numbers::pi;
    const double theta = Point<double, 0u>::AngleTo(from - corner, to - corner);
    // The half-turn case comes first: there the short rotation is ambiguous.
    if (std::fabs(theta - pi) < angleTolerance)
        return preferPositive ? theta : -theta;
    if (theta > pi)
        return theta - 2.0 * pi;
    return theta;
}

void JoinAtCorner(Path& path, const Point<double, 0u>& prevEnd, const Point<double, 0u>& nextStart,
                  const Point<double, 0u>& corner, bool convex, const OffsetTolerance& tolerance)
{
    const double sweep = SignedTurnAngle(prevEnd, nextStart, corner, convex, tolerance.angleTolerance);
    const Point<double, 0u> current = path.EndPoint();
    if ((convex && sweep >= 0.0) || (!convex && sweep <= 0.0)) {
        // The pieces separate on the offset side: round the corner. The arc
        // starts where the path ends now, which may differ slightly from
        // the previous piece's end.
        if (Arc(sweep, current, nextStart).IsFlat(tolerance.lengthTolerance))
            path.LineTo(nextStart);
        else
            path.AppendArc(Path::SeqArc(nextStart, sweep));
        return;
    }
    // The pieces overlap: run through the corner itself.
    if (current == nextStart)
        return;
    path.LineTo(corner);
    path.LineTo(nextStart);
}

} // namespace Halvorn
