// The developer's arc search, switched by the engine.
#include "Development/DeveloperChains.h"
#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

std::int32_t DeveloperChains::FindArcs(AccessPPList& chains, std::vector<CurveRecord>& records)
{
    if (!work_.context.arcAnalysis)
        return -1;
    return chains.FindArcs(records);
}

} // namespace Halvorn::Mirel
