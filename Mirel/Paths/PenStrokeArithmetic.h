// The integer arithmetic that the pen drawing operations share: distances
// in doubles and 32-bit coordinates that wrap round instead of overflowing.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn {

// The squared distance of two points, in doubles.
double SquaredPenDistance(const Point<long, 3u>& a, const Point<long, 3u>& b);

// The squared distance of p from the chord a-b: from a when the projection
// falls before a (or a = b), from b when beyond b, else from the line.
double SquaredChordDistance(const Point<long, 3u>& p, const Point<long, 3u>& a, const Point<long, 3u>& b);

// The low 32 bits of v as a signed number.
std::int32_t WrapToInt32(std::int64_t v);

// -v, wrapping round for the smallest value.
std::int32_t WrapNegate(std::int32_t v);

// 2a - x, formed in 64 bits and wrapped round to 32.
std::int32_t MirrorCoordinate(std::int32_t a, std::int32_t x);

} // namespace Halvorn
