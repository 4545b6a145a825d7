// The working figure's share of the machining time: the time of a chain
// with its ramped entry, and the roughing and finishing times of a range
// of chains, with an engine's estimator.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/AccessPPList.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// The rapid move from the lower left corner of the chain's box to its first
// point, 1/10000 s.
std::int32_t RapidToStart(AccessPPList& list, MachiningTimeEstimator& e, std::int32_t chain)
{
    const ChainBounds& box = list.chainBounds[static_cast<std::size_t>(chain)];
    const std::int32_t d = PointDistance(FigurePointXY(box.xmin, box.ymin), list.GetFirstPoint());
    return e.MoveTime(d, e.rapidPercent, 0.0, 0.0);
}

// The range first .. end - 1 of closed chains, end -1 meaning all.
std::int32_t RangeEnd(const AccessPPList& list, std::int32_t end)
{
    return end < 0 || end > list.chainCount ? list.chainCount : end;
}

void SelectTimedChain(AccessPPList& list, std::int32_t c)
{
    if (list.SelectChain(c) < 0 || list.currentPointCount == 0)
        EngineLog("######5 Zugriff falsch");
}
} // namespace

std::int32_t AccessPPList::ChainTime(MachiningTimeEstimator& e, double feed, bool finishing)
{
    if (feed != e.currentPercent)
        e.SelectFeed(feed);
    ComputeTurnAngles();
    const std::int32_t n = CursorCount();
    const std::int32_t type = chainType[static_cast<std::size_t>(currentChain)];
    const bool closed = type == ChainType::counterClockwise || type == ChainType::clockwise;
    // An empty chain takes no time.
    if (n == 0)
        return 0;
    std::vector<FigurePoint> path(currentPoints_->begin(), currentPoints_->begin() + n);
    if (closed)
        path.push_back(path.front());
    double t = 100.0 * e.PathTime(path, &curveRecords);

    if (e.rampDepth > 0 && !finishing) {
        // The ramped entry down to the ramp depth; every step at least one
        // unit, so that the ramp always gets there.
        const std::int32_t depth = e.rampDepth;
        std::int32_t step = std::max(e.rampDepthStep / 2, 1);
        std::int32_t g = 0;
        do {
            g = std::min(g + step, depth);
            const std::int32_t along = e.MoveTime(RoundToInt(g * std::numbers::pi) + 1000, feed, 0.0, 0.0);
            const std::int32_t down = e.MoveTime(2.0 * g, feed, 0.0, 0.0);
            t += (static_cast<std::int64_t>(along) + down) / 100.0;
            step = std::max(e.rampDepthStep * 85 / 100, 1);
        } while (g < depth);
    }
    const auto r = static_cast<std::int32_t>(t);
    if (finishing || feed == e.clearPercent)
        e.chainFinishingTime = r;
    else
        e.chainRoughingTime = r;
    return r;
}

std::int32_t AccessPPList::RoughingTime(const EngineContext& context, MachiningTimeEstimator& e, std::int32_t first,
                                        std::int32_t end)
{
    if (chainCount <= 0 || context.mode == 2 || first < 0 || first >= chainCount)
        return 0;
    e.PlanDepthPasses();
    SelectChain(first);
    const std::int32_t rapid = RapidToStart(*this, e, first);
    if (e.savedFlags & 2)
        e.depthPassCount = 0;
    const std::int32_t passes = e.depthPassCount;
    std::int32_t sum = 0;
    for (std::int32_t c = first; c < RangeEnd(*this, end); ++c) {
        SelectTimedChain(*this, c);
        e.chainRoughingTime = 0;
        ChainTime(e, e.contourPercent, false);
        e.passOverhead = passes * e.passExtraTime;
        sum += passes * (e.passExtraTime + e.chainRoughingTime);
    }
    sum += (rapid + 50) / 100;
    e.totalTime += sum;
    return sum;
}

std::int32_t AccessPPList::FinishingTime(const EngineContext& context, MachiningTimeEstimator& e, std::int32_t first,
                                         std::int32_t end, bool force)
{
    if (context.mode == 1)
        return 0;
    std::int32_t rapid = 0;
    if (SelectChain(first) >= 0 && e.savedFlags != 0)
        rapid = RapidToStart(*this, e, first);
    e.PlanRemainingPasses();
    if (e.savedFlags == 1 || (e.allowance == 0 && !force))
        e.remainingPassCount = 0;
    const std::int32_t passes = e.remainingPassCount;
    std::int32_t sum = 0;
    for (std::int32_t c = std::max(first, 0); c < RangeEnd(*this, end); ++c) {
        SelectTimedChain(*this, c);
        e.chainFinishingTime = 0;
        ChainTime(e, e.clearPercent, true);
        e.passOverhead = passes * e.passExtraTime;
        sum += passes * (e.passExtraTime + e.chainFinishingTime);
    }
    const std::int32_t result = e.allowance != 0 ? sum + (rapid + 50) / 100 : 0;
    e.totalTime += result;
    return result;
}

} // namespace Halvorn::Mirel
