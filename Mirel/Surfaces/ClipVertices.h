// The vertex lists that the clipping walks: a polyline's start point and
// points, a tie path's ties.
#pragma once

#include "Geometry/Polyline.h"
#include "Offset/TiePath.h"

#include <cstddef>

namespace Halvorn {

inline std::size_t VertexCount(const Polyline& polyline)
{
    return polyline.Points().size() + 1;
}

// Position 0 is the start point.
inline const Point<double, 0u>& VertexAt(const Polyline& polyline, std::size_t position)
{
    return position == 0 ? polyline.Start() : polyline.Points()[position - 1];
}

inline std::size_t VertexCount(const TiePath& path)
{
    return path.ties.size();
}

inline const Point<double, 0u>& VertexAt(const TiePath& path, std::size_t position)
{
    return path.ties[position].point;
}

} // namespace Halvorn
