#include "Other/ArcAndSegmentTests.h"

#include <cmath>
#include <numbers>

bool IsAngleInArc(double angle, double start, double end)
{
    constexpr double turn = 2 * std::numbers::pi;
    if (!std::isfinite(angle) || !std::isfinite(start) || !std::isfinite(end))
        return false;
    start -= std::numbers::pi / 100;
    end += std::numbers::pi / 100;
    // Far-off arcs are first moved by whole turns in one step; the loops then
    // take at most a turn or two (and a value so large that a turn is below
    // its precision cannot keep them going).
    const double turns = std::floor((end - angle) / turn) - 1;
    if (turns > 0) {
        start -= turns * turn;
        end -= turns * turn;
    }
    for (int i = 0; i < 4 && end > angle + turn; ++i) {
        start -= turn;
        end -= turn;
    }
    const double back = std::floor((angle - start) / turn) - 1;
    if (back > 0) {
        start += back * turn;
        end += back * turn;
    }
    for (int i = 0; i < 4 && angle - turn > start; ++i) {
        start += turn;
        end += turn;
    }
    return start <= angle && angle <= end;
}

bool IsPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, double tolerance)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs((px - x1) * dy - (py - y1) * dx) > tolerance)
        return false;
    if (std::fabs(dx) >= std::fabs(dy))
        return dx > 0 ? x1 <= px && px <= x2 : x2 <= px && px <= x1;
    return dy > 0 ? y1 <= py && py <= y2 : y2 <= py && py <= y1;
}
