/*
 * Holds the state shared by the milling engine's parts and puts it back between computations.
 * ResetResults restores the work's own results, which runs ResetWorkState on the way, and then
 * calls ResetResults on the joined parts, so a part has its ResetWorkState called first. Either
 * reset also points developer, developer2 and currentToolPaths back into the figure builder.
 * ClearWorkLists does not restart the builder.
 */
#include "Engine/Work/EngineWork.h"

#include <algorithm>

#include "Development/ContourDeveloper.h"
#include "Development/DevelopmentHelpers.h"

namespace Halvorn::Mirel {

EngineWork::EngineWork()
{
    ResetResults();
    lastError.clear();
    cornerPass = false;
    // ResetResults touches neither this maximum nor the next; ClearWorkLists is what returns both
    // to -1.
    maxCutterDiameter = -1;
    maxFullCutterDiameter = -1;
}

EngineWork::~EngineWork()
{
    ResetResults();
}

void EngineWork::Join(EngineWorkPart& part)
{
    parts_.push_back(&part);
}

void EngineWork::Leave(EngineWorkPart& part)
{
    // Removes every entry equal to this address and keeps the order of the rest; a part that never
    // joined changes nothing.
    parts_.erase(std::remove(parts_.begin(), parts_.end(), &part), parts_.end());
}

void EngineWork::ResetWorkState()
{
    figureBuilder.Reset();
    developer = &figureBuilder.developer;
    developer2 = &figureBuilder.developer2;
    currentToolPaths = &developer->Work().millList;
    chainLines.clear();
    cornerLines.clear();
    for (ChainArc& arc : curveRecords)
        arc.chordLines.clear();
    curveRecords.clear();
    cornerPass = false;
    refinedInput.Reset();
    for (EngineWorkPart* part : parts_)
        part->ResetWorkState();
}

void EngineWork::ResetOwnResults()
{
    workFigure.Reset();
    ResetWorkState();
    finishAllowance = 0;
    markerPoints.Reset();
    figure.Reset();
    curveRecords.clear();
    chainLines.clear();
    cornerLines.clear();
    context.arcAnalysis = false;
    context.arcFlags = 0;
    offsetCorrection = -1;
    developerOption = 0;
    timeEstimator.resultTime = 0;
}

void EngineWork::ResetResults()
{
    ResetOwnResults();
    for (EngineWorkPart* part : parts_)
        part->ResetResults();
}

void EngineWork::ClearWorkLists()
{
    for (EngineWorkPart* part : parts_)
        part->ClearWorkLists();
    finishAllowance = 0;
    workFigure.Reset();
    maxCutterDiameter = -1;
    maxFullCutterDiameter = -1;
}

std::int32_t EngineWork::SetWorkChainState(std::int32_t state)
{
    // Count() is the index just behind the counted chains, so with two chains the state goes into
    // slot 2. The type list must already have that slot.
    const std::int32_t k = workFigure.Count();
    workFigure.type[static_cast<std::size_t>(k)] = state;
    return k;
}

std::int32_t EngineWork::ResetForChain(std::int32_t state)
{
    ResetResults();
    return SetWorkChainState(state);
}

ContourDeveloper& EngineWork::FirstDeveloper()
{
    return developer != nullptr ? *developer : figureBuilder.developer;
}

ContourDeveloper& EngineWork::SecondDeveloper()
{
    return developer2 != nullptr ? *developer2 : figureBuilder.developer2;
}

bool EngineWork::AttachDevelopmentHelpers()
{
    const DevelopmentHelpers& installed = developmentHelpers;
    for (ContourDeveloper* d : {&figureBuilder.developer, &figureBuilder.developer2}) {
        // A helper already set on a developer is kept, so repeated calls change nothing there. A
        // missing line sort does not affect the result; only the chain joiners decide it.
        if (d->Work().lineChainJoin == nullptr)
            d->Work().lineChainJoin = installed.lineChainJoin;
        if (d->Work().cornerLineSort == nullptr)
            d->Work().cornerLineSort = installed.cornerLineSort;
    }
    return figureBuilder.developer.Work().lineChainJoin != nullptr &&
           figureBuilder.developer2.Work().lineChainJoin != nullptr;
}

} // namespace Halvorn::Mirel
