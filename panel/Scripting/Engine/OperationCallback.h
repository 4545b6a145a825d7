// The engine's operation callback: the engine calls it while a script runs
// whenever the watchdog asks (every 50 ms) and at moments of its own. Each
// call serves the user interface, which is where a Stop button can be
// pressed, and then honours a requested stop.
#pragma once

#include <js/TypeDecls.h>

namespace Scripting {

// Counts the call in the context's session, serves the user interface
// (ServeUserInterface), then consumes the session's requested stop: false
// (the engine ends the script at once, without an exception or a report)
// when one was requested, true otherwise.
bool OperationCallback(JSContext* cx);

} // namespace Scripting
