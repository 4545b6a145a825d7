// The machining time of tool paths with an engine's estimator.
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

// The slot gets the time rounded while the caller gets it truncated: 1.239 s stores 124 and
// returns 123.
std::int32_t AccessMillPointList::ChainTime(MachiningTimeEstimator& e, double feed)
{
    if (feed != e.currentPercent)
        e.SelectFeed(feed);
    // PathTime slows down at corners by the turns stored in the points, so they are computed
    // first.
    ComputeTurnAngles();
    const double m = e.PathTime(*currentPoints_, &curveRecords);
    // At the finishing feed the chain's time goes to the finishing slot, in
    // the same 1/100 s.
    (feed != e.clearPercent ? e.chainRoughingTime : e.chainFinishingTime) = RoundToInt(100.0 * m);
    return static_cast<std::int32_t>(100.0 * m);
}

std::int32_t AccessMillPointList::EstimateMachiningTime(MachiningTimeEstimator& e, bool engraving)
{
    if (chainCount <= 0)
        return 0;
    e.PlanDepthPasses();
    e.PlanRemainingPasses();
    const std::int32_t rememberedPassTime = e.passExtraTime;
    // AveragePlungeTime averages over the roughing passes only while the roughing feed is in
    // force, and it needs the passes planned above.
    e.SelectFeed(e.contourPercent);
    const std::int32_t plunge = e.AveragePlungeTime(engraving);
    if (plunge > 0)
        e.passExtraTime = plunge;
    e.passOverhead = 0;

    // A negative machiningTime means not yet computed; later calls add the kept value to totalTime
    // without walking the chains.
    if (machiningTime < 0) {
        machiningTime = 0;
        for (std::int32_t i = 0; i < chainCount; ++i) {
            SelectChain(i);
            e.chainRoughingTime = 0;
            if (e.currentPercent != e.contourPercent)
                e.SelectFeed(e.contourPercent);
            ComputeTurnAngles();
            const double m = e.PathTime(*currentPoints_, &curveRecords);
            e.chainRoughingTime = RoundToInt(100.0 * m);
            machiningTime += e.chainRoughingTime;
            // The first and last chains count even without the lift flag: three chains, no flags
            // and passExtraTime 50 give an overhead of 200.
            if (liftFlags[static_cast<std::size_t>(i)] == 1 || i == 0 || i == chainCount - 1)
                e.passOverhead += 2 * e.passExtraTime;
            // The rapid moves between the chains, and the engraving's return
            // to its start.
            const PointList* from = nullptr;
            if (chainCount == 1 && engraving)
                from = currentPoints_;
            else if (chainCount > 1 && i > 0)
                from = pointLists_[static_cast<std::size_t>(i - 1)].get();
            // MoveTime answers in 1/10000 s; dividing by 100 gives the 1/100 s of machiningTime.
            if (from && !from->empty() && !currentPoints_->empty())
                machiningTime += e.MoveTime(RoundToInt(PointDistance(from->back(), currentPoints_->front())),
                                            e.rapidPercent, 0.0, 0.0) /
                                 100;
        }
        if (!engraving)
            machiningTime += e.passOverhead;
        machiningTime *= e.depthPassCount;
        e.passOverhead *= e.depthPassCount;
    }
    const std::int32_t result = machiningTime;
    e.totalTime += result;
    // The plunge average replaces passExtraTime during this call only, so the setting comes back.
    e.passExtraTime = rememberedPassTime;
    return result;
}

} // namespace Halvorn::Mirel
