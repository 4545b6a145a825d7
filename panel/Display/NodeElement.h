// A drag node of an element on the canvas: the point the grip sits on, the
// anchor the rubber band is drawn from while the node is dragged, the id the
// element tells its nodes apart by, and the kind of grip.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

struct hvnNodeElement {
    // Grip kind 9: the grip sits on its point, without offset.
    static constexpr std::int32_t PlainGrip = 9;

    Halvorn::Point<long, 3u> point;
    Halvorn::Point<long, 3u> anchor;
    std::int32_t id = 0;
    std::int32_t gripType = PlainGrip;
};
