// Ending a script early: the halt flag that the script function Halt sets
// (the runners tell a halted script from a failed one by it) and the stop
// request of the stop buttons, which the engine's operation callback
// consumes. Used on the user-interface thread only.
#pragma once

namespace Scripting {

// Set by Halt; the script windows' runners clear it before a run.
extern bool HaltFlag;

// Sets the stop request to the value; the stop buttons pass true.
void RequestStop(bool stop);

// Whether a stop is requested; clears the request. Only the operation
// callback consumes it.
bool TakeStopRequest();

} // namespace Scripting
