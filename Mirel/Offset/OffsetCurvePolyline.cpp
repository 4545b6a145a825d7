#include "Offset/OffsetCurvePolyline.h"

#include "Offset/CornerJoin.h"
#include "Offset/OffsetCurve.h"
#include "Support/Goof.h"

#include <algorithm>
#include <vector>

namespace Halvorn {

Path OffsetPolyline(const Polyline& polyline, double d, const OffsetTolerance& tolerance)
{
    return OffsetPolyline(polyline.Start(), polyline.Points(), d, tolerance);
}

Path OffsetPolyline(const Point<double, 0u>& start, const std::vector<Point<double, 0u>>& further, double d,
                    const OffsetTolerance& tolerance)
{
    const Point<double, 0u> normal = OffsetPolylineFirstNormal(start, further, d);
    Path result(start + normal);
    AppendOffsetPolyline(result, further, normal, d, tolerance);
    return result;
}

Point<double, 0u> AppendOffsetPolyline(Path& path, std::span<const Point<double, 0u>> further,
                                       const Point<double, 0u>& firstNormal, double d, const OffsetTolerance& tolerance)
{
    // The corners P0, P1, ... without repeated points: a line of zero
    // length has no direction to offset along. Each line's normal is worked
    // out when the line's end is reached.
    Point<double, 0u> corner = further.front();
    Point<double, 0u> normal = firstNormal;
    // A corner that is not rounded adds up to three points to the run (the
    // end of the line before, the corner, the start of the next): a new
    // first run has room for a short polyline's, so that it is not moved as
    // it grows; a longer one grows as usual.
    constexpr std::size_t firstRunRoom = 64;
    const std::size_t room = std::min(3 * further.size() + 1, firstRunRoom);
    for (auto it = further.begin() + 1; it != further.end(); ++it) {
        if (*it == corner)
            continue;
        const Point<double, 0u> next = ChordNormalOffset(corner, *it, d);
        const Point<double, 0u> prevEnd = corner + normal;
        path.LineTo(prevEnd, room);
        JoinAtCorner(path, prevEnd, prevEnd, corner + next, corner, d >= 0.0, tolerance);
        corner = *it;
        normal = next;
    }
    const Point<double, 0u> end = corner + normal;
    path.LineTo(end);
    return end;
}

} // namespace Halvorn
