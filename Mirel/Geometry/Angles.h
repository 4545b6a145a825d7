// Angle helpers of the curves and paths. Angles are radians, counter-clockwise
// positive.
#pragma once

#include <vector>

namespace Halvorn {

// Subtracts 2 pi while the angle is above 2 pi, then adds 2 pi while it is
// below -2 pi: the result lies in [-2 pi, 2 pi]. Angles far outside that
// range are first reduced with fmod, so that the loop stays short; NaN and
// infinite angles give NaN.
double NormalizeAngle(double angle);

// The values base + k * step (k a whole number) that lie between the smaller
// and the larger bound, both included, in increasing order. k starts at
// ceil((min(a, b) - base) / step) (a quotient of magnitude 2^52 or more is
// taken as it is); each value is computed from k, not accumulated. The step
// must be positive: any other step gives no values. The list also ends where
// the doubles can no longer tell one value from the next.
std::vector<double> AnglesInRange(double a, double b, double base, double step);

} // namespace Halvorn
