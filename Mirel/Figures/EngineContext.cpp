#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {

// The context a scope installed on this thread; none outside every scope.
thread_local EngineContext* installedContext = nullptr;

} // namespace

EngineContext& CurrentEngineContext()
{
    thread_local EngineContext own;
    return installedContext != nullptr ? *installedContext : own;
}

EngineContextScope::EngineContextScope(EngineContext& context) : previous_(installedContext)
{
    installedContext = &context;
}

EngineContextScope::~EngineContextScope()
{
    installedContext = previous_;
}

} // namespace Halvorn::Mirel
