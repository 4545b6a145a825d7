// Real roots of quadratic and cubic polynomials, as the Bezier curves need
// them: unsorted, unfiltered, and for near-double roots a single value.
#pragma once

#include <vector>

namespace Halvorn {

// The roots of t^2 + a t + b. With p = -a / 2 and q = a^2 / 4 - b: the single
// value p when q < 1e-7 (no real roots or a near-double root), else p - sqrt q
// and p + sqrt q, in that order.
std::vector<double> SolveMonicQuadratic(double a, double b);

// The roots of a t^3 + b t^2 + c t + d by Cardano's formulas: one root when
// the discriminant is positive, three (trigonometric form, in the order
// k = 0, 1, 2) when it is negative or not a number, two when it is 0. The
// leading coefficient must not vanish: a = 0 gives roots that are not finite,
// which callers filter out.
std::vector<double> SolveCubic(double a, double b, double c, double d);

} // namespace Halvorn
