// The engine's operation callback: the engine calls it while a script runs
// whenever the watchdog asks (every 50 ms) and at moments of its own. Each
// call serves the user interface, which is where a Stop button can be
// pressed, and then honours a requested stop.
#pragma once

#include <js/TypeDecls.h>

#include <cstdint>

namespace Scripting {

// Counts the call, serves the user interface (ServeUserInterface), then
// consumes a requested stop: false (the engine ends the script at once,
// without an exception or a report) when one was requested, true otherwise.
bool OperationCallback(JSContext* cx);

// The number of calls in the program's life, wrapping at 32 bits; never
// reset.
std::uint32_t OperationCallCount();

} // namespace Scripting
