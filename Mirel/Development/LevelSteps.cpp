// Offset level steps: the distance of the next tool step and the work that
// turns the current level into the next one (offset every chain, trim the
// line chains, build the level).
#include <string>

#include "Development/DeveloperLevels.h"
#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

namespace {

// A step in units: the value plus 0.5, the fraction cut.
std::int32_t StepOf(double value)
{
    // Rounds values of zero and above to the nearest unit: 12.4 gives 12, 12.5 gives 13.
    return static_cast<std::int32_t>(value + 0.5);
}

} // namespace

std::int32_t DeveloperLevels::NormalStep() const
{
    // The product is narrowed to float before it is rounded, so a value a hair below a half, such
    // as 12.4999999999, becomes 12.5 and still goes up to 13.
    return StepOf(static_cast<float>(work_.toolDiameter * work_.stepoverRatio));
}

std::int32_t DeveloperLevels::StepDistance() const
{
    // The larger limit has to be tested first, since a diameter above 100 also passes the test for
    // 80. With halfStep set, a diameter of 120 gives 20 and one of 90 gives 18, while 80 falls
    // through to the normal step.
    if (work_.halfStep && work_.toolDiameter > 100)
        return StepOf(work_.toolDiameter / 6.0);
    if (work_.halfStep && work_.toolDiameter > 80)
        return StepOf(work_.toolDiameter / 5.0);
    return NormalStep();
}

void DeveloperLevels::TrimOffsetLines()
{
    AccessPPList& current = *work_.applContour;
    // TrimLineChain hands the current list to the joiner, so the contour chain that line chain j
    // came from is selected in it beforehand. A line chain that is refused does not stop the
    // others.
    if (work_.lineListA->CountLines() > 0)
        for (std::int32_t j = 0; j < work_.lineListA->top; ++j) {
            current.SelectChain(work_.lineListA->chainRef1[static_cast<std::size_t>(j)]);
            TrimLineChain(j);
        }
    work_.appl.offsetDistance = current.offsetDistance;
    work_.appl.levelDistance = current.levelDistance;
    work_.appl.firstLevelDistance = current.firstLevelDistance;
}

void DeveloperLevels::BuildNextLevel()
{
    AccessPPList& current = *work_.applContour;
    // The replacement is written back to work_, so later steps use 0.5 as well. It has to happen
    // before StepDistance reads the ratio.
    if (work_.stepoverRatio < 0.1 || work_.stepoverRatio > 1.0)
        work_.stepoverRatio = 0.5;
    const auto stop = [&]() {
        EngineLog("# entwickelte Contouren: " + std::to_string(work_.levelCount));
        EngineLog("# Punkte gesamt: " + std::to_string(work_.pointTotal));
    };
    // A maxLevels of -1 means no limit. With a limit of 3, the call that finds levelCount at 3
    // logs the totals and builds nothing.
    if (work_.maxLevels != -1 && work_.levelCount >= work_.maxLevels) {
        work_.maxLevels = work_.levelCount;
        stop();
        return;
    }
    // Setting both counters to 0 also makes a further call end at the limit test above, because 0
    // >= 0 holds.
    if (work_.levelCount == -1) {
        work_.levelCount = work_.maxLevels = 0;
        stop();
        return;
    }
    // Without a chain of type 11 there is nothing left to develop. Fixing maxLevels at the count
    // reached makes the next call stop at the first test.
    if (current.CountChainsOfType(11) == 0) {
        work_.maxLevels = work_.levelCount;
        stop();
        return;
    }
    work_.appl.Reset();
    work_.lineListA->Reset();
    const std::int32_t step = StepDistance();
    work_.levelOffset = step;
    current.offsetDistance = current.levelDistance = current.firstLevelDistance = step;
    for (std::int32_t i = 0; i < current.chainCount; ++i)
        OffsetChain(step, i, current);
    TrimOffsetLines();
    BuildLevel();
}

std::int32_t DeveloperLevels::BuildFirstLevel(std::int32_t finishDistance)
{
    AccessPPList& current = *work_.applContour;
    if (current.chainCount > 0)
        EngineLog("type: " + std::to_string(current.chainType[0]));
    // Half the tool diameter plus the allowance, rounded: a diameter of 25 with no allowance gives
    // 12.5 + 0.5, so 13.
    work_.levelOffset =
        static_cast<std::int32_t>(static_cast<float>(work_.toolDiameter * 0.5) + 0.5 + work_.offsetAllowance);
    EngineLog("effdist: " + std::to_string(work_.levelOffset));
    current.offsetDistance = current.levelDistance = work_.levelOffset;
    // Integer halving, so a finish distance of 7 gives 3. Only chains whose sourceParent is
    // firstLevelMark use it.
    current.firstLevelDistance = finishDistance / 2;
    if (current.chainCount == 0)
        return -1;
    work_.appl.Reset();
    work_.lineListA->Reset();
    for (std::int32_t i = 0; i < current.chainCount; ++i) {
        const std::int32_t distance =
            current.sourceParent[static_cast<std::size_t>(i)] == DevelopedChain::firstLevelMark
                ? current.firstLevelDistance
                : current.levelDistance;
        // The arc offsets read work_.levelOffset besides their distance argument, so it must
        // follow the distance of each chain before OffsetChain runs.
        work_.levelOffset = distance;
        current.offsetDistance = distance;
        OffsetChain(distance, i, current);
    }
    TrimOffsetLines();
    // The loop leaves the distance of the last chain behind; the level itself is built with the
    // common one.
    current.offsetDistance = work_.levelOffset = current.levelDistance;
    return BuildLevel();
}

std::int32_t DeveloperLevels::BuildLevelInto(std::vector<std::unique_ptr<AccessPPList>>& list)
{
    AccessPPList& current = *work_.applContour;
    // A ratio of exactly 0.1 is replaced here too, while BuildNextLevel replaces only ratios below
    // it.
    if (work_.stepoverRatio <= 0.1 || work_.stepoverRatio > 1.0)
        work_.stepoverRatio = 0.5;
    work_.appl.Reset();
    work_.lineListA->Reset();
    work_.levelOffset = StepDistance();
    for (std::int32_t i = 0; i < current.chainCount; ++i) {
        current.SelectChain(i);
        OffsetChain(work_.levelOffset, i, current);
    }
    TrimOffsetLines();
    // Growth of the list is the measure of success, whatever BuildLevel returns.
    const std::size_t before = list.size();
    BuildLevel(&list);
    return list.size() > before ? 1 : -1;
}

} // namespace Halvorn::Mirel
