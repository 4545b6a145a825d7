// The preparations of a figure for contouring: the work figure developed
// once, its chains turned back into a refined input figure with rounded
// corners, thinned and subdivided, and handed chain by chain to the figure
// builder with the engine's settings for development.
#include "Engine/EngineDevelopment.h"
#include "Engine/PassLine.h"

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

// Each call overwrites the builder's allowance with the plain finishAllowance, so
// CorrectBuilderAllowance has an effect only when it runs after this and before the development.
void EngineDevelopment::SettingsToFigureBuilder()
{
    figureBuilder.allowance = finishAllowance;
    figureBuilder.developerFlags = developerFlags;
    figureBuilder.toolDiameter = toolDiameter;
    figureBuilder.developerOption = developerOption;
    figureBuilder.stepOver = stepOver;
}

// Raises the builder's allowance by half the amount by which the tool falls short of
// offsetCorrection, if bit 2 of the mode is set. With finishAllowance 100, offsetCorrection 3000
// and toolDiameter 2000 the builder gets 100 + (1000 >> 1) = 600. The sum starts from
// finishAllowance, so a repeated call does not add up; the default offsetCorrection of -1 leaves
// any tool of 0 or more uncorrected.
void EngineDevelopment::CorrectBuilderAllowance()
{
    if ((context.mode & 2) == 0 || toolDiameter >= offsetCorrection)
        return;
    figureBuilder.allowance = finishAllowance + ((offsetCorrection - toolDiameter) >> 1);
    context.arcFlags = 0;
}

// Only pointers are taken: the lists stay the builder's own and change with it. Callers repeat
// this after a development so that the pointers match its results.
void EngineDevelopment::TakeBuilderLists()
{
    currentToolPaths = figureBuilder.toolPaths;
    workingFigure = figureBuilder.resultList;
    workingFigure2 = figureBuilder.resultList2;
}

// Refills the builder from refinedInput, closed chains only; chains of other types are skipped. A
// failed preparation gives -1, a refused chain gives its own code only with stopOnRefusal and is
// otherwise passed over. outline, if given, is overwritten after every chain, so the value of the
// last one remains; with no closed chain it keeps what the caller put there.
std::int32_t EngineDevelopment::HandRefinedToBuilder(bool correction, bool stopOnRefusal, std::int32_t* outline)
{
    // The reset comes before the settings and the correction, so that it cannot undo them.
    figureBuilder.Reset();
    SettingsToFigureBuilder();
    if (correction)
        CorrectBuilderAllowance();
    figureBuilder.developer.toolDiameter = toolDiameter;
    AccessPPList& chains = figureBuilder.chains;
    for (std::int32_t k = 0; k < refinedInput.Count(); ++k) {
        const std::int32_t type = refinedInput.type[static_cast<std::size_t>(k)];
        if (type != ChainType::counterClockwise && type != ChainType::clockwise)
            continue;
        refinedInput.SelectChain(k);
        // A chain that cannot be prepared would leave its points in the
        // builder's next chain: the hand-over ends there.
        if (PrepareFigure(refinedInput) < 0)
            return -1;
        figureBuilder.state = type;
        // Ties the builder's chain under construction to chain k of refinedInput. The slot is
        // found through the present chainCount, hence the entry is made before the chain is
        // accepted.
        chains.sourceChain[static_cast<std::size_t>(chains.chainCount)] = k;
        const std::int32_t accepted = figureBuilder.AcceptChain();
        if (accepted < 0 && stopOnRefusal)
            return accepted;
        if (outline != nullptr)
            *outline = figureBuilder.BuildOutline();
    }
    return 0;
}

std::int32_t EngineDevelopment::PrepareForContour(bool refined, bool reverse)
{
    return refined ? PrepareRefined(reverse) : PreparePlain();
}

// Develops the chains the builder already holds, without resetting or refilling it; the work
// figure is thinned but not handed over here. Bit 8 of the mode keeps the allowance uncorrected.
std::int32_t EngineDevelopment::PreparePlainWith(bool fullDevelopment)
{
    buildRefinedInput = false;
    ThinChains(workFigure, false);
    SettingsToFigureBuilder();
    if ((context.mode & 8) == 0)
        CorrectBuilderAllowance();
    const std::int32_t result = fullDevelopment ? figureBuilder.Develop(false, 0, 0) : figureBuilder.DevelopOutline();
    TakeBuilderLists();
    developer = &figureBuilder.developer;
    developer2 = &figureBuilder.developer2;
    return result;
}

std::int32_t EngineDevelopment::PreparePlain()
{
    return PreparePlainWith(false);
}

// Has the builder form an outline of its input, then turns each chain of it that was not dropped
// into pass lines, rounds their corners and adds the points to refinedInput. Chains already in
// refinedInput are not cleared here. A builder without a result list counts as success with
// nothing added, so a caller that needs chains must check the count.
std::int32_t EngineDevelopment::RefineInput(bool mergeArcs)
{
    // Both guards put the old value back on every return path, the failures inside the loop
    // included.
    RestoreOnExit<bool> keepRefined(buildRefinedInput);
    buildRefinedInput = false;
    SettingsToFigureBuilder();
    const std::int32_t built = figureBuilder.BuildOutline();
    if (built < 0)
        return built;
    currentToolPaths = nullptr;
    workingFigure = figureBuilder.resultList;
    workingFigure2 = figureBuilder.resultList2;
    if (workingFigure == nullptr)
        return 0;
    RestoreOnExit<std::int32_t> keepMode(context.mode);
    // Bit 128 is cleared only after BuildOutline, which still sees the full mode; the conversion
    // and rounding of the chains run without it.
    context.mode &= ~128;
    cornerLines.clear();
    AccessPPList& working = *workingFigure;
    const AccessPPList& builderInput = figureBuilder.chains;
    std::vector<double> radii;
    for (std::int32_t i = 0; i < working.chainCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (working.chainType[slot] == ChainType::dropped)
            continue;
        chainLines.clear();
        radii.clear();
        working.SelectChain(i);
        working.userIndex = -1;
        FetchCorner2(workFigure, working);
        ChainToPassLines(working, chainLines, &workFigure);
        if (mergeArcs)
            MergeArcNeighbours(chainLines, curveRecords, 0);
        // The radii are noted before RoundCorners, which may change them in place; the loop after
        // it needs the values asked for.
        for (const DLine& line : chainLines)
            radii.push_back(CornerRadius(line));
        const std::int32_t rounded = RoundCorners(chainLines, mergeArcs);
        if (rounded < 0)
            return rounded;
        // A corner the rounding left at zero keeps the radius it asked for.
        for (std::size_t k = 0; k < chainLines.size() && k < radii.size(); ++k) {
            const double r = CornerRadius(chainLines[k]);
            // A corner that asked for 500 and came back as 0 gets 500 again, while one reduced to
            // 300 stays at 300. Negative corner codes such as -1000 lie outside the open range -1
            // to 1 and are not touched.
            if (r > -1.0 && r < 1.0)
                CornerRadius(chainLines[k]) = radii[k];
        }
        // The index is taken before the points are written: type and mark go into the slot of the
        // chain about to be added.
        const auto next = static_cast<std::size_t>(refinedInput.Count());
        const std::int32_t origin = working.sourceChain[slot];
        // origin indexes the builder's input chains, so it is checked against both ends before
        // use. This lookup needs the input as it was before HandRefinedToBuilder resets the
        // builder.
        if (origin >= 0 && origin < builderInput.chainCount &&
            builderInput.sourceParent[static_cast<std::size_t>(origin)] == firstLevelMark)
            refinedInput.mark[next] = 1;
        refinedInput.type[next] = working.chainType[slot];
        PassLinesToPoints(chainLines, refinedInput);
        refinedInput.SelectChain(refinedInput.Count() - 1);
        refinedInput.RemoveNegligibleKinks(false);
        chainLines.clear();
        curveRecords.clear();
    }
    return 0;
}

// Develops in two rounds: RefineInput reads the builder's present chains, then the hand-over
// empties the builder and fills it with the refined ones for the final development. Any failure of
// RefineInput is returned as -1, and an empty refinedInput also sets lastError.
std::int32_t EngineDevelopment::PrepareRefinedWith(bool reverse, bool withToolPaths)
{
    buildRefinedInput = false;
    SettingsToFigureBuilder();
    if (withToolPaths)
        TakeBuilderLists();
    if (RefineInput(false) < 0)
        return -1;
    if (refinedInput.Count() == 0) {
        lastError = "No refined InputData";
        return -1;
    }
    // In mode 18 every chain is thinned and none subdivided; in other modes only chains of more
    // than 1000 points are thinned, and the subdivision follows so that its new points are not
    // removed again.
    ThinChains(refinedInput, context.mode == millingMode);
    if (context.mode != millingMode)
        SubdivideLines(refinedInput, -1);
    if (reverse) {
        for (std::int32_t k = 0; k < refinedInput.Count(); ++k) {
            refinedInput.SelectChain(k);
            refinedInput.ReverseChain();
            // An arc run backwards turns the other way, so its direction has to change together
            // with the point order.
            refinedInput.FlipArcDirections();
            if (refinedInput.pointCount[static_cast<std::size_t>(k)] != 1)
                continue;
            std::int32_t& type = refinedInput.type[static_cast<std::size_t>(k)];
            // The order of a single point holds no direction, so the type is swapped instead: 0
            // with 1 and 2 with 3. A type 2 becomes 3; other values stay.
            if (type == 0 || type == 2)
                type += 1;
            else if (type == 1 || type == 3)
                type -= 1;
        }
    }
    const std::int32_t handed = HandRefinedToBuilder(context.mode != 8, false);
    if (handed < 0)
        return handed;
    const std::int32_t result = withToolPaths ? figureBuilder.Develop(false, 0, 0) : figureBuilder.DevelopOutline();
    TakeBuilderLists();
    developer = &figureBuilder.developer;
    developer2 = &figureBuilder.developer2;
    if (withToolPaths) {
        if (!toolPaths)
            toolPaths = std::make_unique<AccessMillPointList>();
        // The engine keeps its own copy, since currentToolPaths belongs to the builder. The curve
        // records are assigned separately after the points. Without a builder list toolPaths ends
        // up empty.
        toolPaths->Clear();
        if (currentToolPaths != nullptr) {
            toolPaths->Append(currentToolPaths);
            toolPaths->curveRecords = currentToolPaths->curveRecords;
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

// Unlike PrepareRefinedWith, this passes on the code of a failed refinement and stops at the first
// refused chain. Lines are subdivided by the tool diameter.
std::int32_t EngineDevelopment::PrepareClearCut(bool clearCut, bool builderSwitch)
{
    buildRefinedInput = true;
    SettingsToFigureBuilder();
    TakeBuilderLists();
    const std::int32_t refined = RefineInput(false);
    if (refined < 0)
        return refined;
    ThinChains(refinedInput, false);
    SubdivideLines(refinedInput, toolDiameter);
    refinedInput.Dump();
    const std::int32_t handed = HandRefinedToBuilder((context.mode & 8) == 0, true);
    if (handed < 0)
        return handed;
    figureBuilder.linkLevels = builderSwitch;
    std::int32_t result = figureBuilder.Develop(!clearCut, 0, 0);
    // A development that succeeds but yields no chain is reported as -4; a negative result keeps
    // its own code.
    if (result >= 0 && (figureBuilder.resultList == nullptr || figureBuilder.resultList->chainCount == 0))
        result = -4;
    TakeBuilderLists();
    return result;
}

std::int32_t EngineDevelopment::DevelopWithSettings()
{
    SettingsToFigureBuilder();
    // Stays set after the return, as no guard restores it here.
    buildRefinedInput = true;
    const std::int32_t result = figureBuilder.DevelopOutline();
    TakeBuilderLists();
    return result;
}

// Takes the work figure's chains as they are, or else refines the input with arc neighbours
// merged. No thinning, subdivision or allowance correction takes place. On success the result is
// that of the last outline built, or 0 when no chain was handed over.
std::int32_t EngineDevelopment::PrepareForRating(bool takeWorkFigure)
{
    buildRefinedInput = false;
    SettingsToFigureBuilder();
    TakeBuilderLists();
    if (takeWorkFigure) {
        refinedInput.AppendChains(workFigure, 0, workFigure.Count(), false);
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
