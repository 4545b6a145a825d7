// Queries on paths beyond the curve interface: curve lists, the box of a list
// of paths and the crossing test of two straight axis-parallel curves.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Paths/Path.h"

#include <span>

namespace Halvorn {

// The curve of every segment, in order; empty for a path without segments.
CurveList ToCurveList(const Path& path);

// The box of the first path with these options, widened by the boxes of the
// others; both corners at the origin for an empty list.
Rect<double, 0u> ListBoundingBox(std::span<const Path> paths, const LinearizeOptions& options, LinearizeMethod method);
// The same with each path's default box.
Rect<double, 0u> ListBoundingBoxDefault(std::span<const Path> paths);

// True when each curve is one straight piece (linearised with the fine set,
// method 2), one vertical and the other horizontal, and they cross strictly
// inside both; the crossing is then written to crossing. Touching at an end
// or along a line is no crossing.
bool CurvesCrossAxisParallel(const Curve2D& a, const Curve2D& b, Point<double, 0u>& crossing);

} // namespace Halvorn
