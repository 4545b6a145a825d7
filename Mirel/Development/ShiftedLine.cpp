/*
 * Moves a line sideways by picking a point on its perpendicular and drawing the parallel from
 * there, and supplies the angle helpers that measure a direction and fit a sweep to its turning
 * sense.
 */
#include "Development/ShiftedLine.h"

#include "Figures/DLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

bool ShiftedLine(const FigureLine& line, const FigurePoint& at, std::int32_t d, bool right, FigureLine& out)
{
    const FigureLine perpendicular = PerpendicularThrough(line, at);
    FigurePoint left;
    FigurePoint rightPoint;
    if (LinePointsBesideMidpoint(perpendicular, d, left, rightPoint) == -2)
        return false;
    out = FigureLine::ParallelFrom(right ? rightPoint : left, line);
    out.mark = 0;
    return true;
}

double SweepInSense(double w, bool clockwise)
{
    if (clockwise) {
        if (w > 0.0)
            w -= 360.0;
        else if (w == 0.0)
            w = -360.0;
        return w;
    }
    if (w <= 0.0)
        w += 360.0;
    // An input of -360 has just become 0 and is lifted to 360 here; 0 itself was lifted above.
    if (w == 0.0)
        w = 360.0;
    return w;
}

double DirectionDegrees(const FigurePoint& from, const FigurePoint& to)
{
    return DLine::FromFigureLine(FigureLine(from, to)).AngleDegrees(false);
}

} // namespace Halvorn::Mirel
