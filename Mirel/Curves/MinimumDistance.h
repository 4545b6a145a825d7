// Closest parameters of two smooth curves, or of a smooth curve and a
// point, inside given parameter ranges, by bounded minimisation of the
// squared distance. Parameters are in the curves' own units; ranges may be
// given with their ends in either order.
#pragma once

#include "Geometry/Curve2D.h"
#include "Geometry/Interval.h"

#include <utility>

namespace Halvorn {

// The parameters where first and second come closest, searched from
// (firstStart, secondStart), returned as (parameter on the second curve,
// parameter on the first). Throws Halvorn::Error "bfgs failed in building
// cc minima!" when no minimum is found, also at once when the start lies
// below both ranges or above both.
std::pair<double, double> MinimaCurveCurve(const SmoothCurve& first, const Interval& firstRange, double firstStart,
                                           const SmoothCurve& second, const Interval& secondRange, double secondStart,
                                           double tolerance);

// The parameter where the curve comes closest to the point, searched from
// start. Throws Halvorn::Error "bfgs failed in building pc minima!" when no
// minimum is found.
double MinimaPointCurve(const SmoothCurve& curve, const Interval& range, double start, const Point<double, 0u>& point,
                        double tolerance);

} // namespace Halvorn
