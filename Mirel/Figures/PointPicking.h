// Extents of point lists and the choice of a point that lies along a line.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

// The largest and smallest x and y of the points; with fewer than two
// points the outputs are not written.
void FigurePointExtents(const std::vector<FigurePoint>& points, std::int32_t& maxX, std::int32_t& minX,
                        std::int32_t& maxY, std::int32_t& minY);

// A copy of a when its x lies within the line's x extent widened by 4 units
// on each side (its y within the y extent for a vertical line), else of b
// when b's does, else of the line's start. A line whose ends coincide gives b.
FigurePoint PickPointOnLine(const FigureLine& line, const FigurePoint& a, const FigurePoint& b);

} // namespace Halvorn::Mirel
