// A control point of a rational spline: its position and its weight. The
// position is stored as it is, not multiplied by the weight.
#pragma once

#include "Geometry/Point.h"

namespace Halvorn {

struct WeightedPoint {
    Point<double, 0u> point;
    double weight = 1.0;

    friend bool operator==(const WeightedPoint& a, const WeightedPoint& b)
    {
        return a.point == b.point && a.weight == b.weight;
    }
};

} // namespace Halvorn
