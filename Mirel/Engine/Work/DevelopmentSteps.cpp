// The figure builder's developments through its two contour developers:
// clearing and finishing, the outline, the search for a finishing
// allowance, cutter trials.
#include <algorithm>

#include "Development/ContourDeveloper.h"
#include "Development/CutterTrial.h"
#include "Engine/Work/FigureBuilder.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {

// Turns the loaded chains into tool paths with two contour developers: the first develops the cut
// that leaves the allowance, the second the finishing contour or a trial with another cutter. Bits
// in the context's arcFlags can leave out either stage. Results are handed on through resultList,
// resultList2 and toolPaths, which refer to the developers' own work, so resetting or reusing a
// developer affects them. A DevelopBest result below 2 counts as not developed; the methods mostly
// answer with -3 when nothing could be made and -1 when it worked only without the allowance.
constexpr std::int32_t skipFirstDeveloper = 2;
constexpr std::int32_t skipFinishing = 1;
constexpr std::int32_t finishingChain = 20;

// With levels 0 and 1 of equal chain counts: every chain of level 1 whose
// input chain (through its level-0 source) carries the mark 9999 takes
// type `type`.
void MarkFirstLevelChains(DeveloperWork& d, const AccessPPList& input, std::int32_t type)
{
    // Both levels must exist and match chain for chain; otherwise nothing is marked. Further down,
    // a chain whose link leads outside the lists is skipped and keeps its type.
    if (d.levels.size() < 2 || !d.levels[0] || !d.levels[1])
        return;
    const AccessPPList& level0 = *d.levels[0];
    AccessPPList& level1 = *d.levels[1];
    if (level0.chainCount != level1.chainCount)
        return;
    for (std::int32_t c = 0; c < level1.chainCount; ++c) {
        const std::int32_t source = level1.sourceChain[static_cast<std::size_t>(c)];
        if (source < 0 || source >= level0.chainCount)
            continue;
        const std::int32_t chain = level0.sourceChain[static_cast<std::size_t>(source)];
        if (chain < 0 || chain >= input.chainCount)
            continue;
        if (input.sourceParent[static_cast<std::size_t>(chain)] == DevelopedChain::firstLevelMark)
            level1.chainType[static_cast<std::size_t>(c)] = type;
    }
}

} // namespace

void FigureBuilder::PrepareClearing(std::int32_t value, std::int32_t firstAllowance)
{
    // The old toolPaths pointer is cleared first, so a development that fails later leaves no
    // paths of an earlier run behind.
    pendingCount = 8;
    toolPaths = nullptr;
    developer.Work().stepoverRatio = stepOver;
    LoadOutline(true, firstAllowance, value != 0);
    developer.Work().maxLevels = 200;
    developer.Work().finishingDone = 0;
    // Exactly 0.8 still counts as normal; a ratio of 0.85 switches on the wide step-over and the
    // linking by path search.
    if (stepOver > 0.8) {
        developer.Work().wideStepOver = true;
        developer.Work().linkByPathSearch = 1;
    }
}

// A failed development is repeated without its allowance. An allowance of 200 that fails gives -1
// if the second try works and -3 if not; with 0 there is nothing to give up, so -3 comes at once,
// and a negative allowance is accepted with 0. After a retry the developer's offsetAllowance stays
// 0.
std::int32_t FigureBuilder::DevelopBestWithRetry(ContourDeveloper& d, std::int32_t option)
{
    if (d.DevelopBest(0, option) >= 2)
        return 0;
    if (d.Work().offsetAllowance == 0)
        return -3;
    if (d.Work().offsetAllowance < 0)
        return 0;
    d.Work().offsetAllowance = 0;
    return d.DevelopBest(0, option) < 2 ? -3 : -1;
}

std::int32_t FigureBuilder::Develop(bool /*linkFlag*/, std::int32_t value, std::int32_t bestOption)
{
    PrepareClearing(value, allowance);
    std::int32_t result = 0;
    if ((context.arcFlags & skipFirstDeveloper) == 0) {
        result = DevelopBestWithRetry(developer, bestOption);
        if (result == -3)
            return -3;
        MarkFirstLevelChains(developer.Work(), chains, ChainType::dropped);
        // Failed linking is no failure of the development: the levels are simply left unlinked,
        // and linkLevels stays off for later calls too.
        if (linkLevels && developer.LinkOffsetLevels() < 0)
            linkLevels = false;
        JoinArcRecords(developer);
        developer.SelectSecondLevel();
        developer.DevelopContours();
        toolPaths = &developer.Work().millList;
        toolPaths->SelectChain(0);
        developer.SelectSecondLevel();
        resultList = developer.Work().applContour;
        if (!linkLevels)
            developer.ResetKeepResult();
    }
    // A -1 from the retry does not stop the finishing stage; it is carried through and returned at
    // the end. Without finishing, the second developer is emptied so that no older contour remains
    // in it.
    if (allowance <= 0 || (context.arcFlags & skipFinishing) != 0) {
        developer2.Reset();
        return result;
    }
    ContourDeveloper& f = developer2;
    f.Work().offsetAllowance = 0;
    f.Work().toolDiameter = toolDiameter;
    f.Work().stepoverRatio = stepOver;
    f.BuildOuterContour(chains, 1);
    // 200 levels are allowed only when the first stage is skipped and mode bit 4 is clear:
    // arcFlags 2 with mode 0 gives 200, while arcFlags 2 with mode 4, or arcFlags 0, gives -1.
    f.Work().maxLevels = (context.arcFlags & skipFirstDeveloper) != 0 && (context.mode & 4) == 0 ? 200 : -1;
    f.Work().passDistanceByStepOver = false;
    f.Work().finishingDone = 0;
    // There is no second try here, because this stage already runs with an allowance of 0.
    if (f.DevelopBest(0, 0) < 2)
        return -3;
    if ((context.arcFlags & skipFirstDeveloper) != 0) {
        linkLevels = false;
        f.LinkCycles();
        // With the first stage skipped, the second developer has to supply the tool paths as well.
        toolPaths = &f.Work().millList;
    }
    JoinArcRecords(f);
    f.SelectSecondLevel();
    resultList2 = f.Work().applContour;
    resultList2->name = "Schlicht";
    MarkFirstLevelChains(f.Work(), chains, finishingChain);
    return result;
}

std::int32_t FigureBuilder::DevelopOutline()
{
    LoadOutline(true, allowance, false);
    developer.Work().maxLevels = -1;
    // Without a tool or without chains an empty development is not an error, and the method goes
    // on with what there is.
    const bool retry = toolDiameter > 0 && chains.chainCount > 0;
    std::int32_t result = 0;
    if ((context.arcFlags & skipFirstDeveloper) == 0) {
        if (developer.DevelopBest(0, 0) < 2 && retry) {
            if (allowance == 0)
                return -3;
            if (allowance > 0) {
                developer.Work().offsetAllowance = 0;
                if (developer.DevelopBest(0, 0) < 2)
                    return -3;
                result = -1;
            }
        }
        JoinArcRecords(developer);
    }
    pendingCount = 8;
    toolPaths = &developer.Work().millList;
    resultList = developer.Work().applContour;

    // Every result chain names its input chain and starts at its point
    // nearest to its source's first point.
    if (!developer.Work().levels.empty() && developer.Work().levels[0]) {
        AccessPPList& level0 = *developer.Work().levels[0];
        for (std::int32_t i = 0; i < resultList->chainCount; ++i) {
            const std::int32_t source = std::max(resultList->sourceChain[static_cast<std::size_t>(i)], 0);
            if (source >= level0.chainCount)
                continue;
            // The entry changes its meaning here, from a chain of level 0 to a chain of the input.
            // The old index is therefore read into source beforehand, and the start point below
            // still uses it.
            resultList->sourceChain[static_cast<std::size_t>(i)] = level0.sourceChain[static_cast<std::size_t>(source)];
            const FigurePoint start = level0.GetChainPoint(0, source);
            if (resultList->SelectChain(i) == -1)
                continue;
            // An index of 0 means the chain already starts at the nearest point; with 3 it is
            // rotated by three points.
            const std::int32_t k = resultList->NearestPoint(start);
            if (k > 0)
                resultList->RotateChain(k);
        }
    }

    // After a -1 the outline was already developed with allowance 0, so no material is left for a
    // finishing contour.
    if (allowance <= 0 || result == -1) {
        developer2.Reset();
        return result;
    }
    ContourDeveloper& f = developer2;
    f.Work().offsetAllowance = 0;
    f.Work().toolDiameter = toolDiameter;
    f.BuildOuterContour(chains, 1);
    f.Work().maxLevels = -1;
    if (f.DevelopBest(0, 0) < 2 && retry)
        return -3;
    resultList2 = f.Work().applContour;
    resultList2->name = "Schlicht";
    JoinArcRecords(f);
    return 0;
}

std::int32_t FigureBuilder::DevelopWithAllowance(bool /*linkFlag*/, std::int32_t value)
{
    // The member allowance serves as the working value of the search, so every way out has to put
    // this saved value back.
    const std::int32_t saved = allowance;
    if (allowance <= 9)
        allowance = 200;
    if (chains.chainCount == 0) {
        allowance = saved;
        return -3;
    }
    // The clearing is prepared with an allowance of 0 whatever the search starts from; only the
    // second developer gets the allowances under trial.
    PrepareClearing(value, 0);
    developer.Work().passDistanceByStepOver = false;
    if ((context.arcFlags & skipFirstDeveloper) == 0) {
        if (developer.DevelopBest(0, 0) < 2) {
            developer.Work().offsetAllowance = 0;
            if (developer.DevelopBest(0, 0) < 2) {
                allowance = saved;
                return -3;
            }
        }
        MarkFirstLevelChains(developer.Work(), chains, ChainType::dropped);
        if (linkLevels && developer.LinkOffsetLevels() < 0)
            linkLevels = false;
        developer.SelectSecondLevel();
        resultList = developer.Work().applContour;
        developer.DevelopContours();
        toolPaths = &developer.Work().millList;
        toolPaths->SelectChain(0);
        toolPaths->MarkLiftMoves(*resultList, toolDiameter);
    }
    // This is the yardstick for the search: an allowance is accepted only if it leaves as many
    // outer chains and holes as the clearing result has.
    const ChainTypeCounts wanted = CountOuterAndHoles(resultList);

    std::int32_t found = -1;
    bool failed = false;
    // Up to three allowances are tried, each half the one before in whole numbers: 200, 100, 50,
    // or 15, 7, 3. The reset in each round clears the previous try, which is why the flags,
    // allowance and tool are set again every time.
    for (std::int32_t attempt = 0; attempt < 3 && found < 0; ++attempt) {
        ContourDeveloper& f = developer2;
        f.Reset();
        f.Work().engineFlags = developerFlags;
        f.Work().offsetAllowance = allowance;
        f.Work().toolDiameter = toolDiameter;
        // Without a first level there is nothing to develop: the try
        // counts as not developed.
        if (developer.Work().levels.empty() || !developer.Work().levels[0]) {
            failed = true;
            allowance /= 2;
            continue;
        }
        f.CollectChains(*developer.Work().levels[0]);
        f.Work().maxLevels = -1;
        if (f.DevelopBest(0, 0) >= 2) {
            resultList2 = f.Work().applContour;
            const ChainTypeCounts counts = CountOuterAndHoles(resultList2);
            if (counts.outer == wanted.outer && counts.holes == wanted.holes) {
                found = allowance;
                break;
            }
        } else {
            failed = true;
        }
        allowance /= 2;
    }
    allowance = saved;
    if (found >= 0)
        return found;
    // 0 means that every try developed but none kept the chain counts; a single try that did not
    // develop is enough for -1.
    return failed ? -1 : 0;
}

std::int32_t FigureBuilder::DevelopSecond(std::int32_t diameter)
{
    // Needs level 0 of an earlier development in the first developer, since its chains are the
    // input here.
    if (developer.Work().levels.empty() || !developer.Work().levels[0])
        return -1;
    ContourDeveloper& f = developer2;
    f.Reset();
    f.CollectChains(*developer.Work().levels[0]);
    f.Work().toolDiameter = diameter;
    f.Work().maxLevels = 500;
    // The raw DevelopBest result is returned, and toolPaths moves to the second developer whatever
    // that result is.
    const std::int32_t result = f.DevelopBest(0, 0);
    f.SelectSecondLevel();
    f.DevelopContours();
    toolPaths = &f.Work().millList;
    return result;
}

std::int32_t FigureBuilder::TryDiameter(std::int32_t diameter, std::int32_t cutAllowance)
{
    AccessPPList* level0 = developer.Work().levels.empty() ? nullptr : developer.Work().levels[0].get();
    bool developed = false;
    const std::int32_t result = TryCutter(level0, developer2, developerFlags, diameter, cutAllowance,
                                          CountOuterAndHoles(resultList), developed);
    // resultList2 is replaced only when the trial really developed something; otherwise it keeps
    // its earlier value. The chain counts of resultList are the measure for the trial, so the
    // first contour has to be there already.
    if (developed)
        resultList2 = developer2.Work().applContour;
    return result;
}

} // namespace Halvorn::Mirel
