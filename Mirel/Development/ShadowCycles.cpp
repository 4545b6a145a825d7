// Shadow cycles: tiny outer chains that an offset leaves beside a large
// chain of the same parent, and the trace walks over figures and lines.
#include <algorithm>
#include <cmath>

#include "Development/DeveloperLevels.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// The limits count on both sides: a chain of exactly 10 points can be the small candidate as well
// as the large neighbour.
constexpr std::int32_t smallPoints = 10;
constexpr double smallArea = 2500.0;
constexpr double tinyArea = 100.0;
constexpr double closeness = 60.0;
// The figure state of a list that lost a shadow cycle.
constexpr std::int32_t shadowRemoved = 6;

// Whether chain i of list (selected) lies along line M of a large chain.
bool LiesAlong(AccessPPList& list, std::int32_t i, const FigureLine& M)
{
    list.SelectChain(i);
    for (std::int32_t k = 0; k < list.currentPointCount; ++k)
        if (SegmentsCross(list.GetLine(k), M))
            return true;
    // The worst of the three distances decides: with 10, 20 and 70 the result is 70 and the chain
    // does not lie along M. The start value 99999 keeps a point from passing when nothing nearer
    // is found.
    double farthest = 0.0;
    for (const FigurePoint& q : {M.start, M.end, LineMidpoint(M)}) {
        double bound = 99999.0;
        list.NearestPoint(q, &bound);
        farthest = std::max(farthest, bound);
    }
    return farthest < closeness;
}

} // namespace

// Tests the outer chains against the others of the same source and drops a chain at its first
// match, so it is counted once. Chains are marked and not erased, which keeps the indices of both
// loops valid. The selection is not restored.
std::int32_t DeveloperLevels::RemoveShadowCycles(AccessPPList& list)
{
    std::int32_t removed = 0;
    const auto at = [](auto& v, std::int32_t i) -> auto&
    {
        return v[static_cast<std::size_t>(i)];
    };
    for (std::int32_t i = 0; i < list.chainCount; ++i) {
        if (at(list.chainType, i) != 0 || at(list.pointCount, i) > smallPoints || at(list.chainArea, i) > smallArea)
            continue;
        for (std::int32_t j = 0; j < list.chainCount; ++j) {
            const std::int32_t type = at(list.chainType, j);
            if (j == i || type < 0 || type > 1 || at(list.pointCount, j) < smallPoints ||
                std::abs(at(list.chainArea, j)) < smallArea || at(list.sourceChain, j) != at(list.sourceChain, i))
                continue;
            list.SelectChain(i);
            // GetLine reads the selected chain, so the first line of i is copied before j is
            // selected.
            const FigureLine first = list.GetLine(0);
            list.SelectChain(j);
            const FigureLine M = list.GetLine(list.NearestLineByMidpoint(first));
            // Below an area of 100 the neighbour alone is enough, and LiesAlong, which selects
            // chain i again, is not run.
            if (std::abs(at(list.chainArea, i)) < tinyArea || LiesAlong(list, i, M)) {
                at(list.chainType, i) = ChainType::dropped;
                list.inputState = shadowRemoved;
                ++removed;
                break;
            }
        }
    }
    if (removed > 0)
        EngineLog("*** Shadow Cycle Killed!");
    return removed;
}

std::int32_t DeveloperLevels::LogFigureChains(AccessPPList& list)
{
    const std::int32_t remembered = list.currentChain;
    for (std::int32_t i = 0; i < list.chainCount; ++i) {
        // As unsigned, a negative type becomes huge, so one comparison lets through only types 0
        // and 1.
        if (static_cast<std::uint32_t>(list.chainType[static_cast<std::size_t>(i)]) >= 2 || list.SelectChain(i) == -1)
            continue;
        if (list.currentPointCount > 2) {
            for (std::int32_t k = 0; k < list.currentPointCount; ++k)
                list.GetPoint(k);
            list.GetPoint(list.currentPointCount - 1);
        }
    }
    return list.SelectChain(remembered);
}

void DeveloperLevels::LogLineChain(AccessLineList& lines)
{
    for (std::int32_t n = 0; n < lines.SelectedLineCount(); ++n)
        lines.GetLine(n);
}

} // namespace Halvorn::Mirel
