/*
 * Turns vectors into degrees and measures arc templates by their stored radii and angles.
 */
#include "Repair/ArcGeometry.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Figures/FigureAngles.h"

namespace Halvorn::Mirel {

double DirectionDegrees(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    return NormalizeDegrees(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
}

bool IsCircular(const CurveRecord& arc)
{
    // Radii 100 and 150 pass, 50 against 50; 100 and 151 fail.
    return std::abs(arc.startRadius - arc.endRadius) <= (arc.startRadius + arc.endRadius) / 5;
}

bool StrictlyInArc(const CurveRecord& arc, double a)
{
    const bool clockwise = arc.clockwise != 0;
    // Measured from the start in walking direction: clockwise from 90 to 0, direction 30 gives
    // span 90 and along 60, inside.
    const double span = NormalizeDegrees(clockwise ? arc.startAngle - arc.endAngle : arc.endAngle - arc.startAngle);
    const double along = NormalizeDegrees(clockwise ? arc.startAngle - a : a - arc.startAngle);
    return along > 0.0 && along < span;
}

bool NearerEnd(const CurveRecord& arc, double a)
{
    return std::abs(AngleDiffDegrees(arc.endAngle, a)) < std::abs(AngleDiffDegrees(arc.startAngle, a));
}

} // namespace Halvorn::Mirel
