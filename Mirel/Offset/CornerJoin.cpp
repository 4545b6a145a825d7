/*
 * Finds a corner's turn angle through the same inline TurnAngleOf that JoinAtCorner uses, so both
 * follow one rule.
 */
#include "Offset/CornerJoin.h"

namespace Halvorn {

double SignedTurnAngle(const Point<double, 0u>& from, const Point<double, 0u>& to, const Point<double, 0u>& corner,
                       bool preferPositive, double angleTolerance)
{
    using namespace CornerJoinParts;
    return TurnAngleOf(CornerDirections(from, to, corner), preferPositive, angleTolerance);
}

} // namespace Halvorn
