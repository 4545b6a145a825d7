// What the shape matching tests share: the tolerances every caller of the
// matcher uses and points on a circle.
#pragma once

#include "Offset/ShapeMatching.h"

#include <cmath>

namespace ShapeTestSupport {

using P = Halvorn::Point<double, 0u>;

inline Halvorn::ShapeMatching Matching()
{
    return Halvorn::ShapeMatching(0.02, 0.03, 0.001, 0.01, 0.001, 0.001, 1e-4);
}

inline P OnCircle(const P& centre, double r, double angle)
{
    return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
}

} // namespace ShapeTestSupport
