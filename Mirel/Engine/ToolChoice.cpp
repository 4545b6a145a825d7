// The engine's cutter probes and tool choice: trials of the cutters of the
// engine's cutter table on the developed figure, the largest cutter that mills a
// figure group by group and the finishing allowance that leaves room for a
// finishing pass with it.
#include <algorithm>

#include "Engine/EngineDevelopment.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {

// Finds out which cutters fit a figure, in two ways. The probes try diameters from the context's
// cutter table on the contour already developed, while the rating methods load one group of chains
// at a time into a fresh work state and let the contour developer rate it. Both leave their answer
// in maxCutterDiameter and maxFullCutterDiameter, and allowance ratings also in chosenAllowance.
// FitTool reads maxFullCutterDiameter, so a tool has to be chosen or probed before it can take its
// short way.
constexpr std::int32_t fullCutter = 3;
constexpr std::int32_t usableCutter = 1;

} // namespace

std::int32_t EngineDevelopment::ProbeAllowance(std::int32_t diameter)
{
    // The largest allowance is tried first and the first success wins. Each trial asks for 10 more
    // than it returns, so 210, 110 and 60 are tested for 200, 100 and 50.
    for (const std::int32_t allowance : {200, 100, 50})
        if (figureBuilder.TryDiameter(diameter, allowance + 10) > 0)
            return allowance;
    return 0;
}

std::int32_t EngineDevelopment::ProbeNextTools(bool skipFirst)
{
    std::int32_t b = maxFullCutterDiameter;
    // Relies on a table in ascending order: with 1000, 1500, 2000 and a full cutter of 1000 the
    // search starts at 1500.
    auto cutter =
        std::find_if(context.cutterTable.begin(), context.cutterTable.end(), [b](std::int32_t d) { return d > b; });
    if (cutter == context.cutterTable.end())
        return 0;
    // The first larger cutter is accepted without a trial, and the trials begin with the one after
    // it.
    if (skipFirst)
        b = *cutter++;
    for (; cutter != context.cutterTable.end(); ++cutter) {
        if (figureBuilder.TryDiameter(*cutter, 200) <= 0)
            break;
        b = *cutter;
    }
    // A known maximum is only ever lowered: 3000 becomes 2000 when b is 2000, but 1500 stays. A
    // negative one counts as unknown and is replaced.
    if (b < maxCutterDiameter || maxCutterDiameter < 0)
        maxCutterDiameter = b;
    return 1;
}

std::int32_t EngineDevelopment::ProbeLargestTools()
{
    std::int32_t partial = -1;
    std::int32_t full = -1;
    // Runs from the end of the table down and stops at the first full fit. If 2000 is merely
    // usable and 1500 fits fully, the full diameter is 1500 and the maximum 2000; if nothing fits,
    // both are -1.
    for (auto cutter = context.cutterTable.rbegin(); cutter != context.cutterTable.rend(); ++cutter) {
        const std::int32_t r = figureBuilder.TryDiameter(*cutter, 200);
        if (r == usableCutter && partial < 0)
            partial = *cutter;
        if (r == fullCutter) {
            full = *cutter;
            break;
        }
    }
    maxFullCutterDiameter = full;
    maxCutterDiameter = partial >= 0 ? partial : full;
    return maxCutterDiameter;
}

void EngineDevelopment::LoadGroupForRating(const std::vector<std::int32_t>& group, AccessPointVector* figure)
{
    AttachDevelopmentHelpers();
    AccessPointVector& source = figure != nullptr ? *figure : inputFigure;
    // The caller may pass workFigure itself as the source; emptying it then would destroy the
    // chains about to be loaded.
    if (&source != &workFigure)
        workFigure.Reset();
    // A fresh builder: the group alone is developed.
    ResetWorkState();
    for (const std::int32_t chain : group)
        LoadWorkFigure(&source, chain);
    figureBuilder.allowance = finishAllowance;
    PrepareForRating(false);
}

std::int32_t EngineDevelopment::TakeRating(std::int32_t rating)
{
    const ContourDeveloper& d = figureBuilder.developer;
    maxCutterDiameter = d.maxCutterDiameter;
    // Both diameters become -1, but the rating itself is returned, so that RateGroups can still
    // tell -1 from -2.
    if (rating < 0) {
        maxCutterDiameter = -1;
        maxFullCutterDiameter = -1;
        return rating;
    }
    maxFullCutterDiameter = d.maxFullCutterDiameter;
    return maxFullCutterDiameter;
}

std::int32_t EngineDevelopment::RateGroupDiameter(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                                  std::int32_t minDiameter)
{
    LoadGroupForRating(group, figure);
    return TakeRating(figureBuilder.developer.RateToolDiameter(minDiameter));
}

std::int32_t EngineDevelopment::RateGroupAllowance(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                                   std::int32_t diameter)
{
    LoadGroupForRating(group, figure);
    const std::int32_t r = figureBuilder.developer.RateFinishing(diameter);
    chosenAllowance = r;
    TakeRating(r);
    // Returns the allowance rating and not the diameter TakeRating yields; a failure stands in
    // chosenAllowance as a negative value too.
    return r;
}

std::int32_t EngineDevelopment::RateToolForGroup(const std::vector<std::int32_t>& group, AccessPointVector* figure,
                                                 std::int32_t rating, std::int32_t mode)
{
    if (mode == 1 || mode == 2) {
        const std::int32_t r = RateGroupAllowance(group, figure, rating);
        // Mode 2 answers with the full cutter diameter and mode 1 with the allowance. In both, the
        // rating argument serves as the diameter to test; in other modes it is the minimum
        // diameter.
        return r < 0 || mode == 2 ? TakeRating(r) : r;
    }
    return RateGroupDiameter(group, figure, rating);
}

// Each clockwise chain not yet taken starts a group and brings in its parent and the other chains
// of that parent; counter-clockwise chains left over stand alone. A parent 0 with children 1 and 2
// gives the group 0, 2, 1.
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
        // The starting chain goes in last, because RateGroups drops the last chain of a group that
        // fails.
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
    const std::int32_t savedCorner = cornerRadius;
    const std::int32_t savedSecond = secondCornerRadius;
    for (const std::vector<std::int32_t>& group : ChainGroups(figure)) {
        ResetResults();
        // ResetResults runs for every group, so the corner radii saved before the loop are written
        // back each time.
        cornerRadius = savedCorner;
        secondCornerRadius = savedSecond;
        finishAllowance = allowance;
        if (group.size() > 1) {
            // Lines are split at a quarter of the diameter, 250 for 1000. A minimum diameter of 50
            // or less, negative included, uses 100 instead.
            const std::int32_t length = diameters ? (value > 50 ? value >> 2 : 100) : (value < 0 ? 100 : value >> 2);
            SubdivideLines(figure, length);
        }
        const std::int32_t r =
            diameters ? RateGroupDiameter(group, &figure, value) : RateGroupAllowance(group, &figure, value);
        if (r == -1) {
            // The dropped chain no longer starts a group, so a further call on the same figure
            // forms its groups differently. A result of -2 ends the loop without changing the
            // figure.
            figure.type[static_cast<std::size_t>(group.back())] = ChainType::dropped;
            return -1;
        }
        if (r == -2)
            return -2;
    }
    cornerPass = false;
    return 0;
}

std::int32_t EngineDevelopment::SelectTool(AccessPointVector* figure, std::int32_t minDiameter)
{
    if (context.cutterTable.empty())
        context.cutterTable = {1000, 1500, 2000, 2400, 3000, 6000};
    // A negative minimum asks for small cutters as well: a table starting at 1000 gets 400 and
    // then 200 in front, which keeps it ascending. The change stays in the context.
    if (minDiameter < 0) {
        if (context.cutterTable.front() > 400)
            context.cutterTable.insert(context.cutterTable.begin(), 400);
        if (context.cutterTable.front() > 200)
            context.cutterTable.insert(context.cutterTable.begin(), 200);
    }
    maxFullCutterDiameter = -1;
    chosenAllowance = -1;
    const std::int32_t allowance = 2 * finishAllowance;
    AccessPointVector& source = figure != nullptr ? *figure : inputFigure;
    // ChainGroups recognises only the two direction types, so chains marked as outer or hole are
    // turned back first.
    for (std::int32_t k = 0; k < source.Count(); ++k) {
        std::int32_t& type = source.type[static_cast<std::size_t>(k)];
        if (type == ChainState::outer)
            type = ChainType::counterClockwise;
        else if (type == ChainState::hole)
            type = ChainType::clockwise;
    }
    return RateGroups(source, minDiameter, allowance, true);
}

std::int32_t EngineDevelopment::FitTool(AccessPointVector* figure, std::int32_t diameter, std::int32_t allowance)
{
    chosenAllowance = -1;
    // No development is needed when the known full cutter covers the tool and the allowance on
    // both sides: 1500 with 200 needs 1900 and passes at 2000. Otherwise the return value is the
    // status of RateGroups, and the allowance found is in chosenAllowance.
    if (diameter + 2 * allowance <= maxFullCutterDiameter) {
        chosenAllowance = allowance;
        return allowance;
    }
    return RateGroups(figure != nullptr ? *figure : inputFigure, diameter, allowance, false);
}

} // namespace Halvorn::Mirel
