#include "Scripting/Engine/OperationCallback.h"

#include "Scripting/Engine/ScriptExecution.h"
#include "Scripting/Engine/ScriptStop.h"

namespace Scripting {

namespace {

std::uint32_t calls = 0;

} // namespace

bool OperationCallback(JSContext*)
{
    ++calls;
    ServeUserInterface();
    return !TakeStopRequest();
}

std::uint32_t OperationCallCount()
{
    return calls;
}

} // namespace Scripting
