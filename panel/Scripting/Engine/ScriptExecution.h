// One execution of a compiled script, the way every script runs here: the
// watchdog makes the engine call the operation callback while it runs,
// the session's IsScriptRunning answers true, and the user interface is served at each
// call. While the user interface is served, from the first serving until the
// outermost execution ends, every window but the run's own is disabled, so
// that nobody deletes an element, a document or a window under a running
// script. A run without a window of its own gets a box with a Stop button as
// its window once it has run for a second. Executions nested in a served
// event (a script started by a handler) run under the outermost one's
// arrangement.
#pragma once

#include <js/RootingAPI.h>
#include <js/TypeDecls.h>

#include <chrono>

class wxWindow;

namespace Scripting {

class EngineSession;
class ScriptEnv_JS;

// How long a run without a window of its own runs before its Stop box shows.
inline constexpr std::chrono::seconds RunBoxDelay{1};

// Executes the script on the environment's global object into the result;
// whether it ran to its end. The run window (may be null) stays enabled
// while the script runs; only the outermost execution's counts.
bool ExecuteScript(ScriptEnv_JS& environment, JS::HandleScript script, JS::MutableHandleValue result,
                   wxWindow* runWindow);

// Serves the user interface once for the session's run, as the operation
// callback does: a plain yield when an event loop runs and no yield is under
// way, nothing otherwise (headless, or nested in a yield).
void ServeUserInterface(EngineSession& session);

} // namespace Scripting
