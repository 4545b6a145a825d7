#include "Offset/CornerJoin.h"

#include "Offset/ArcBend.h"

#include "Curves/Arc.h"
#include "Paths/Path.h"
#include "Support/FloatMinMax.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace Halvorn {

namespace {

// SignedTurnAngle of the directions u and v from the corner, given their
// cross and dot product.
double TurnAngleOf(const Point<double, 0u>& u, const Point<double, 0u>& v, double cross, double dot,
                   bool preferPositive, double angleTolerance)
{
    constexpr double pi = std::numbers::pi;
    // The angle from one arc tangent of the cross and the dot product of the
    // two directions, where AngleTo takes the difference of two; a vector
    // without a direction is left to AngleTo.
    double theta = 0.0;
    if ((u.x == 0.0 && u.y == 0.0) || (v.x == 0.0 && v.y == 0.0) ||
        (std::fabs(v.x - u.x) <= 1e-12 && std::fabs(v.y - u.y) <= 1e-12)) {
        theta = Point<double, 0u>::AngleTo(u, v);
    } else {
        theta = std::atan2(cross, dot);
        if (theta < 0.0)
            theta += 2.0 * pi;
    }
    // The half-turn case comes first: there the short rotation is ambiguous.
    if (std::fabs(theta - pi) < angleTolerance)
        return preferPositive ? theta : -theta;
    if (theta > pi)
        return theta - 2.0 * pi;
    return theta;
}

} // namespace

double SignedTurnAngle(const Point<double, 0u>& from, const Point<double, 0u>& to, const Point<double, 0u>& corner,
                       bool preferPositive, double angleTolerance)
{
    const Point<double, 0u> u = from - corner, v = to - corner;
    return TurnAngleOf(u, v, Cross(u, v), Dot(u, v), preferPositive, angleTolerance);
}

namespace {

// The points a straight run begun at a corner has room for.
constexpr std::size_t cornerRunRoom = 8;

// Whether the arc of the sweep between the points is surely no higher than
// the tolerance over its chord, told without its height: its sweep is at
// most a little over a half turn, so that tan(sweep / 4) stays below
// 1.005, and its chord, at most sqrt 2 times the points' larger distance
// in x or y, is short enough that the height, at most 0.711 times that
// distance, stays below the tolerance with room for rounding. Where it is
// not told, Arc::IsFlat tells.
bool SurelyFlat(double sweep, const Point<double, 0u>& from, const Point<double, 0u>& to, double tolerance)
{
    constexpr double mostSweep = 3.15, heightPerDistance = 0.75;
    const double distance = GreaterOf(std::fabs(to.x - from.x), std::fabs(to.y - from.y));
    return std::fabs(sweep) <= mostSweep && heightPerDistance * distance < tolerance;
}

// The widest angle tolerance for which a turn that overlaps is told as far
// as sharpTurnRatio allows, and that ratio of the cross product's
// magnitude to the negative dot product: above it, the turn falls short of
// a half turn by more than atan(0.0201) > 0.02009 radians, beyond that
// tolerance with room for the rounding of the angle.
constexpr double sharpTurnTolerance = 0.02, sharpTurnRatio = 0.0201;

// Whether the pieces surely overlap at the corner, told from the cross and
// the dot product (given) of the directions u and v from the corner to the
// end of the piece before and to the start of the next, without their
// angle: the turn is clearly one that overlaps (clockwise on the outside of
// a positive distance, counter-clockwise on a negative one) and less than
// three quarters of a half turn, or, for an angle tolerance up to
// sharpTurnTolerance, short of a half turn by more than that, so that the
// half-turn case of SignedTurnAngle cannot apply. The vectors
// SignedTurnAngle leaves to AngleTo are left to it as well.
bool SurelyOverlapping(const Point<double, 0u>& u, const Point<double, 0u>& v, double cross, double dot, bool convex,
                       double angleTolerance)
{
    // The turn's sense first: most joins that do not overlap turn the other
    // way, and a vector without a direction gives no cross product.
    if (!(convex ? cross < 0.0 : cross > 0.0))
        return false;
    if ((std::fabs(v.x - u.x) <= 1e-12 && std::fabs(v.y - u.y) <= 1e-12) || !(angleTolerance < std::numbers::pi / 4.0))
        return false;
    // The angle's magnitude at least about 1e-9, so that no rounding of it
    // to a whole turn makes it no turn.
    const double magnitude = std::fabs(cross);
    if (dot > -magnitude)
        return magnitude > 1e-9 * std::fabs(dot);
    return angleTolerance <= sharpTurnTolerance && magnitude > sharpTurnRatio * -dot;
}

} // namespace

bool JoinAtCorner(Path& path, const Point<double, 0u>& prevEnd, const Point<double, 0u>& nextStart,
                  const Point<double, 0u>& corner, bool convex, const OffsetTolerance& tolerance)
{
    return JoinAtCorner(path, path.EndPoint(), prevEnd, nextStart, corner, convex, tolerance);
}

bool JoinAtCorner(Path& path, const Point<double, 0u>& current, const Point<double, 0u>& prevEnd,
                  const Point<double, 0u>& nextStart, const Point<double, 0u>& corner, bool convex,
                  const OffsetTolerance& tolerance)
{
    // Ends this close need no joint: a piece shorter than a nanometre, or a
    // spike through the corner and back round a loop of that size, is left
    // out.
    const double gapX = current.x - nextStart.x, gapY = current.y - nextStart.y;
    if (gapX * gapX + gapY * gapY < droppedJoint * droppedJoint)
        return false;
    // The directions from the corner, whose cross and dot product serve both
    // the overlap test and the turn angle.
    const Point<double, 0u> u = prevEnd - corner, v = nextStart - corner;
    const double cross = Cross(u, v), dot = Dot(u, v);
    if (!SurelyOverlapping(u, v, cross, dot, convex, tolerance.angleTolerance)) {
        const double sweep = TurnAngleOf(u, v, cross, dot, convex, tolerance.angleTolerance);
        if ((convex && sweep >= 0.0) || (!convex && sweep <= 0.0)) {
            // The pieces separate on the offset side: round the corner. The
            // arc starts where the path ends now, which may differ slightly
            // from the previous piece's end.
            if (!SurelyBent(sweep, current, nextStart, tolerance.lengthTolerance) &&
                (SurelyFlat(sweep, current, nextStart, tolerance.lengthTolerance) ||
                 Arc(sweep, current, nextStart).IsFlat(tolerance.lengthTolerance)))
                path.LineTo(nextStart);
            else
                path.AppendArc(Path::SeqArc(nextStart, sweep));
            return true;
        }
    }
    // The pieces overlap: run through the corner itself. A run begun here
    // goes on with the straight piece after the corner and the join at its
    // end: it has room for them.
    path.LineTo(corner, cornerRunRoom);
    path.LineTo(nextStart);
    return true;
}

} // namespace Halvorn
