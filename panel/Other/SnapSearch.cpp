/*
 * Filters each candidate by its real distance and ranks the survivors by a weighted one, replacing
 * all the best fields together.
 */
#include "Other/SnapSearch.h"

#include <cmath>

void SnapSearch::Consider(const Point& candidate, std::int32_t kind, const Point& first, const Point& second,
                          std::int32_t catchDistance, std::int32_t value)
{
    const double dx = (static_cast<double>(candidate.x) - static_cast<double>(origin.x)) / 1000;
    const double dy = (static_cast<double>(candidate.y) - static_cast<double>(origin.y)) / 1000;
    const double distance = std::sqrt((dx * dx + dy * dy) * 1000 * 1000);
    if (distance > catchDistance)
        return;
    const double weighted = kind == 1 ? distance * 0.25 : distance;
    // Kind 1 at 400 weighs 100 and so beats kind 2 at 150, provided the catch distance is at least
    // 400.
    const bool better = bestDistance < 0 || weighted < bestDistance || (weighted == bestDistance && kind < bestKind);
    if (!better)
        return;
    bestPoint = candidate;
    bestKind = kind;
    bestValue = value;
    bestDistance = weighted;
    firstReference = first;
    secondReference = second;
}
