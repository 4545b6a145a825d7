/*
 * Builds double-precision points from the integer point types and compares or measures them;
 * fields not assigned keep their DPoint defaults.
 */
#include "Figures/DPoint.h"

#include <cmath>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

DPoint ToDPoint(const FigurePoint& p)
{
    DPoint d;
    d.x = p.x;
    d.y = p.y;
    // Hundredths of a degree become degrees: 9000 gives 90.0.
    d.angle = p.turn / 100.0;
    d.var2 = p.var2;
    d.typ = p.typ;
    return d;
}

DPoint DPointFromChainPoint(const ChainPoint& p)
{
    DPoint d;
    d.x = p.x;
    d.y = p.y;
    return d;
}

DPoint DMidpoint(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    DPoint d;
    d.x = (a.x + b.x) * 0.5;
    d.y = (a.y + b.y) * 0.5;
    d.typ = 0;
    return d;
}

bool DPointEquals(const DPoint& a, const DPoint& b)
{
    // No tolerance is applied, and differing angle, var2 or mark do not matter.
    return a.x == b.x && a.y == b.y && a.typ == b.typ;
}

double DPointDistance(const DPoint& a, const DPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace Halvorn::Mirel
