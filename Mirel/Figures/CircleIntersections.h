// The intersection points of two circles.
#pragma once

#include <cstdint>

#include "Figures/DPoint.h"

namespace Halvorn::Mirel {

// A circle, and what CircleIntersections writes back about it.
struct CircleRecord {
    double cx = 0.0;
    double cy = 0.0;
    double radius = 0.0;
    double squaredRadius = 0.0; // written
    double directionToP = 0.0;  // degrees, written
    double directionToQ = 0.0;  // degrees, written
};

// The two points where the circles meet: p on the right and q on the left of
// the direction from the larger circle's centre to the other's (the first
// given when the radii are equal), x and y written. Each record receives its
// squared radius and the directions from its centre to p and q. 1, or -1
// with nothing written when the centres are less than 0.1 apart or the
// circles do not meet.
std::int32_t CircleIntersections(CircleRecord& c1, CircleRecord& c2, DPoint& p, DPoint& q);

} // namespace Halvorn::Mirel
