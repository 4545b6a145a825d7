/*
 * Intersects two circles by finding the foot of their common chord on the line between the
 * centres, then stepping half the chord to either side. The larger circle serves as the origin,
 * which fixes which point becomes p and which q. Both records are updated only once the points
 * exist, so a failed call leaves all four arguments untouched.
 */
#include "Figures/CircleIntersections.h"

#include <cmath>
#include <utility>

#include "Figures/FigureAngles.h"

namespace Halvorn::Mirel {

namespace {
// Degrees from (dx, dy): the axis directions exactly, -9999999 for none.
double DirectionDegrees(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return noDirection;
    if (dx == 0.0)
        return dy < 0.0 ? -90.0 : 90.0;
    if (dy == 0.0)
        return dx > 0.0 ? 0.0 : 180.0;
    return std::atan2(dy, dx) * 57.29577951308232;
}
} // namespace

std::int32_t CircleIntersections(CircleRecord& c1, CircleRecord& c2, DPoint& p, DPoint& q)
{
    CircleRecord* big = &c1;
    CircleRecord* small = &c2;
    // Only the pointers are swapped; the caller's records keep their places.
    if (c2.radius > c1.radius)
        std::swap(big, small);
    const double ux = small->cx - big->cx;
    const double uy = small->cy - big->cy;
    const double d = std::hypot(ux, uy);
    const double r1 = big->radius;
    const double r2 = small->radius;
    if (d < 0.1 || d > r1 + r2 || d < std::abs(r1 - r2))
        return -1;
    // Distance from the larger centre to the chord: radii 4 and 3 with centres 5 apart give l =
    // 3.2 and h = 2.4.
    const double l = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    const double h2 = r1 * r1 - l * l;
    if (h2 < 0.0)
        return -1;
    const double h = std::sqrt(h2);
    const double bx = big->cx + ux * l / d;
    const double by = big->cy + uy * l / d;
    // Right of the direction from the larger centre, then left of it.
    p.x = bx + h * uy / d;
    p.y = by - h * ux / d;
    q.x = bx - h * uy / d;
    q.y = by + h * ux / d;
    for (CircleRecord* c : {&c1, &c2}) {
        c->squaredRadius = c->radius * c->radius;
        c->directionToP = DirectionDegrees(p.x - c->cx, p.y - c->cy);
        c->directionToQ = DirectionDegrees(q.x - c->cx, q.y - c->cy);
    }
    return 1;
}

} // namespace Halvorn::Mirel
