// A point of an intersection record together with where it lies in the
// point lists of the curves it comes from.
#pragma once

#include "Geometry/Point.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Halvorn {

template <class X>
struct TaggedPoint {
    TaggedPoint() = default;
    explicit TaggedPoint(const Point<double, 0u>& p) : point(p) {}

    Point<double, 0u> point;
    // Curve to the positions of the point in that curve's point list.
    std::map<const X*, std::vector<std::size_t>> sources;
};

} // namespace Halvorn
