// The engine's cutter probes and tool choice: trials of the cutters of the
// engine's cutter table on the developed figure, the largest cutter that mills a
// figure group by group and the finishing allowance that leaves room for a
// finishing pass with it.
#include <algorithm>

#include "Engine/Input/EngineInput.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {

// Results of TryDiameter that ProbeLargestTools tells apart; the other probes take anything above
// 0 as a pass.
constexpr std::int32_t fullCutter = 3;
constexpr std::int32_t usableCutter = 1;

} // namespace

// Tries the widest allowance first, each with 10 units to spare: 200 is returned only if the trial
// with 210 passes. 0 means that not even 60 passed.
std::int32_t EngineDevelopment::ProbeAllowance(std::int32_t diameter)
{
    for (const std::int32_t allowance : {200, 100, 50})
        if (work_.figureBuilder.TryDiameter(diameter, allowance + 10) > 0)
            return allowance;
    return 0;
}

// Starts from maxFullCutterDiameter, so a rating or ProbeLargestTools has to set it first. The
// search for the next larger cutter needs the table in ascending order. Returns 0, with
// maxCutterDiameter unchanged, when the table holds no larger cutter.
std::int32_t EngineDevelopment::ProbeNextTools(bool skipFirst)
{
    std::int32_t b = work_.maxFullCutterDiameter;
    auto cutter = std::find_if(work_.context.cutterTable.begin(), work_.context.cutterTable.end(),
                               [b](std::int32_t d) { return d > b; });
    if (cutter == work_.context.cutterTable.end())
        return 0;
    // The first larger cutter is taken as passed without a trial.
    if (skipFirst)
        b = *cutter++;
    for (; cutter != work_.context.cutterTable.end(); ++cutter) {
        if (work_.figureBuilder.TryDiameter(*cutter, 200) <= 0)
            break;
        b = *cutter;
    }
    // The probe can only lower a known maximum or fill in an unset one. With table 1000, 1500,
    // 2000, a full cutter of 1000 and a maximum of 2000, a pass at 1500 and a failure at 2000
    // bring the maximum down to 1500.
    if (b < work_.maxCutterDiameter || work_.maxCutterDiameter < 0)
        work_.maxCutterDiameter = b;
    return 1;
}

// Walks the table from its end, so the first hit of each kind is the largest, and a full cutter
// ends the search. If 6000 is usable and 3000 full, the maxima become 6000 and 3000; with no hit
// both are -1.
std::int32_t EngineDevelopment::ProbeLargestTools()
{
    std::int32_t partial = -1;
    std::int32_t full = -1;
    for (auto cutter = work_.context.cutterTable.rbegin(); cutter != work_.context.cutterTable.rend(); ++cutter) {
        const std::int32_t r = work_.figureBuilder.TryDiameter(*cutter, 200);
        if (r == usableCutter && partial < 0)
            partial = *cutter;
        if (r == fullCutter) {
            full = *cutter;
            break;
        }
    }
    work_.maxFullCutterDiameter = full;
    work_.maxCutterDiameter = partial >= 0 ? partial : full;
    return work_.maxCutterDiameter;
}

void EngineDevelopment::LoadGroupForRating(const std::vector<std::int32_t>& group, AccessPointVector* figure)
{
    work_.AttachDevelopmentHelpers();
    AccessPointVector& source = figure != nullptr ? *figure : work_.inputFigure;
    // The source may be the work figure itself; resetting it then would destroy the chains about
    // to be loaded.
    if (&source != &work_.workFigure)
        work_.workFigure.Reset();
    // A fresh builder: the group alone is developed.
    work_.ResetWorkState();
    for (const std::int32_t chain : group)
        input_.LoadWorkFigure(&source, chain);
    // Set after ResetWorkState, because an allowance given to the earlier builder would not reach
    // the fresh one.
    work_.figureBuilder.allowance = work_.finishAllowance;
    PrepareForRating(false);
}

// Copies the developer's two maxima into the work. A negative rating sets both to -1 and is passed
// on as the error code; otherwise the full cutter diameter is returned.
std::int32_t EngineDevelopment::TakeRating(std::int32_t rating)
{
    const ContourDeveloper& d = work_.figureBuilder.developer;
    work_.maxCutterDiameter = d.Work().maxCutterDiameter;
    if (rating < 0) {
        work_.maxCutterDiameter = -1;
        work_.maxFullCutterDiameter = -1;
        return rating;
    }
    work_.maxFullCutterDiameter = d.Work().maxFullCutterDiameter;
    return work_.maxFullCutterDiameter;
}

std::int32_t EngineDevelopment::RateGroupDiameter(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                                  std::int32_t minDiameter)
{
    LoadGroupForRating(group, figure);
    return TakeRating(work_.figureBuilder.developer.RateToolDiameter(minDiameter));
}

// Returns the allowance itself, unlike RateGroupDiameter, which returns a diameter. The maxima are
// still updated through TakeRating.
std::int32_t EngineDevelopment::RateGroupAllowance(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                                   std::int32_t diameter)
{
    LoadGroupForRating(group, figure);
    const std::int32_t r = work_.figureBuilder.developer.RateFinishing(diameter);
    work_.chosenAllowance = r;
    TakeRating(r);
    return r;
}

std::int32_t EngineDevelopment::RateToolForGroup(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                                 std::int32_t rating, std::int32_t mode)
{
    // In modes 1 and 2 rating is the diameter whose allowance is sought: mode 1 returns that
    // allowance, mode 2 the full cutter diameter. In other modes rating is the minimum diameter.
    if (mode == 1 || mode == 2) {
        const std::int32_t r = RateGroupAllowance(group, figure, rating);
        return r < 0 || mode == 2 ? TakeRating(r) : r;
    }
    return RateGroupDiameter(group, figure, rating);
}

// Each clockwise chain not yet taken is grouped with its parent and the other free chains of that
// parent; the remaining counter-clockwise chains each form a group alone. With chain 0 as parent
// of clockwise chains 1 and 2, the group is 0, 2, 1. The chain that opened the group comes last,
// and RateGroups relies on this.
std::vector<std::vector<std::int32_t>> EngineDevelopment::ChainGroups(AccessPointVector& figure)
{
    const std::int32_t n = figure.Count();
    std::vector<bool> taken(static_cast<std::size_t>(n), false);
    std::vector<std::vector<std::int32_t>> groups;
    const auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };
    for (std::int32_t i = 0; i < n; ++i) {
        if (taken[at(i)] || figure.type[at(i)] != ChainType::clockwise)
            continue;
        std::vector<std::int32_t> group;
        const std::int32_t parent = figure.parent[at(i)];
        if (figure.level[at(i)] > 0 && parent >= 0 && parent < n) {
            if (!taken[at(parent)]) {
                group.push_back(parent);
                taken[at(parent)] = true;
            }
            for (std::int32_t j = 0; j < n; ++j) {
                if (j == i || taken[at(j)] || figure.parent[at(j)] != parent)
                    continue;
                group.push_back(j);
                taken[at(j)] = true;
            }
        }
        group.push_back(i);
        taken[at(i)] = true;
        groups.push_back(std::move(group));
    }
    for (std::int32_t i = 0; i < n; ++i) {
        if (taken[at(i)] || figure.type[at(i)] != ChainType::counterClockwise)
            continue;
        taken[at(i)] = true;
        groups.push_back({i});
    }
    return groups;
}

std::int32_t EngineDevelopment::RateGroups(AccessPointVector& figure, std::int32_t value, std::int32_t allowance,
                                           bool diameters)
{
    const std::int32_t savedCorner = work_.cornerRadius;
    const std::int32_t savedSecond = work_.secondCornerRadius;
    for (const std::vector<std::int32_t>& group : ChainGroups(figure)) {
        work_.ResetResults();
        // ResetResults also zeroes the finishing allowance, so the settings are put back for every
        // group, before the rating reads them.
        work_.cornerRadius = savedCorner;
        work_.secondCornerRadius = savedSecond;
        work_.finishAllowance = allowance;
        if (group.size() > 1) {
            // The longest line allowed is a quarter of the diameter, so 1000 gives 250. When
            // rating diameters, values up to 50 use 100 instead; when rating allowances, only
            // negative ones do.
            const std::int32_t length = diameters ? (value > 50 ? value >> 2 : 100) : (value < 0 ? 100 : value >> 2);
            input_.SubdivideLines(figure, length);
        }
        const std::int32_t r =
            diameters ? RateGroupDiameter(group, &figure, value) : RateGroupAllowance(group, &figure, value);
        // Only -1 and -2 stop the run. On -1 the chain that opened the group is marked dropped, so
        // a later ChainGroups call no longer starts a group from it.
        if (r == -1) {
            figure.type[static_cast<std::size_t>(group.back())] = ChainType::dropped;
            return -1;
        }
        if (r == -2)
            return -2;
    }
    work_.cornerPass = false;
    return 0;
}

std::int32_t EngineDevelopment::SelectTool(AccessPointVector* figure, std::int32_t minDiameter)
{
    if (work_.context.cutterTable.empty())
        work_.context.cutterTable = {1000, 1500, 2000, 2400, 3000, 6000};
    // A negative minimum also admits small cutters. They go in at the front, 400 before 200, which
    // keeps the table ascending: one starting at 1000 then starts 200, 400, 1000. The change stays
    // in the context.
    if (minDiameter < 0) {
        if (work_.context.cutterTable.front() > 400)
            work_.context.cutterTable.insert(work_.context.cutterTable.begin(), 400);
        if (work_.context.cutterTable.front() > 200)
            work_.context.cutterTable.insert(work_.context.cutterTable.begin(), 200);
    }
    work_.maxFullCutterDiameter = -1;
    work_.chosenAllowance = -1;
    const std::int32_t allowance = 2 * work_.finishAllowance;
    AccessPointVector& source = figure != nullptr ? *figure : work_.inputFigure;
    // ChainGroups compares against ChainType values, so chain states are translated first. FitTool
    // does no such translation and needs a figure whose types are already set.
    for (std::int32_t k = 0; k < source.Count(); ++k) {
        std::int32_t& type = source.type[static_cast<std::size_t>(k)];
        if (type == ChainState::outer)
            type = ChainType::counterClockwise;
        else if (type == ChainState::hole)
            type = ChainType::clockwise;
    }
    return RateGroups(source, minDiameter, allowance, true);
}

// Uses maxFullCutterDiameter from an earlier rating: diameter 1000 with allowance 200 fits at once
// if that is at least 1400. This path returns the allowance, the other returns the status of
// RateGroups, so the allowance is best read from chosenAllowance.
std::int32_t EngineDevelopment::FitTool(AccessPointVector* figure, std::int32_t diameter, std::int32_t allowance)
{
    work_.chosenAllowance = -1;
    if (diameter + 2 * allowance <= work_.maxFullCutterDiameter) {
        work_.chosenAllowance = allowance;
        return allowance;
    }
    return RateGroups(figure != nullptr ? *figure : work_.inputFigure, diameter, allowance, false);
}

} // namespace Halvorn::Mirel
