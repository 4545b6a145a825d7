/*
 * Compares, orders, looks up and thins the crossing records that the searches collect. Thinning
 * first marks records through their valid field and erases them afterwards, so indices stay put
 * while pairs are compared.
 */
#include "Figures/IntersectionInfo.h"

#include <algorithm>
#include <cstdlib>

namespace Halvorn::Mirel {

bool IntersectionInfo::SameLines(const IntersectionInfo& a, const IntersectionInfo& b)
{
    return a.lineA == b.lineA && a.lineB == b.lineB && a.chainA == b.chainA && a.chainB == b.chainB;
}

bool IntersectionInfo::Less(const IntersectionInfo& a, const IntersectionInfo& b)
{
    // The alternative order ignores lineA altogether, and records with equal lineB follow the
    // height of their crossings.
    if (a.marker == alternativeOrderMarker) {
        if (a.lineB != b.lineB)
            return a.lineB < b.lineB;
        return a.point.y < b.point.y;
    }
    if (a.lineA != b.lineA)
        return a.lineA < b.lineA;
    return a.lineB < b.lineB;
}

bool FindChainPair(const std::vector<IntersectionInfo>& list, std::int32_t a, std::int32_t b)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const IntersectionInfo& info) { return info.chainA == a && info.chainB == b; });
}

void RemoveNearDuplicateIntersections(std::vector<IntersectionInfo>& list)
{
    const std::size_t n = list.size();
    if (n <= 2)
        return;
    bool dropped = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!list[i].valid)
            continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const std::int64_t dx = static_cast<std::int64_t>(list[j].point.x) - list[i].point.x;
            const std::int64_t dy = static_cast<std::int64_t>(list[j].point.y) - list[i].point.y;
            if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
                // Nearness passes along a row of points: with x at 0, 1 and 2 and equal y, the
                // second drops the first and the third drops the second, leaving only 2, though 0
                // and 2 are not near each other.
                list[i].valid = 0;
                dropped = true;
            }
        }
    }
    if (dropped)
        std::erase_if(list, [](const IntersectionInfo& info) { return !info.valid; });
}

} // namespace Halvorn::Mirel
