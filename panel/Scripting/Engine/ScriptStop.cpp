/*
 * Holds one pending stop request: repeated requests before a take collapse into one, and
 * RequestStop(false) withdraws it.
 */
#include "Scripting/Engine/ScriptStop.h"

namespace Scripting {

bool HaltFlag = false;

namespace {

bool stopRequested = false;

} // namespace

void RequestStop(bool stop)
{
    stopRequested = stop;
}

bool TakeStopRequest()
{
    const bool requested = stopRequested;
    stopRequested = false;
    return requested;
}

} // namespace Scripting
