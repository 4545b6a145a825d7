/*
 * Sets up the state shared by the engine's parts and empties it between computations. The resets
 * are nested: ResetForChain runs ResetResults, which runs ResetWorkState, so each wider one
 * includes the narrower. ClearWorkLists stands apart and covers the contour lists and maximum
 * diameters, which ResetResults leaves alone.
 */
#include "Engine/EngineState.h"

#include <numbers>

#include "Engine/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

EngineState::EngineState(bool withFonts) : withFonts(withFonts)
{
    if (withFonts)
        textBlock = std::make_unique<EngravingTextBlock>();
    ResetResults();
    lastError.clear();
    cornerPass = false;
    // ResetResults does not touch the two maximum diameters, so they are set here.
    maxCutterDiameter = -1;
    maxFullCutterDiameter = -1;
}

EngineState::~EngineState()
{
    ResetResults();
}

void EngineState::ResetWorkState()
{
    figureBuilder.Reset();
    developer = &figureBuilder.developer;
    developer2 = &figureBuilder.developer2;
    // Points into the first developer, so it is set after developer; following a reset it is never
    // null.
    currentToolPaths = &developer->millList;
    chainLines.clear();
    cornerLines.clear();
    for (ChainArc& arc : curveRecords)
        arc.chordLines.clear();
    curveRecords.clear();
    cornerPass = false;
    splineOutput.Reset();
    refinedInput.Reset();
    nosePerimeter = -1;
}

void EngineState::ResetResults()
{
    workFigure.Reset();
    ResetWorkState();
    lastInputPoint = BlankInputPoint;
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
    ClearSimulation();
}

void EngineState::ClearWorkLists()
{
    outlineParts.Reset();
    millOutline.Reset();
    firstContour.Reset();
    preview.Reset();
    offsetOutput.Reset();
    finishAllowance = 0;
    workFigure.Reset();
    maxCutterDiameter = -1;
    maxFullCutterDiameter = -1;
}

std::int32_t EngineState::SetWorkChainState(std::int32_t state)
{
    // Count() is the slot just past the finished chains, so the state is stored before the chain
    // has points.
    const std::int32_t k = workFigure.Count();
    workFigure.type[static_cast<std::size_t>(k)] = state;
    return k;
}

std::int32_t EngineState::ResetForChain(std::int32_t state)
{
    ResetResults();
    lastInputPoint = BlankInputPoint;
    return SetWorkChainState(state);
}

} // namespace Halvorn::Mirel
