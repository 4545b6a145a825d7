// Parameter intervals: the first value is the start of the interval, the
// second its end; an interval whose first value is larger runs backwards.
#pragma once

#include "Curves/Point.h"

namespace Halvorn {

class Interval : public Point<double, 0u> {
public:
    using Point<double, 0u>::Point;
    constexpr Interval() = default;

    double Lower() const { return x; }
    double Upper() const { return y; }
};

} // namespace Halvorn
