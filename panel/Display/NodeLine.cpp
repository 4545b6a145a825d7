/*
 * Holds a dragged point to a line.
 */
#include "Display/NodeLine.h"

#include <cmath>

hvnNodeLine::Point hvnNodeLine::ConstrainPoint(const Point& dragged) const
{
    const long dx = LineEnd.x - LineStart.x;
    const long dy = LineEnd.y - LineStart.y;
    double t = 0.0;
    if (dx != 0)
        t = static_cast<double>(dragged.x - LineStart.x) / static_cast<double>(dx);
    // On the line (0, 0) to (200, 100), dragging to (100, 80) gives 0.5 and 0.8, hence (100, 50).
    // The parameter is not clamped, so drags may pass either end.
    if (dy != 0) {
        const double u = static_cast<double>(dragged.y - LineStart.y) / static_cast<double>(dy);
        if (dx == 0 || std::fabs(u) < std::fabs(t))
            t = u;
    }
    return Point(LineStart.x + std::lround(static_cast<double>(dx) * t),
                 LineStart.y + std::lround(static_cast<double>(dy) * t));
}
