// Every chain of a developed figure turned into chain points at once,
// through its pass lines, into splineOutput.
#include "Engine/Milling/EngineContouring.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Engine/Milling/EnginePasses.h"

namespace Halvorn::Mirel {

void EngineContouring::ClearChainArcs()
{
    work_.chainLines.clear();
    // The chord lists are emptied while their records still exist, since the clear below removes
    // the way to reach them.
    for (ChainArc& arc : work_.curveRecords)
        arc.chordLines.clear();
    work_.curveRecords.clear();
}

std::int32_t EngineContouring::DevelopedChainsToPoints()
{
    // An allowance of 0 or less counts as none: 0 takes the first developer, 1 the second.
    ContourDeveloper& d = work_.finishAllowance <= 0 ? work_.FirstDeveloper() : work_.SecondDeveloper();
    const std::int32_t first = d.DevelopFirstLevel();
    // Leaving here needs no restoring, as cornerPass and toolDiameter are still untouched;
    // splineFigure_ keeps its earlier list.
    if (first < 0)
        return first;
    work_.cornerPass = true;
    const std::int32_t savedTool = work_.toolDiameter;
    splineFigure_ = d.Work().applContour;
    AccessPPList& developed = *splineFigure_;
    for (std::int32_t i = 0; i < developed.chainCount; ++i) {
        developed.SelectChain(i);
        // Without this, lines of chain 0 would be converted again along with chain 1.
        ClearChainArcs();
        passes_.Polyg2vecDL(developed, work_.chainLines, 0.0, -1);
        const std::int32_t written = splineOutput_.Count();
        passes_.vecDL2iPointList(work_.chainLines, splineOutput_);
        // With 2 chains already there, written is 2 and the new chain's type goes to index 2; if
        // nothing was added, that index has no chain.
        if (splineOutput_.Count() > written)
            splineOutput_.type[static_cast<std::size_t>(written)] = developed.chainType[static_cast<std::size_t>(i)];
    }
    work_.toolDiameter = savedTool;
    work_.cornerPass = false;
    ClearChainArcs();
    return 0;
}

std::int32_t EngineContouring::RefineAndConvertDevelopment()
{
    work_.AttachDevelopmentHelpers();
    development_.PreparePlain();
    splineOutput_.Reset();
    return DevelopedChainsToPoints();
}

std::int32_t EngineContouring::ConvertDevelopmentWithToolPaths()
{
    work_.AttachDevelopmentHelpers();
    development_.DevelopRefinedInputPlain();
    if (!work_.toolPaths)
        work_.toolPaths = std::make_unique<AccessMillPointList>();
    work_.toolPaths->Clear();
    // Copied before PreparePlain below, which points currentToolPaths at the builder's lists anew.
    work_.toolPaths->Append(work_.currentToolPaths);
    splineOutput_.Reset();
    work_.ClearWorkLists();
    development_.PreparePlain();
    return DevelopedChainsToPoints();
}

} // namespace Halvorn::Mirel
