// Joining two offset pieces around the corner of the source path between
// them: the turn angle of the corner, and the join itself (an arc where the
// pieces separate, two lines through the corner where they overlap).
#pragma once

#include "Offset/ArcBend.h"
#include "Offset/OffsetTypes.h"

#include "Curves/Arc.h"
#include "Geometry/Point.h"
#include "Paths/Path.h"
#include "Support/FloatMinMax.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace Halvorn {

// The signed rotation about corner that turns the direction of from onto
// the direction of to, folded into (-pi, pi]: the counter-clockwise angle
// theta in [0, 2 pi) (0 when the two vectors agree within 1e-12), minus
// 2 pi when above pi. Within angleTolerance of a half turn the flag decides:
// +theta when preferPositive, else -theta.
double SignedTurnAngle(const Point<double, 0u>& from, const Point<double, 0u>& to, const Point<double, 0u>& corner,
                       bool preferPositive, double angleTolerance);

// Ends of two pieces closer than this are not joined.
inline constexpr double droppedJoint = 1e-9;

namespace CornerJoinParts {

// The directions u and v from a corner to the end of the piece before it
// and to the start of the next, with their cross and dot product.
struct CornerDirections {
    CornerDirections(const Point<double, 0u>& from, const Point<double, 0u>& to, const Point<double, 0u>& corner)
        : ux(from.x - corner.x), uy(from.y - corner.y), vx(to.x - corner.x), vy(to.y - corner.y),
          cross(ux * vy - uy * vx), dot(ux * vx + uy * vy)
    {
    }
    double ux, uy, vx, vy, cross, dot;
};

// SignedTurnAngle of the directions. Inline, so that a join keeps the
// directions in registers for it.
[[gnu::always_inline]] inline double TurnAngleOf(const CornerDirections& w, bool preferPositive, double angleTolerance)
{
    constexpr double pi = std::numbers::pi;
    // The angle from one arc tangent of the cross and the dot product of the
    // two directions, where AngleTo takes the difference of two; a vector
    // without a direction is left to AngleTo.
    double theta = 0.0;
    if ((w.ux == 0.0 && w.uy == 0.0) || (w.vx == 0.0 && w.vy == 0.0) ||
        (std::fabs(w.vx - w.ux) <= 1e-12 && std::fabs(w.vy - w.uy) <= 1e-12)) {
        theta = Point<double, 0u>::AngleTo(Point<double, 0u>(w.ux, w.uy), Point<double, 0u>(w.vx, w.vy));
    } else {
        // Directions at a right angle, as at the corners of rectangles, turn
        // a quarter turn either way: the arc tangent over a dot product of
        // 0, which the library gives as the rounded quarter turn, is told
        // without it.
        const bool rightAngle = w.dot == 0.0 && (w.cross > 0.0 || w.cross < 0.0);
        theta = rightAngle ? std::copysign(pi / 2.0, w.cross) : std::atan2(w.cross, w.dot);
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

// The points a straight run begun at a corner has room for.
inline constexpr std::size_t cornerRunRoom = 8;

// Whether the arc of the sweep between the points is surely no higher than
// the tolerance over its chord, told without its height: its sweep is at
// most a little over a half turn, so that tan(sweep / 4) stays below
// 1.005, and its chord, at most sqrt 2 times the points' larger distance
// in x or y, is short enough that the height, at most 0.711 times that
// distance, stays below the tolerance with room for rounding. Where it is
// not told, Arc::IsFlat tells.
inline bool SurelyFlat(double sweep, const Point<double, 0u>& from, const Point<double, 0u>& to, double tolerance)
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
inline constexpr double sharpTurnTolerance = 0.02, sharpTurnRatio = 0.0201;

// Whether the pieces surely overlap at the corner, told from the cross and
// the dot product of the directions without their angle: the turn is
// clearly one that overlaps (clockwise on the outside of a positive
// distance, counter-clockwise on a negative one) and less than three
// quarters of a half turn, or, for an angle tolerance up to
// sharpTurnTolerance, short of a half turn by more than that, so that the
// half-turn case of SignedTurnAngle cannot apply. The vectors
// SignedTurnAngle leaves to AngleTo are left to it as well.
inline bool SurelyOverlapping(const CornerDirections& w, bool convex, double angleTolerance)
{
    // The turn's sense first: most joins that do not overlap turn the other
    // way, and a vector without a direction gives no cross product.
    if (!(convex ? w.cross < 0.0 : w.cross > 0.0))
        return false;
    if ((std::fabs(w.vx - w.ux) <= 1e-12 && std::fabs(w.vy - w.uy) <= 1e-12) ||
        !(angleTolerance < std::numbers::pi / 4.0))
        return false;
    // The angle's magnitude at least about 1e-9, so that no rounding of it
    // to a whole turn makes it no turn.
    const double magnitude = std::fabs(w.cross);
    if (w.dot > -magnitude)
        return magnitude > 1e-9 * std::fabs(w.dot);
    return angleTolerance <= sharpTurnTolerance && magnitude > sharpTurnRatio * -w.dot;
}

} // namespace CornerJoinParts

// Appends to path the connection from current, its end point, to nextStart
// around corner, prevEnd being the end of the piece before the corner:
// nothing when current lies within droppedJoint of nextStart (the
// next piece then begins where the path ends). Otherwise, with
// convex true for a distance >= 0 and s = SignedTurnAngle (prevEnd,
// nextStart, corner, convex, angleTolerance): where the pieces separate on
// the offset side (convex and s >= 0, or not convex and s <= 0) an arc of
// sweep s from current to nextStart, or a straight line when that
// arc is no higher than lengthTolerance over its chord; where they overlap,
// a line to the corner and a line to nextStart. The loop that overlap
// leaves is kept. Gives whether anything was appended.
// Inline, so that the offset step hands it its points in registers.
[[gnu::always_inline]] inline bool JoinAtCorner(Path& path, const Point<double, 0u>& current,
                                                const Point<double, 0u>& prevEnd, const Point<double, 0u>& nextStart,
                                                const Point<double, 0u>& corner, bool convex,
                                                const OffsetTolerance& tolerance)
{
    using namespace CornerJoinParts;
    // Ends this close need no joint: a piece shorter than a nanometre, or a
    // spike through the corner and back round a loop of that size, is left
    // out.
    const double gapX = current.x - nextStart.x, gapY = current.y - nextStart.y;
    if (gapX * gapX + gapY * gapY < droppedJoint * droppedJoint)
        return false;
    // The directions from the corner, whose cross and dot product serve both
    // the overlap test and the turn angle.
    const CornerDirections directions(prevEnd, nextStart, corner);
    if (!SurelyOverlapping(directions, convex, tolerance.angleTolerance)) {
        const double sweep = TurnAngleOf(directions, convex, tolerance.angleTolerance);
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

// The same, current being the path's end point as the path tells it.
inline bool JoinAtCorner(Path& path, const Point<double, 0u>& prevEnd, const Point<double, 0u>& nextStart,
                         const Point<double, 0u>& corner, bool convex, const OffsetTolerance& tolerance)
{
    return JoinAtCorner(path, path.EndPoint(), prevEnd, nextStart, corner, convex, tolerance);
}

} // namespace Halvorn
