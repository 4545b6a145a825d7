// Whether a direction lies on an arc given by its end directions.
#pragma once

namespace Halvorn::Mirel {

// a in degrees brought into 0 .. 360 (360 itself becomes 0).
double NormalizeDegrees(double a);

// Degrees, each angle first brought into 0 .. 360: whether angle lies on the
// arc from start to end, both ends included, walking clockwise (downwards)
// when clockwise is set, else counter-clockwise. When start equals end only
// that angle lies on it.
bool AngleInArc(double start, double end, double angle, bool clockwise);

} // namespace Halvorn::Mirel
