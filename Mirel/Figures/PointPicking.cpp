/*
 * Computes the extents of a point list and picks, from two candidates in order, the point lying
 * along a line.
 */
#include "Figures/PointPicking.h"

#include <algorithm>

namespace Halvorn::Mirel {

void FigurePointExtents(const std::vector<FigurePoint>& points, std::int32_t& maxX, std::int32_t& minX,
                        std::int32_t& maxY, std::int32_t& minY)
{
    if (points.size() < 2)
        return;
    // Starting from a real point rather than from 0 keeps the extents right for lists that lie
    // wholly on one side of an axis.
    maxX = minX = points.front().x;
    maxY = minY = points.front().y;
    for (const FigurePoint& p : points) {
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
        minY = std::min(minY, p.y);
    }
}

FigurePoint PickPointOnLine(const FigureLine& line, const FigurePoint& a, const FigurePoint& b)
{
    if (line.IsPoint())
        return b;
    const bool vertical = line.start.x == line.end.x;
    const std::int64_t s = vertical ? line.start.y : line.start.x;
    const std::int64_t e = vertical ? line.end.y : line.end.x;
    // The 64-bit type keeps the widening by 4 from overflowing near the 32-bit limits. A line from
    // x 100 to x 20 accepts 16 to 104.
    const std::int64_t low = std::min(s, e) - 4;
    const std::int64_t high = std::max(s, e) + 4;
    auto along = [&](const FigurePoint& p) {
        const std::int64_t v = vertical ? p.y : p.x;
        return low <= v && v <= high;
    };
    if (along(a))
        return a;
    if (along(b))
        return b;
    return line.start;
}

} // namespace Halvorn::Mirel
