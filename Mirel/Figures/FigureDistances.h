// Points at a distance along engine lines and between two points.
#pragma once

#include <cstdint>

#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

// Moves q onto the ray from p through q (reversed for a negative d) at
// distance |d| from p, truncated toward zero; only q's x and y change.
// Returns |q - p| plus 0.5, truncated; -1 with q = UnsetFigurePoint when q
// lies on p.
std::int32_t PointAtDistanceFrom(const FigurePoint& p, FigurePoint& q, double d);

// start + RoundToInt((end - start) / 3.0), and end - RoundToInt((end -
// start) / 3.0), per coordinate; every other field unset.
FigurePoint PointAtOneThird(const FigureLine& line);
FigurePoint PointAtTwoThirds(const FigureLine& line);

// |x| < 1e-6.
bool NearlyZero(double x);

} // namespace Halvorn::Mirel
