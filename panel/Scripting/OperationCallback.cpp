/*
 * Counts calls and serves the user interface before taking the stop request, so a stop made there
 * ends the script at once.
 */
#include "Scripting/OperationCallback.h"

#include "Scripting/ScriptExecution.h"
#include "Scripting/ScriptStop.h"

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
