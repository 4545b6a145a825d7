// The developments of the engine's refined input and work figure through
// the figure builder, and the probes of larger cutters on what it developed.
#include <algorithm>

#include "Engine/Input/EngineInput.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"

namespace Halvorn::Mirel {

// Feeds chains to the figure builder, develops them and probes which larger cutters would still
// do. The three Develop methods differ in their source and options and share DevelopPrepared,
// which sets up the builder, accepts the chains one by one and publishes the result in work_.
// ProbeLargerTools asks the builder afterwards. It starts at the first table entry above the tool
// diameter, 1500 for a tool of 1200 and a table of 1000, 1500, 2000, and stops at the first result
// of 0 or less, so the table has to be ascending.
std::int32_t EngineDevelopment::ProbeLargerTools(std::int32_t startDiameter)
{
    work_.maxCutterDiameter = startDiameter;
    work_.maxFullCutterDiameter = startDiameter;
    auto cutter = std::find_if(work_.context.cutterTable.begin(), work_.context.cutterTable.end(),
                               [this](std::int32_t d) { return d > work_.toolDiameter; });
    std::int32_t result = 0;
    for (; cutter != work_.context.cutterTable.end(); ++cutter) {
        result = work_.figureBuilder.TryDiameter(*cutter, 0);
        if (result <= 0)
            return result;
        if (result == 3)
            work_.maxFullCutterDiameter = *cutter;
        work_.maxCutterDiameter = *cutter;
    }
    return result;
}

std::int32_t EngineDevelopment::DevelopPrepared(AccessPointVector& source, bool refined, std::int32_t bestOption,
                                                bool withOption)
{
    if (refined)
        work_.buildRefinedInput = true;
    work_.figureBuilder.Reset();
    work_.figureBuilder.allowance = work_.finishAllowance;
    work_.figureBuilder.developerOption = work_.developerOption;
    work_.figureBuilder.toolDiameter = work_.toolDiameter;
    work_.figureBuilder.developerFlags = work_.developerFlags;
    work_.figureBuilder.stepOver = work_.stepOver;
    for (std::int32_t j = 0; j < source.Count(); ++j) {
        const std::int32_t type = source.type[static_cast<std::size_t>(j)];
        // Types 0 and 1 are developed, and the type becomes the builder's state for that chain.
        if (type >= 2)
            continue;
        source.SelectChain(j);
        if (input_.PrepareFigure(source) < 0)
            return -1;
        work_.figureBuilder.state = type;
        AccessPPList& chains = work_.figureBuilder.chains;
        // The index is the slot of the chain about to be accepted, so this has to precede
        // AcceptChain.
        chains.sourceChain[static_cast<std::size_t>(chains.chainCount)] = j;
        const std::int32_t accepted = work_.figureBuilder.AcceptChain();
        if (accepted < 0)
            return accepted;
    }
    // The allowance applies while chains are accepted and is 0 during Develop; it is put back
    // below for later users of the builder.
    work_.figureBuilder.allowance = 0;
    const std::int32_t result =
        withOption ? work_.figureBuilder.Develop(true, 1, bestOption) : work_.figureBuilder.Develop(false, 0, 0);
    // Developing the work figure leaves the tool paths and workingFigure alone and replaces
    // workingFigure2.
    if (refined) {
        work_.currentToolPaths = work_.figureBuilder.toolPaths;
        work_.workingFigure = work_.figureBuilder.resultList;
    }
    work_.workingFigure2 = work_.figureBuilder.resultList2;
    work_.figureBuilder.allowance = work_.finishAllowance;
    return result;
}

std::int32_t EngineDevelopment::DevelopRefinedInput(std::int32_t bestOption)
{
    return DevelopPrepared(work_.refinedInput, true, bestOption, true);
}

std::int32_t EngineDevelopment::DevelopRefinedInputPlain()
{
    return DevelopPrepared(work_.refinedInput, true, 0, false);
}

std::int32_t EngineDevelopment::DevelopWorkFigure()
{
    return DevelopPrepared(work_.workFigure, false, 0, false);
}

} // namespace Halvorn::Mirel
