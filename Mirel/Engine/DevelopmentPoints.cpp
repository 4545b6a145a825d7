// Every chain of a developed figure turned into chain points at once,
// through its pass lines, into splineOutput.
#include "Engine/EngineContouring.h"

namespace Halvorn::Mirel {

void EngineContouring::ClearChainArcs()
{
    chainLines.clear();
    for (ChainArc& arc : curveRecords)
        arc.chordLines.clear();
    curveRecords.clear();
}

std::int32_t EngineContouring::DevelopedChainsToPoints()
{
    // An allowance of 0 or less reads the first developer, a positive one such as 200 the second.
    ContourDeveloper& d = finishAllowance <= 0 ? FirstDeveloper() : SecondDeveloper();
    const std::int32_t first = d.DevelopFirstLevel();
    if (first < 0)
        return first;
    cornerPass = true;
    const std::int32_t savedTool = toolDiameter;
    splineFigure = d.applContour;
    AccessPPList& developed = *splineFigure;
    for (std::int32_t i = 0; i < developed.chainCount; ++i) {
        developed.SelectChain(i);
        // Lines and arcs of the chain before must be gone, or they would be converted again with
        // this one.
        ClearChainArcs();
        Polyg2vecDL(developed, chainLines, 0.0, -1);
        const std::int32_t written = splineOutput.Count();
        vecDL2iPointList(chainLines, splineOutput);
        // The type is set only if the conversion added a chain: when the count goes from 3 to 4,
        // slot 3 gets it. A chain without output leaves no type behind.
        if (splineOutput.Count() > written)
            splineOutput.type[static_cast<std::size_t>(written)] = developed.chainType[static_cast<std::size_t>(i)];
    }
    toolDiameter = savedTool;
    cornerPass = false;
    ClearChainArcs();
    return 0;
}

std::int32_t EngineContouring::RefineAndConvertDevelopment()
{
    AttachDevelopmentHelpers();
    PreparePlain();
    splineOutput.Reset();
    return DevelopedChainsToPoints();
}

std::int32_t EngineContouring::ConvertDevelopmentWithToolPaths()
{
    AttachDevelopmentHelpers();
    DevelopRefinedInputPlain();
    if (!toolPaths)
        toolPaths = std::make_unique<AccessMillPointList>();
    toolPaths->Clear();
    // The tool paths are copied before PreparePlain runs the builder again and changes its lists.
    // ClearWorkLists then sets finishAllowance to 0, so the conversion below reads the first
    // developer.
    toolPaths->Append(currentToolPaths);
    splineOutput.Reset();
    ClearWorkLists();
    PreparePlain();
    return DevelopedChainsToPoints();
}

} // namespace Halvorn::Mirel
