/*
 * Compares integer pairs by exact value; the list lookup is a linear scan, so the first of several
 * equal pairs wins.
 */
#include "Figures/PointPairLookup.h"

#include <algorithm>

namespace Halvorn::Mirel {

std::int32_t FindPointInList(const std::vector<IntPair>& list, const FigurePoint& point)
{
    const auto found = std::find(list.begin(), list.end(), IntPair(point.x, point.y));
    return found == list.end() ? -1 : static_cast<std::int32_t>(found - list.begin());
}

bool PairEquals(const IntPair& a, const IntPair& b)
{
    return a.first == b.first && a.second == b.second;
}

} // namespace Halvorn::Mirel
