// Tolerance tests on double-precision points in millimetres.
#pragma once

#include "Geometry/Point.h"

namespace Halvorn::Mirel {

// |a.x - b.x| <= d, |a.y - b.y| <= d and the distance strictly below d.
bool PointsNear(const Point<double, 0u>& a, const Point<double, 0u>& b, double d);

} // namespace Halvorn::Mirel
