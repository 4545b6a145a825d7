// Tie paths and checks shared by the offsetting tests.
#pragma once

#include "Offset/TiePath.h"

#include <initializer_list>
#include <vector>

namespace OffsetTestSupport {

using P = Halvorn::Point<double, 0u>;

// A tie path of the points alone (parameters 0, 1, 2, ...), as the
// intersection tables read it.
inline Halvorn::TiePath Ties(std::initializer_list<P> points)
{
    Halvorn::TiePath tied;
    double parameter = 0.0;
    for (const P& p : points)
        tied.ties.push_back({p, parameter++});
    return tied;
}

// The polyline path through the points, one straight segment per piece, so
// that the path parameter counts the points.
inline Halvorn::Path PiecewisePath(std::initializer_list<P> points)
{
    auto it = points.begin();
    Halvorn::Path path(*it);
    for (++it; it != points.end(); ++it)
        path.AppendAsIs(Halvorn::Path::SeqPolyline({*it}));
    return path;
}

} // namespace OffsetTestSupport
