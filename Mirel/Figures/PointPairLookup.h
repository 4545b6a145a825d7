// Lookups on lists of integer (x, y) pairs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

using IntPair = std::pair<std::int32_t, std::int32_t>;

// The position of the first pair equal to the point's x and y; -1 when none.
std::int32_t FindPointInList(const std::vector<IntPair>& list, const FigurePoint& point);

// Both members equal.
bool PairEquals(const IntPair& a, const IntPair& b);

} // namespace Halvorn::Mirel
