#include "Offset/OffsetCurvePolyline.h"

#include "Offset/CornerJoin.h"
#include "Offset/OffsetCurve.h"
#include "Support/Goof.h"

#include <vector>

namespace Halvorn {

Path OffsetPolyline(const Polyline& polyline, double d, const OffsetTolerance& tolerance)
{
    const std::vector<Point<double, 0u>>& further = polyline.Points();
    if (further.empty() || further.front() == polyline.Start())
        throw SizeZeroError();

    // The corners P0, P1, ... without repeated points: a line of zero
    // length has no direction to offset along.
    std::vector<Point<double, 0u>> corners{polyline.Start(), further.front()};
    for (auto it = further.begin() + 1; it != further.end(); ++it)
        if (!(*it == corners.back()))
            corners.push_back(*it);

    const std::size_t n = corners.size() - 1;
    std::vector<Point<double, 0u>> normals;
    normals.reserve(n);
    for (std::size_t i = 1; i <= n; ++i)
        normals.push_back(ChordNormalOffset(corners[i - 1], corners[i], d));

    Path result(corners[0] + normals[0]);
    for (std::size_t i = 1; i < n; ++i) {
        const Point<double, 0u> prevEnd = corners[i] + normals[i - 1];
        result.LineTo(prevEnd);
        JoinAtCorner(result, prevEnd, corners[i] + normals[i], corners[i], d >= 0.0, tolerance);
    }
    result.LineTo(corners[n] + normals[n - 1]);
    return result;
}

} // namespace Halvorn
