// Thinning out the crossing records between inner rings (chain A, of
// applri) and outer rings (chain B, of applro) before rings are merged.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "Development/DeveloperChains.h"

namespace Halvorn::Mirel {

namespace {
// Whether two line indices of a chain of n points are neighbours: less
// than 2 apart, or the first and the last line.
bool NeighbourLines(std::int32_t a, std::int32_t b, std::int32_t n)
{
    const std::int32_t d = std::abs(a - b);
    return d < 2 || d + 1 == n;
}

std::int32_t PointCountOf(const AccessPPList& list, std::int32_t chain)
{
    return chain >= 0 && static_cast<std::size_t>(chain) < list.pointCount.size()
               ? list.pointCount[static_cast<std::size_t>(chain)]
               : 0;
}
} // namespace

std::int32_t DeveloperChains::DropLonelyCrossings()
{
    if (work_.intersections.empty())
        return 0;
    std::map<std::int32_t, std::int32_t> onInner;
    std::map<std::int32_t, std::int32_t> onOuter;
    for (const IntersectionInfo& r : work_.intersections) {
        if (!r.valid)
            continue;
        ++onInner[r.chainA];
        ++onOuter[r.chainB];
    }
    for (IntersectionInfo& r : work_.intersections)
        if (onInner[r.chainA] <= 1 || onOuter[r.chainB] <= 1)
            r.valid = 0;
    std::erase_if(work_.intersections, [](const IntersectionInfo& r) { return !r.valid; });
    return static_cast<std::int32_t>(work_.intersections.size());
}

std::int32_t DeveloperChains::DropRepeatedCrossings(AccessPPList& A, AccessPPList& B)
{
    std::int32_t valid = 0;
    for (std::size_t p = 0; p < work_.intersections.size(); ++p) {
        const IntersectionInfo& first = work_.intersections[p];
        if (!first.valid)
            continue;
        ++valid;
        const std::int32_t nA = PointCountOf(A, first.chainA);
        const std::int32_t nB = PointCountOf(B, first.chainB);
        for (std::size_t q = p + 1; q < work_.intersections.size(); ++q) {
            IntersectionInfo& later = work_.intersections[q];
            if (later.valid && SamePoint(later.point, first.point) && later.chainA == first.chainA &&
                later.chainB == first.chainB && NeighbourLines(later.lineA, first.lineA, nA) &&
                NeighbourLines(later.lineB, first.lineB, nB))
                later.valid = 0;
        }
    }
    return valid;
}

} // namespace Halvorn::Mirel
