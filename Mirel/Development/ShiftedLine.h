// The sideways move of one engine line that every offset of the contour
// development is made of.
#pragma once

#include <cstdint>

#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

// The line with the direction and length of `line`, starting d units beside
// `at` on the perpendicular of `line` through `at`: to the left of the
// line's direction, or to the right with `right` set. Its points are fresh
// line points, its mark 0. False (out untouched) for a line of length 0.
bool ShiftedLine(const FigureLine& line, const FigurePoint& at, std::int32_t d, bool right, FigureLine& out);

// The direction from `from` to `to` in degrees, in full precision.
double DirectionDegrees(const FigurePoint& from, const FigurePoint& to);

// A swept angle in degrees brought to the turning sense of its arc:
// clockwise into [-360, 0), counter-clockwise into (0, 360].
double SweepInSense(double w, bool clockwise);

} // namespace Halvorn::Mirel
