// The machining times of standard element figures: each driver sets up the
// engine and the estimator, builds the figure from its dimensions and mills
// it for the estimate, or times a figure that is one slot line directly.
// Times in 1/100 s; negative results are the builders' or the milling's
// failures.
#include <cmath>

#include "Engine/Input/EngineInput.h"
#include "Engine/Timing/EngineTiming.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// Prices element figures by putting them through the engine: the work state and estimator are
// reset, the depth passes planned and the figure built by input_, then ClearCut mills it for a
// time or a figure reduced to one line is priced from that line's length. All drivers share work_
// and its timeEstimator, so each run overwrites what the run before left there. Within a run the
// depth has to be in the estimator before its passes are planned, and the figure has to exist
// before ClearCut. Drilling builds no figure and goes straight to SimDrilling.
constexpr std::int32_t slotResult = 2;
constexpr std::int32_t clearCutSwitch = 4096;
} // namespace

// Both resets come before the assignments, so they cannot undo the values of this run; the two
// planning calls come last because they work from the depth set here. Without withTool the
// estimator keeps whatever tool diameter its Reset leaves.
void EngineTiming::BeginEstimate(std::int32_t cornerRadius, std::int32_t allowance, std::int32_t flags,
                                 std::int32_t depth, bool withTool)
{
    work_.ResetResults();
    work_.cornerRadius = cornerRadius;
    work_.finishAllowance = allowance;
    work_.context.mode = flags;
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.Reset();
    e.millingDepth = depth;
    if (withTool)
        e.toolDiameter = work_.toolDiameter;
    e.PlanDepthPasses();
    e.PlanRemainingPasses();
}

std::int32_t EngineTiming::SlotLineTime()
{
    MachiningTimeEstimator& e = work_.timeEstimator;
    if (work_.chainLines.empty())
        return -1;
    const std::int32_t move =
        e.MoveTime(static_cast<std::int32_t>(work_.chainLines.front().Length()), e.contourPercent, 0.0, 0.0);
    if (move < 0)
        return -1;
    // The division drops the remainder: a move of 25050, an extra time of 30 and 3 depth passes
    // give (250 + 60) * 3 = 930.
    e.resultTime = (move / 100 + 2 * e.passExtraTime) * e.depthPassCount;
    return e.resultTime;
}

std::int32_t EngineTiming::TrapezoidTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius,
                                         double a, double b, double left, double right, std::int32_t flags,
                                         bool withClearCut)
{
    BeginEstimate(cornerRadius, allowance, flags, depth, true);
    // The side angles arrive measured from the vertical and are turned by 90 degrees for the
    // builder: 0 becomes 90, 10 becomes 100.
    const std::int32_t built =
        input_.BuildTrapezoid(a, b, left + 90.0, right + 90.0, nullptr, nullptr, 0.0, nullptr, nullptr);
    if (built < 0)
        return built;
    // A result of 2 means the shape was reduced to a line in chainLines, so there is no area to
    // clear and withClearCut is not looked at.
    return built == slotResult ? SlotLineTime() : ClearCut(withClearCut);
}

std::int32_t EngineTiming::RingSectorTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius,
                                          double cx, double cy, double width, double innerRadius, double opening,
                                          double direction, std::int32_t flags, bool withClearCut,
                                          const PlacementTransform* transform)
{
    BeginEstimate(cornerRadius, allowance, flags, depth, true);
    input_.BuildRingSector(cx, cy, width, innerRadius, opening, direction, transform);
    // The comparison is strict: with a tool of 1000 a width of 2000 gets the contour alone, and
    // anything wider is cleared if the caller asked for it.
    return ClearCut(width > 2.0 * work_.toolDiameter && withClearCut);
}

std::int32_t EngineTiming::DHoleTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius,
                                     double diameter, double width, double secondWidth, std::int32_t kind, double angle,
                                     std::int32_t flags, bool withClearCut, std::int32_t shifted,
                                     const PlacementTransform* transform)
{
    BeginEstimate(cornerRadius, allowance, flags, depth, true);
    const std::int32_t built = input_.BuildDHole(width, secondWidth, diameter, kind, shifted, angle, transform);
    if (built < 0)
        return built;
    return built == slotResult ? SlotLineTime() : ClearCut(withClearCut);
}

std::int32_t EngineTiming::PlanarPocketTime(std::int32_t allowance, std::int32_t depth, std::int32_t cornerRadius,
                                            std::int32_t secondRadius, std::int32_t kind, std::int32_t width,
                                            std::int32_t height, std::int32_t islandWidth, std::int32_t islandHeight,
                                            std::int32_t islandX, std::int32_t islandY, std::int32_t flags,
                                            const PlacementTransform* transform)
{
    BeginEstimate(cornerRadius, allowance, flags, depth, false);
    // Set only after BeginEstimate, whose resets come first, and before the builder runs.
    work_.secondCornerRadius = secondRadius;
    const std::int32_t built =
        input_.BuildPlanarFigure(kind, width, height, islandWidth, islandHeight, islandX, islandY, transform, nullptr);
    if (built < 0)
        return built;
    // Kind 2 gives 70, kind 18 gives 50 and kind 5 gives 40. The value is kept twice, as a
    // percentage in the estimator and as a ratio (0.7 for 70) in the work, and the two have to
    // agree.
    const std::int32_t percent = kind < 3 ? 70 : kind == 18 ? 50 : 40;
    work_.timeEstimator.stepOverPercent = percent;
    work_.stepOver = percent / 100.0;
    return ClearCut((flags & 2) == 0);
}

std::int32_t EngineTiming::OutlineTime(std::int32_t depth, std::int32_t allowance, std::int32_t shape,
                                       std::int32_t width, std::int32_t height, std::int32_t code1, std::int32_t code2,
                                       std::int32_t code3, std::int32_t code4, std::int32_t finishMultiplier,
                                       std::int32_t flags)
{
    work_.markerPoints.Reset();
    work_.workFigure.Reset();
    work_.curveRecords.clear();
    work_.chainLines.clear();
    work_.cornerLines.clear();
    if (work_.toolPaths)
        work_.toolPaths->Clear();
    ClearSimulation();
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.resultTime = 0;
    work_.finishAllowance = allowance;
    work_.context.mode = flags;
    e.Reset();
    e.millingDepth = depth;
    e.toolDiameter = work_.toolDiameter;
    e.PlanDepthPasses();
    e.PlanRemainingPasses();
    work_.buildRefinedInput = false;
    if (shape >= 0 && shape <= 2) {
        work_.ResetWorkState();
        work_.spareFigure.Reset();
        const std::int32_t built =
            input_.BuildEstimateOutline(shape, width, height, code1, code2, code3, code4, nullptr);
        if (built < 0)
            return built;
    }
    const std::int32_t cut = ClearCut(false);
    // A failed milling is passed on, not priced.
    if (cut < 0)
        return cut;
    // Finishing is added on top of the milled time: 1 remaining and 2 depth finishing passes of 50
    // each with a multiplier of 3 add 450.
    return cut + (e.remainingFinishCount + e.depthFinishCount) * e.finishPassTime * finishMultiplier;
}

std::int32_t EngineTiming::RectPocketTime(std::int32_t depth, std::int32_t cornerRadius, std::int32_t shape,
                                          std::int32_t width, std::int32_t height, std::int32_t step, std::int32_t size,
                                          bool withClearCut, std::int32_t h)
{
    // Refused before any state is touched, so the results of an earlier run survive a wrong shape.
    if (shape < 1 || shape > 3)
        return -1;
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.Reset();
    e.allowance = 0;
    e.millingDepth = depth;
    e.PlanDepthPasses();
    e.PlanRemainingPasses();
    // Only when both h and the current tool are negative is a tool derived, twice the step: a step
    // of 500 gives 1000. It stays in the work after the call.
    if (h < 0 && work_.toolDiameter < 0)
        work_.toolDiameter = 2 * step;
    e.toolDiameter = work_.toolDiameter;
    // Read after the estimator's Reset and before the 50 percent used for the build; the clearing
    // paths below put it back.
    const std::int32_t savedPercent = e.stepOverPercent;
    e.stepOverPercent = 50;
    work_.stepOver = 0.5;
    work_.ResetResults();
    work_.cornerRadius = cornerRadius;
    work_.finishAllowance = 0;
    work_.context.mode = 0;
    // The builder counts the shapes the other way round: 1, 2 and 3 are passed as 2, 1 and 0.
    const std::int32_t built =
        input_.SetUpRectPocket(3 - shape, width, height, cornerRadius, step, size, withClearCut, 0.0);
    const auto clearWith = [&](bool clear) {
        work_.context.mode += clearCutSwitch;
        if (clear) {
            e.stepOverPercent = savedPercent;
            return ClearCut(true);
        }
        // The contour alone is run with a tool of 10 in the work, while the estimator keeps its
        // own diameter. The old tool is put back before the result is returned, so a failure
        // restores it too.
        const std::int32_t savedTool = work_.toolDiameter;
        work_.toolDiameter = 10;
        work_.finishAllowance = 0;
        const std::int32_t result = ClearCut(false);
        work_.toolDiameter = savedTool;
        return result;
    };
    if (shape == 1) {
        // A slot result forces clearing for the case that chainLines does not hold exactly one
        // line and the direct timing below is passed over.
        if (built == slotResult)
            withClearCut = true;
        else if (built < 0)
            return built;
        if (work_.chainLines.size() == 1) {
            const std::int32_t m = RoundToInt(work_.chainLines.front().Length());
            const std::int32_t t = e.depthPassCount;
            const std::int32_t plunge = e.MoveTime(e.depthPasses[1], e.slowPlungePercent, 0.0, 0.0);
            const std::int32_t along = e.MoveTime(m, e.contourPercent, 0.0, 0.0);
            const std::int32_t back = e.MoveTime(m, e.rapidPercent, 0.0, 0.0);
            if (plunge < 0 || along < 0 || back < 0)
                return -1;
            // With 3 passes, a plunge of 2000, a cut of 10000 and a return of 1000 this gives
            // 16000 + 30000, plus 2000 for the two returns between passes: 48000, returned as 480.
            // The 64-bit sums keep the products from overflowing, and the added 50 rounds to the
            // nearest 1/100 s.
            std::int64_t w = static_cast<std::int64_t>(t + 1) * plunge * 2 + static_cast<std::int64_t>(t) * along;
            if (t > 1)
                w += static_cast<std::int64_t>(t - 1) * back;
            return static_cast<std::int32_t>((w + 50) / 100);
        }
        if (work_.developer != nullptr && work_.developer->Work().millList.chainCount == 1) {
            work_.currentToolPaths = &work_.developer->Work().millList;
            work_.currentToolPaths->EstimateMachiningTime(work_.timeEstimator, false);
        }
        return clearWith(withClearCut);
    }
    if (built < 0)
        return built;
    // With several chains the contour is run with the real tool, not the one of 10 in clearWith;
    // the mode switch is therefore added here as well.
    if (work_.workFigure.Count() > 1) {
        work_.context.mode += clearCutSwitch;
        e.stepOverPercent = savedPercent;
        return ClearCut(withClearCut);
    }
    return clearWith(withClearCut);
}

std::int32_t EngineTiming::DrillingTime(std::int32_t allowance, std::int32_t hole, std::int32_t depth,
                                        std::int32_t flags, bool ramp)
{
    work_.ResetResults();
    work_.finishAllowance = allowance;
    work_.context.mode = flags;
    MachiningTimeEstimator& e = work_.timeEstimator;
    e.resultTime = 0;
    // The estimator is not reset in this driver, so depthLimit is the value already set. The limit
    // itself counts as reached: with 3000, a depth of 3000 is drilled to 4200 and 2999 stays 2999.
    return SimDrilling(hole, depth >= e.depthLimit ? depth + 1200 : depth, ramp);
}

} // namespace Halvorn::Mirel
