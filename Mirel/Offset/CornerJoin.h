// Joining two offset pieces around the corner of the source path between
// them: the turn angle of the corner, and the join itself (an arc where the
// pieces separate, two lines through the corner where they overlap).
#pragma once

#include "Geometry/Point.h"
#include "Offset/OffsetTypes.h"

namespace Halvorn {

class Path;

// The signed rotation about corner that turns the direction of from onto
// the direction of to, folded into (-pi, pi]: the counter-clockwise angle
// theta in [0, 2 pi) (0 when the two vectors agree within 1e-12), minus
// 2 pi when above pi. Within angleTolerance of a half turn the flag decides:
// +theta when preferPositive, else -theta.
double SignedTurnAngle(const Point<double, 0u>& from, const Point<double, 0u>& to, const Point<double, 0u>& corner,
                       bool preferPositive, double angleTolerance);

// Ends of two pieces closer than this are not joined.
inline constexpr double droppedJoint = 1e-9;

// Appends to path the connection from its current end point to nextStart
// around corner, prevEnd being the end of the piece before the corner:
// nothing when the current end lies within droppedJoint of nextStart (the
// next piece then begins where the path ends). Otherwise, with
// convex true for a distance >= 0 and s = SignedTurnAngle (prevEnd,
// nextStart, corner, convex, angleTolerance): where the pieces separate on
// the offset side (convex and s >= 0, or not convex and s <= 0) an arc of
// sweep s from the current end to nextStart, or a straight line when that
// arc is no higher than lengthTolerance over its chord; where they overlap,
// a line to the corner and a line to nextStart. The loop that overlap
// leaves is kept. Gives whether anything was appended.
bool JoinAtCorner(Path& path, const Point<double, 0u>& prevEnd, const Point<double, 0u>& nextStart,
                  const Point<double, 0u>& corner, bool convex, const OffsetTolerance& tolerance);
// The same for a path whose end point the caller knows to be current.
bool JoinAtCorner(Path& path, const Point<double, 0u>& current, const Point<double, 0u>& prevEnd,
                  const Point<double, 0u>& nextStart, const Point<double, 0u>& corner, bool convex,
                  const OffsetTolerance& tolerance);

} // namespace Halvorn
