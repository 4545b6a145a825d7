// The orientation of circles and arcs.
#pragma once

#include <cstdint>

namespace Halvorn {

// Stored as a 32-bit integer: 0 runs counter-clockwise; any other value runs
// clockwise.
enum class Direction : std::int32_t {
    Positive = 0,
    Negative = 1,
};

// 1 for Direction::Positive, -1 for any other value.
constexpr int DirectionSign(Direction direction)
{
    return direction == Direction::Positive ? 1 : -1;
}

} // namespace Halvorn
