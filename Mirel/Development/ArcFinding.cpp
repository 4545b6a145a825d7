// The developer's arc search, switched by the engine.
#include "Development/ContourDeveloper.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

std::int32_t ContourDeveloper::FindArcs(AccessPPList& chains, std::vector<CurveRecord>& records)
{
    if (!context.arcAnalysis)
        return -1;
    return chains.FindArcs(records);
}

} // namespace Halvorn::Mirel
