// Copying a chain with its per-chain data, cutting it at its first repeated
// point, recomputing turn angles and unpacking point links.
#include "Development/DeveloperChains.h"

namespace Halvorn::Mirel {

// Chain i of S is appended to T as a new last chain; S and T may be the same list because the
// points are buffered in between.
std::int32_t DeveloperChains::CopyChain(std::int32_t i, AccessPPList& S, AccessPPList& T)
{
    // SelectChain makes chain i current, so the count tested is that chain's; a failed selection
    // or fewer than 3 points returns before T is touched.
    if (S.SelectChain(i) < 0 || S.currentPointCount < 3)
        return -1;
    // A copy first: S may be T, whose cursor closing a chain moves.
    std::vector<FigurePoint> points;
    for (std::int32_t k = 0; k < S.currentPointCount; ++k)
        points.push_back(S.GetPoint(k));
    const std::int32_t before = T.chainCount;
    for (const FigurePoint& p : points)
        T.AddPointMerged(p);
    // AddPointMerged may already have closed the chain; the count taken before tells, so it is not
    // closed twice.
    if (T.chainCount == before)
        T.CloseChain(false);
    const auto to = static_cast<std::size_t>(T.chainCount - 1);
    const auto from = static_cast<std::size_t>(i);
    T.chainType[to] = S.chainType[from];
    T.sourceChain[to] = S.sourceChain[from];
    T.sourceParent[to] = S.sourceParent[from];
    T.chainArea[to] = S.chainArea[from];
    T.shapeKind[to] = S.shapeKind[from];
    T.linkedChain[to] = S.linkedChain[from];
    // These distances belong to the whole list, so copying one chain replaces them for all of T.
    T.offsetDistance = S.offsetDistance;
    T.levelDistance = S.levelDistance;
    T.firstLevelDistance = S.firstLevelDistance;
    return 0;
}

std::int32_t DeveloperChains::CutAtFirstRepeat(AccessPPList& L)
{
    const std::int32_t n = L.currentPointCount;
    if (n < 2)
        return 0;
    const FigurePoint first = L.GetPoint(0);
    for (std::int32_t i = 1; i < n; ++i) {
        const FigurePoint p = L.GetPoint(i);
        // A point at the same place with another var1 does not count as the repeat.
        if (!SamePoint(p, first) || p.var1 != first.var1)
            continue;
        const std::int32_t chain = L.currentChain;
        L.ErasePoints(i, -1, chain);
        L.BuildSweepEvents(chain);
        return i;
    }
    return 0;
}

void DeveloperChains::RecomputeTurnAngles(AccessPPList& L, bool all)
{
    for (std::int32_t c = 0; c < L.chainCount; ++c) {
        if (L.SelectChain(c) < 0)
            continue;
        for (std::int32_t j = 0; j < L.currentPointCount; ++j) {
            const bool unset = L.GetPoint(j).turn == UnsetFigurePoint.turn;
            L.SetPointVar1(j, -1, c);
            if (unset || all)
                L.CornerAngle(j);
        }
    }
}

void DeveloperChains::UnpackPointLink(std::int32_t link, std::int32_t& point, std::int32_t& chain)
{
    if (link < 0) {
        point = chain = -1;
        return;
    }
    // The chain sits in the bits from 20 up, the point below as a signed 20-bit number: 3145733
    // gives chain 3, point 5, and 4194303 gives chain 3, point -1.
    chain = link >> 20;
    const std::int32_t low = link & 0xFFFFF;
    point = (low & 0x80000) != 0 ? low - 0x100000 : low;
}

} // namespace Halvorn::Mirel
