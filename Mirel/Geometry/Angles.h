// Angle helpers of the curve code. Angles are radians, counter-clockwise
// positive.
#pragma once

namespace Halvorn {

// Subtracts 2 pi while the angle is above 2 pi, then adds 2 pi while it is
// below -2 pi: the result lies in [-2 pi, 2 pi]. Angles far outside that
// range are first reduced with fmod, so that the loop stays short; NaN and
// infinite angles give NaN.
double NormalizeAngle(double angle);

} // namespace Halvorn
