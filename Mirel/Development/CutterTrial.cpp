/*
 * Rates cutters by letting a scratch developer offset level 0 of a developed figure and comparing
 * the chains that come out with those of the contour before. TryCutter runs and grades one such
 * trial; RateToolDiameter repeats it over the cutter table without allowance, RateFinishing over
 * falling allowances for one diameter. Both reuse a single scratch developer, reset for each
 * trial, and record the largest usable and full diameters in work_. RateFinishing also shortens
 * the table by the recorded full diameter, so that value must be set before it is called.
 */
#include "Development/CutterTrial.h"

#include <algorithm>

#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t endOfChains = 21;
// The grades are ordered, so a test for at least usableCutter also takes in a full one.
constexpr std::int32_t fullCutter = 3;
constexpr std::int32_t usableCutter = 1;
} // namespace

ChainTypeCounts CountOuterAndHoles(const AccessPPList* list)
{
    ChainTypeCounts counts;
    if (list == nullptr)
        return counts;
    for (std::int32_t c = 0; c < list->chainCount; ++c) {
        const std::int32_t type = list->chainType[static_cast<std::size_t>(c)];
        if (type == endOfChains)
            break;
        if (type == ChainType::counterClockwise)
            ++counts.outer;
        else if (type == ChainType::clockwise)
            ++counts.holes;
    }
    return counts;
}

std::int32_t TryCutter(AccessPPList* level0, ContourDeveloper& trial, std::int32_t flags, std::int32_t diameter,
                       std::int32_t cutAllowance, const ChainTypeCounts& before, bool& developed)
{
    trial.Reset();
    trial.Work().engineFlags = flags;
    trial.Work().offsetAllowance = cutAllowance;
    trial.Work().toolDiameter = diameter;
    if (level0 != nullptr)
        trial.CollectChains(*level0);
    trial.Work().maxLevels = -1;
    developed = trial.DevelopBest(0, 0) >= 2;
    if (!developed)
        return 0;
    AccessPPList& result = *trial.Work().applContour;
    std::int32_t holes = 0;
    std::int32_t kept = 0;
    for (std::int32_t c = 0; c < result.chainCount; ++c) {
        const auto k = static_cast<std::size_t>(c);
        if (result.chainType[k] == ChainType::clockwise)
            ++holes;
        if (result.chainType[k] != ChainType::counterClockwise)
            continue;
        const std::int32_t source = result.sourceChain[k];
        bool keep = false;
        if (level0 != nullptr && source >= 0 && source < level0->chainCount) {
            const ChainBounds& box = result.chainBounds[k];
            const ChainBounds& outer = level0->chainBounds[static_cast<std::size_t>(source)];
            // Both sides of the box must have shrunk by the diameter, with 10 units of slack: for
            // diameter 200, an outer contour 1000 wide allows a result up to 810 wide. A chain
            // whose source is not in level0 has nothing to be measured against and is dropped.
            keep = box.xmax - box.xmin <= outer.xmax - outer.xmin - diameter + 10 &&
                   box.ymax - box.ymin <= outer.ymax - outer.ymin - diameter + 10;
        }
        if (keep)
            ++kept;
        else
            result.chainType[k] = ChainType::dropped;
    }
    // The counts must match exactly. An outer contour split in two gives kept = 2 against 1, and
    // two holes grown together give one too few, so either case is at best usable.
    if (holes == before.holes && kept == before.outer)
        return fullCutter;
    return kept > 0 ? usableCutter : 0;
}

namespace {

// The developer's level 0 when it holds a chain.
AccessPPList* DevelopedLevel(DeveloperWork& d)
{
    if (d.levels.empty() || !d.levels[0] || d.levels[0]->chainCount == 0)
        return nullptr;
    return d.levels[0].get();
}

// A scratch developer that trims and sorts as d does, and spends on d's
// account: its trials are developments of d's contour.
void ShareHelpers(const DeveloperWork& d, DeveloperWork& trial)
{
    trial.lineChainJoin = d.lineChainJoin;
    trial.cornerLineSort = d.cornerLineSort;
    trial.proximity = d.proximity;
}

} // namespace

std::int32_t DeveloperBest::RateToolDiameter(std::int32_t minDiameter)
{
    AccessPPList* level0 = DevelopedLevel(work_);
    const ChainTypeCounts before = CountOuterAndHoles(work_.applContour);
    if (level0 == nullptr || before.outer + before.holes == 0)
        return -1;
    const std::int32_t upper = work_.context.cutterTable.empty() ? 6100
                                                                 : *std::max_element(work_.context.cutterTable.begin(),
                                                                                     work_.context.cutterTable.end());
    ContourDeveloper trial(work_.context);
    ShareHelpers(work_, trial.Work());
    // If no cutter fits, -1 stays in both fields and the function still returns 0.
    work_.maxCutterDiameter = -1;
    work_.maxFullCutterDiameter = -1;
    bool developed = false;
    // There is no early exit and the maxima are kept by comparison, so the table needs no
    // particular order here.
    for (const std::int32_t d : work_.context.cutterTable) {
        if (d < minDiameter || d > upper)
            continue;
        const std::int32_t r = TryCutter(level0, trial, work_.engineFlags, d, 0, before, developed);
        if (r >= usableCutter)
            work_.maxCutterDiameter = std::max(work_.maxCutterDiameter, d);
        if (r == fullCutter)
            work_.maxFullCutterDiameter = std::max(work_.maxFullCutterDiameter, d);
    }
    return 0;
}

std::int32_t DeveloperBest::RateFinishing(std::int32_t diameter)
{
    // Takes cutters off the end of the context's table until the full diameter is last: 100 200
    // 300 with a full diameter of 200 loses 300. If the value is not in the table, just the first
    // entry remains. This happens even when -1 is returned below.
    while (work_.context.cutterTable.size() > 1 && work_.context.cutterTable.back() != work_.maxFullCutterDiameter)
        work_.context.cutterTable.pop_back();
    if (work_.levels.empty() || !work_.levels[0])
        return -1;
    AccessPPList* level0 = DevelopedLevel(work_);
    if (level0 == nullptr)
        return 0;
    const ChainTypeCounts before = CountOuterAndHoles(work_.applContour);
    if (before.outer + before.holes == 0)
        return -1;
    ContourDeveloper trial(work_.context);
    ShareHelpers(work_, trial.Work());
    const std::int32_t start = std::max(work_.offsetAllowance, 0);
    const std::int32_t step = start / 8;
    bool developed = false;
    // The allowance falls from step to step, so the first full result is the largest one tried. A
    // start of 100 gives step 12 and runs 100, 88 and so on down to 4; a start below 8 gives step
    // 0 and a single try.
    for (std::int32_t k = 0; k < 9; ++k) {
        const std::int32_t allowance = start - k * step;
        const std::int32_t r = TryCutter(level0, trial, work_.engineFlags, diameter, allowance, before, developed);
        if (r >= usableCutter)
            work_.maxCutterDiameter = std::max(work_.maxCutterDiameter, diameter);
        if (r == fullCutter) {
            work_.maxFullCutterDiameter = std::max(work_.maxFullCutterDiameter, diameter);
            return allowance;
        }
        if (step == 0)
            break;
    }
    return -1;
}

} // namespace Halvorn::Mirel
