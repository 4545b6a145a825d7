/*
 * Turns the four corners in floating point, truncates each to integers and spans the truncated
 * points.
 */
#include "Geometry/RotatedIntRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Halvorn {

std::pair<Point<long, 3u>, Point<long, 3u>> RotatedIntRectBounds(const Point<long, 3u>& a, const Point<long, 3u>& b,
                                                                 double angle)
{
    const double radians = angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double left = std::min(a.x, b.x);
    const double right = std::max(a.x, b.x);
    const double bottom = std::min(a.y, b.y);
    const double top = std::max(a.y, b.y);
    // After a turn any corner can be extreme: (0, 0) to (10, 10) at 45 degrees becomes (0, 0), (7,
    // 7), (0, 14) and (-7, 7), so the bounds are (-7, 0) and (7, 14).
    const std::array<std::array<double, 2>, 4> corners{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    Point<long, 3u> low;
    Point<long, 3u> high;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [x, y] = corners[i];
        const Point<long, 3u> turned(Detail::TruncateToInt32(x * c - y * s), Detail::TruncateToInt32(x * s + y * c));
        // The first corner seeds both bounds, so no value other than a corner enters them.
        if (i == 0) {
            low = high = turned;
            continue;
        }
        low = {std::min(low.x, turned.x), std::min(low.y, turned.y)};
        high = {std::max(high.x, turned.x), std::max(high.y, turned.y)};
    }
    return {low, high};
}

} // namespace Halvorn
