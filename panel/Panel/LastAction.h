// The last action of a panel that Platte::RepeatLastAction can repeat.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn::PWCore {

// Kind 0 none, 1 an insertion (value the element type, point the next
// insertion point), 2 a move (value the copy flag, point the offset), 3 a
// rotation (value the angle, flag the copy flag, point the centre).
struct LastAction {
    std::int32_t Kind = 0;
    std::int32_t Value = 0;
    std::int32_t Flag = 0;
    Halvorn::Point<long, 3u> Point;
    Halvorn::Point<long, 3u> PreviousInsertion;
};

} // namespace Halvorn::PWCore
