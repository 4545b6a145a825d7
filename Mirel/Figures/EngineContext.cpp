#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

EngineContext& CurrentEngineContext()
{
    thread_local EngineContext context;
    return context;
}

} // namespace Halvorn::Mirel
