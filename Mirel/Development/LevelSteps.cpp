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
    return static_cast<std::int32_t>(value + 0.5);
}

} // namespace

std::int32_t DeveloperLevels::NormalStep() const
{
    return StepOf(static_cast<float>(toolDiameter * stepoverRatio));
}

std::int32_t DeveloperLevels::StepDistance() const
{
    if (halfStep && toolDiameter > 100)
        return StepOf(toolDiameter / 6.0);
    if (halfStep && toolDiameter > 80)
        return StepOf(toolDiameter / 5.0);
    return NormalStep();
}

void DeveloperLevels::TrimOffsetLines()
{
    AccessPPList& current = *applContour;
    if (lineListA->CountLines() > 0)
        for (std::int32_t j = 0; j < lineListA->top; ++j) {
            current.SelectChain(lineListA->chainRef1[static_cast<std::size_t>(j)]);
            TrimLineChain(j);
        }
    appl.offsetDistance = current.offsetDistance;
    appl.levelDistance = current.levelDistance;
    appl.firstLevelDistance = current.firstLevelDistance;
}

void DeveloperLevels::BuildNextLevel()
{
    AccessPPList& current = *applContour;
    if (stepoverRatio < 0.1 || stepoverRatio > 1.0)
        stepoverRatio = 0.5;
    const auto stop = [&]() {
        EngineLog("# entwickelte Contouren: " + std::to_string(levelCount));
        EngineLog("# Punkte gesamt: " + std::to_string(pointTotal));
    };
    if (maxLevels != -1 && levelCount >= maxLevels) {
        maxLevels = levelCount;
        stop();
        return;
    }
    if (levelCount == -1) {
        levelCount = maxLevels = 0;
        stop();
        return;
    }
    if (current.CountChainsOfType(11) == 0) {
        maxLevels = levelCount;
        stop();
        return;
    }
    appl.Reset();
    lineListA->Reset();
    const std::int32_t step = StepDistance();
    levelOffset = step;
    current.offsetDistance = current.levelDistance = current.firstLevelDistance = step;
    for (std::int32_t i = 0; i < current.chainCount; ++i)
        OffsetChain(step, i, current);
    TrimOffsetLines();
    BuildLevel();
}

std::int32_t DeveloperLevels::BuildFirstLevel(std::int32_t finishDistance)
{
    AccessPPList& current = *applContour;
    if (current.chainCount > 0)
        EngineLog("type: " + std::to_string(current.chainType[0]));
    levelOffset = static_cast<std::int32_t>(static_cast<float>(toolDiameter * 0.5) + 0.5 + offsetAllowance);
    EngineLog("effdist: " + std::to_string(levelOffset));
    current.offsetDistance = current.levelDistance = levelOffset;
    current.firstLevelDistance = finishDistance / 2;
    if (current.chainCount == 0)
        return -1;
    appl.Reset();
    lineListA->Reset();
    for (std::int32_t i = 0; i < current.chainCount; ++i) {
        const std::int32_t distance =
            current.sourceParent[static_cast<std::size_t>(i)] == DevelopedChain::firstLevelMark
                ? current.firstLevelDistance
                : current.levelDistance;
        levelOffset = distance;
        current.offsetDistance = distance;
        OffsetChain(distance, i, current);
    }
    TrimOffsetLines();
    current.offsetDistance = levelOffset = current.levelDistance;
    return BuildLevel();
}

std::int32_t DeveloperLevels::BuildLevelInto(std::vector<std::unique_ptr<AccessPPList>>& list)
{
    AccessPPList& current = *applContour;
    if (stepoverRatio <= 0.1 || stepoverRatio > 1.0)
        stepoverRatio = 0.5;
    appl.Reset();
    lineListA->Reset();
    levelOffset = StepDistance();
    for (std::int32_t i = 0; i < current.chainCount; ++i) {
        current.SelectChain(i);
        OffsetChain(levelOffset, i, current);
    }
    TrimOffsetLines();
    const std::size_t before = list.size();
    BuildLevel(&list);
    return list.size() > before ? 1 : -1;
}

} // namespace Halvorn::Mirel
