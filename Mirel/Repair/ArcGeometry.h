// Angles of the arc templates the arc passes join.
#pragma once

#include "Figures/AngleInArc.h"
#include "Figures/CurveRecord.h"

namespace Halvorn::Mirel {

// The direction of (dx, dy) in degrees, 0 .. 360; 0 for no direction.
double DirectionDegrees(double dx, double dy);
// Whether the template's two radii differ by at most a fifth of their sum.
bool IsCircular(const CurveRecord& arc);
// Whether the direction a lies strictly between the arc's start and end
// angle, walking in the arc's direction.
bool StrictlyInArc(const CurveRecord& arc, double a);
// Whether the direction a lies nearer to the arc's end angle than to its
// start angle.
bool NearerEnd(const CurveRecord& arc, double a);

} // namespace Halvorn::Mirel
