// Perpendiculars of engine lines.
#pragma once

#include <cstdint>

#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

// From p (copied whole) to the point a units from p along the line's left
// normal (rounded half away from zero; otherwise unset). The end is
// UnsetFigurePoint for a degenerate line.
FigureLine PerpendicularSegment(const FigureLine& line, const FigurePoint& p, std::int32_t a);
// The same along the right normal.
FigureLine PerpendicularSegmentRight(const FigureLine& line, const FigurePoint& p, std::int32_t a);

// From p + 2 (dy, -dx) to p - 2 (dy, -dx): four times the line's length,
// centred on p. Every other field unset.
FigureLine PerpendicularLineThrough(const FigureLine& line, const FigurePoint& p);

} // namespace Halvorn::Mirel
