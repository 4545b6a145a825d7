// The JavaScript engine library of the process: started once before the
// first context, ended once after the last. Ended, it cannot start again.
// The engine library itself is process-wide (JS_Init and JS_ShutDown are
// called once per process), so its state is too; any thread may make a
// context once it runs.
#pragma once

namespace Scripting {

// Starts the library when it has not been started; whether it runs (false
// when it cannot start or has been ended).
bool StartEngineLibrary();

// Notes that a context was made or destroyed; the library is not ended
// while one exists.
void ContextMade();
void ContextDestroyed();

// Ends the library when it runs and no context exists; nothing otherwise.
void EndEngineLibrary();

} // namespace Scripting
