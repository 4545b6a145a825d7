// The preparations of a figure for contouring: the work figure developed
// once, its chains turned back into a refined input figure with rounded
// corners, thinned and subdivided, and handed chain by chain to the figure
// builder with the engine's settings for development.
#include "Engine/Milling/EngineDevelopment.h"

#include "Engine/Input/EngineInput.h"
#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Figures/EngineContext.h"
#include "Support/RestoreOnExit.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t thinningLimit = 1000;
constexpr std::int32_t millingMode = 18;
constexpr std::int32_t firstLevelMark = 9999;

// Thins every chain of figure with more than 1000 points (every chain with
// all); the figure's current chain is selected again.
void ThinChains(AccessPointVector& figure, bool all)
{
    // RemoveCollinearPoints works on the selected chain, so the loop has to move the selection and
    // put it back at the end.
    const std::int32_t current = figure.CurrentIndex();
    for (std::int32_t k = 0; k < figure.Count(); ++k) {
        if (!all && figure.pointCount[static_cast<std::size_t>(k)] <= thinningLimit)
            continue;
        figure.SelectChain(k);
        figure.RemoveCollinearPoints();
    }
    figure.SelectChain(current);
}

} // namespace

// This overwrites the builder's allowance with the plain finishing allowance, so
// CorrectBuilderAllowance has to come after it.
void EngineDevelopment::SettingsToFigureBuilder()
{
    work_.figureBuilder.allowance = work_.finishAllowance;
    work_.figureBuilder.developerFlags = work_.developerFlags;
    work_.figureBuilder.toolDiameter = work_.toolDiameter;
    work_.figureBuilder.developerOption = work_.developerOption;
    work_.figureBuilder.stepOver = work_.stepOver;
}

void EngineDevelopment::CorrectBuilderAllowance()
{
    if ((work_.context.mode & 2) == 0 || work_.toolDiameter >= work_.offsetCorrection)
        return;
    // Half of what the tool lacks is added: with an allowance of 50, a correction of 1000 and a
    // diameter of 600 the builder gets 250. An odd difference is rounded down. The sum starts from
    // the engine's own allowance, so a second call does not add up.
    work_.figureBuilder.allowance = work_.finishAllowance + ((work_.offsetCorrection - work_.toolDiameter) >> 1);
    work_.context.arcFlags = 0;
}

// Only pointers are taken over and the lists stay with the builder, so this has to be called again
// after a development for the engine to see its result.
void EngineDevelopment::TakeBuilderLists()
{
    work_.currentToolPaths = work_.figureBuilder.toolPaths;
    work_.workingFigure = work_.figureBuilder.resultList;
    work_.workingFigure2 = work_.figureBuilder.resultList2;
}

// Resets the builder and feeds it the refined chains that run in one of the two directions; other
// types are passed over. The result is 0 or the negative code that ended the loop. A given outline
// receives the result of the last BuildOutline and is left untouched when no chain gets that far.
std::int32_t EngineDevelopment::HandRefinedToBuilder(bool correction, bool stopOnRefusal, std::int32_t* outline)
{
    work_.figureBuilder.Reset();
    SettingsToFigureBuilder();
    if (correction)
        CorrectBuilderAllowance();
    work_.figureBuilder.developer.Work().toolDiameter = work_.toolDiameter;
    AccessPPList& chains = work_.figureBuilder.chains;
    for (std::int32_t k = 0; k < work_.refinedInput.Count(); ++k) {
        const std::int32_t type = work_.refinedInput.type[static_cast<std::size_t>(k)];
        if (type != ChainType::counterClockwise && type != ChainType::clockwise)
            continue;
        work_.refinedInput.SelectChain(k);
        // A chain that cannot be prepared would leave its points in the
        // builder's next chain: the hand-over ends there.
        if (input_.PrepareFigure(work_.refinedInput) < 0)
            return -1;
        work_.figureBuilder.state = type;
        // Builder and refined figure count differently once a chain is passed over: if chains 0
        // and 2 are accepted and 1 is not handed on, builder chain 1 has source 2. The slot at
        // chainCount is filled before the chain is accepted into it.
        chains.sourceChain[static_cast<std::size_t>(chains.chainCount)] = k;
        const std::int32_t accepted = work_.figureBuilder.AcceptChain();
        // Without stopOnRefusal a refused chain is not reported and the loop goes on with the
        // next.
        if (accepted < 0 && stopOnRefusal)
            return accepted;
        if (outline != nullptr)
            *outline = work_.figureBuilder.BuildOutline();
    }
    return 0;
}

std::int32_t EngineDevelopment::PrepareForContour(bool refined, bool reverse)
{
    return refined ? PrepareRefined(reverse) : PreparePlain();
}

// Develops the chains the builder already holds, without a refined input, and leaves the engine
// pointing at the builder's lists and its two developers.
std::int32_t EngineDevelopment::PreparePlainWith(bool fullDevelopment)
{
    work_.buildRefinedInput = false;
    ThinChains(work_.workFigure, false);
    SettingsToFigureBuilder();
    if ((work_.context.mode & 8) == 0)
        CorrectBuilderAllowance();
    const std::int32_t result =
        fullDevelopment ? work_.figureBuilder.Develop(false, 0, 0) : work_.figureBuilder.DevelopOutline();
    TakeBuilderLists();
    work_.developer = &work_.figureBuilder.developer;
    work_.developer2 = &work_.figureBuilder.developer2;
    return result;
}

std::int32_t EngineDevelopment::PreparePlain()
{
    return PreparePlainWith(false);
}

// Builds an outline from the builder's chains and writes each of its chains to refinedInput by way
// of pass lines, rounded corners and points. Chains are added behind those already there. A
// missing result list gives 0 with nothing added, so callers that need chains must check the
// count.
std::int32_t EngineDevelopment::RefineInput(bool mergeArcs)
{
    RestoreOnExit<bool> keepRefined(work_.buildRefinedInput);
    work_.buildRefinedInput = false;
    SettingsToFigureBuilder();
    const std::int32_t built = work_.figureBuilder.BuildOutline();
    if (built < 0)
        return built;
    work_.currentToolPaths = nullptr;
    work_.workingFigure = work_.figureBuilder.resultList;
    work_.workingFigure2 = work_.figureBuilder.resultList2;
    if (work_.workingFigure == nullptr)
        return 0;
    RestoreOnExit<std::int32_t> keepMode(work_.context.mode);
    // Bit 128 is off only while the chains are refined, so a mode of 146 works as 18; the old mode
    // returns on every way out.
    work_.context.mode &= ~128;
    work_.cornerLines.clear();
    AccessPPList& working = *work_.workingFigure;
    const AccessPPList& builderInput = work_.figureBuilder.chains;
    std::vector<double> radii;
    for (std::int32_t i = 0; i < working.chainCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (working.chainType[slot] == ChainType::dropped)
            continue;
        work_.chainLines.clear();
        radii.clear();
        working.SelectChain(i);
        // With -1 here ChainToPassLines leaves kind 4 as it is and goes on to trace the corner
        // radii instead of stopping early.
        working.userIndex = -1;
        input_.FetchCorner2(work_.workFigure, working);
        passes_.ChainToPassLines(working, work_.chainLines, &work_.workFigure);
        if (mergeArcs)
            passes_.MergeArcNeighbours(work_.chainLines, work_.curveRecords, 0);
        // The radii are noted after merging and before rounding, so that they match the lines by
        // position.
        for (const DLine& line : work_.chainLines)
            radii.push_back(CornerRadius(line));
        const std::int32_t rounded = passes_.RoundCorners(work_.chainLines, mergeArcs);
        if (rounded < 0)
            return rounded;
        // A corner the rounding left at zero keeps the radius it asked for.
        for (std::size_t k = 0; k < work_.chainLines.size() && k < radii.size(); ++k) {
            const double r = CornerRadius(work_.chainLines[k]);
            // If 500 was asked for and rounding left 0.2, the line gets its 500 back.
            if (r > -1.0 && r < 1.0)
                CornerRadius(work_.chainLines[k]) = radii[k];
        }
        // The count is the index of the chain about to be written, so its mark and type are set
        // before PassLinesToPoints closes it. Afterwards the same chain is found at Count() - 1.
        const auto next = static_cast<std::size_t>(work_.refinedInput.Count());
        const std::int32_t origin = working.sourceChain[slot];
        if (origin >= 0 && origin < builderInput.chainCount &&
            builderInput.sourceParent[static_cast<std::size_t>(origin)] == firstLevelMark)
            work_.refinedInput.mark[next] = 1;
        work_.refinedInput.type[next] = working.chainType[slot];
        passes_.PassLinesToPoints(work_.chainLines, work_.refinedInput);
        work_.refinedInput.SelectChain(work_.refinedInput.Count() - 1);
        work_.refinedInput.RemoveNegligibleKinks(false);
        work_.chainLines.clear();
        // Arc indexes in the lines refer to this list, so lines and records are dropped together
        // before the next chain.
        work_.curveRecords.clear();
    }
    return 0;
}

// Refines, thins, subdivides and if asked reverses the input, then has the builder develop it. Any
// failure of the refining gives -1, and so does an empty result, which also sets lastError.
std::int32_t EngineDevelopment::PrepareRefinedWith(bool reverse, bool withToolPaths)
{
    work_.buildRefinedInput = false;
    SettingsToFigureBuilder();
    if (withToolPaths)
        TakeBuilderLists();
    if (RefineInput(false) < 0)
        return -1;
    if (work_.refinedInput.Count() == 0) {
        work_.lastError = "No refined InputData";
        return -1;
    }
    // In mode 18 all chains are thinned and none is subdivided; otherwise only long ones are
    // thinned. Thinning has to come before SubdivideLines, since points added along a straight
    // line are collinear.
    ThinChains(work_.refinedInput, work_.context.mode == millingMode);
    if (work_.context.mode != millingMode)
        input_.SubdivideLines(work_.refinedInput, -1);
    if (reverse) {
        for (std::int32_t k = 0; k < work_.refinedInput.Count(); ++k) {
            work_.refinedInput.SelectChain(k);
            work_.refinedInput.ReverseChain();
            work_.refinedInput.FlipArcDirections();
            // A single point, as PassLinesToPoints writes for a whole circle, has no order to turn
            // round, so its direction is changed in the type: 0 and 1 swap, and so do 2 and 3.
            if (work_.refinedInput.pointCount[static_cast<std::size_t>(k)] != 1)
                continue;
            std::int32_t& type = work_.refinedInput.type[static_cast<std::size_t>(k)];
            if (type == 0 || type == 2)
                type += 1;
            else if (type == 1 || type == 3)
                type -= 1;
        }
    }
    const std::int32_t handed = HandRefinedToBuilder(work_.context.mode != 8, false);
    if (handed < 0)
        return handed;
    const std::int32_t result =
        withToolPaths ? work_.figureBuilder.Develop(false, 0, 0) : work_.figureBuilder.DevelopOutline();
    TakeBuilderLists();
    work_.developer = &work_.figureBuilder.developer;
    work_.developer2 = &work_.figureBuilder.developer2;
    if (withToolPaths) {
        // The paths are appended to a list of the engine's own, created on first use and emptied
        // each time. It stays empty when the builder has none.
        if (!work_.toolPaths)
            work_.toolPaths = std::make_unique<AccessMillPointList>();
        work_.toolPaths->Clear();
        if (work_.currentToolPaths != nullptr) {
            work_.toolPaths->Append(work_.currentToolPaths);
            work_.toolPaths->curveRecords = work_.currentToolPaths->curveRecords;
        }
    }
    return result;
}

std::int32_t EngineDevelopment::PrepareRefined(bool reverse)
{
    return PrepareRefinedWith(reverse, false);
}

std::int32_t EngineDevelopment::PrepareWithToolPaths(bool refined, bool reverse)
{
    return refined ? PrepareRefinedWithToolPaths(reverse) : PreparePlainWith(true);
}

std::int32_t EngineDevelopment::PrepareRefinedWithToolPaths(bool reverse)
{
    return PrepareRefinedWith(reverse, true);
}

// Unlike PrepareRefinedWith, this stops at the first chain the builder refuses and returns its
// code.
std::int32_t EngineDevelopment::PrepareClearCut(bool clearCut, bool builderSwitch)
{
    work_.buildRefinedInput = true;
    SettingsToFigureBuilder();
    TakeBuilderLists();
    const std::int32_t refined = RefineInput(false);
    if (refined < 0)
        return refined;
    ThinChains(work_.refinedInput, false);
    input_.SubdivideLines(work_.refinedInput, work_.toolDiameter);
    work_.refinedInput.Dump();
    const std::int32_t handed = HandRefinedToBuilder((work_.context.mode & 8) == 0, true);
    if (handed < 0)
        return handed;
    work_.figureBuilder.linkLevels = builderSwitch;
    std::int32_t result = work_.figureBuilder.Develop(!clearCut, 0, 0);
    // A development that succeeds but leaves no chain is reported as -4, so 0 or more means there
    // is a figure to work on.
    if (result >= 0 && (work_.figureBuilder.resultList == nullptr || work_.figureBuilder.resultList->chainCount == 0))
        result = -4;
    TakeBuilderLists();
    return result;
}

std::int32_t EngineDevelopment::DevelopWithSettings()
{
    SettingsToFigureBuilder();
    work_.buildRefinedInput = true;
    const std::int32_t result = work_.figureBuilder.DevelopOutline();
    TakeBuilderLists();
    return result;
}

// The outline is judged from the work figure as it stands or from a refined one with arcs merged,
// in both cases without the allowance correction. The result is that of the last outline built, or
// 0 when no chain was handed over.
std::int32_t EngineDevelopment::PrepareForRating(bool takeWorkFigure)
{
    work_.buildRefinedInput = false;
    SettingsToFigureBuilder();
    TakeBuilderLists();
    if (takeWorkFigure) {
        work_.refinedInput.AppendChains(work_.workFigure, 0, work_.workFigure.Count(), false);
    } else if (RefineInput(true) < 0) {
        return -1;
    }
    std::int32_t result = 0;
    const std::int32_t handed = HandRefinedToBuilder(false, true, &result);
    if (handed < 0)
        return handed;
    TakeBuilderLists();
    return result;
}

} // namespace Halvorn::Mirel
