// The program's one script engine, as the rest of the program sees it: made
// at start-up, after the application has installed its hooks, and ended at
// exit.
#pragma once

#include "Scripting/Engine/ScriptError.h"

namespace Scripting {

// Makes the script environment (the classes and global functions that the
// hooks offer) and runs the start-up scripts of GlobalSettings.AppScriptPath
// and UserScriptPath. Throws ScriptError when it fails; no environment is
// left then. Nothing when the environment exists.
void InitScriptEngine();

// Destroys the script environment when there is one; nothing otherwise.
// Safe to call more than once.
void ShutdownScriptEngine();

// Ends the engine library after the environment is gone; after it no engine
// starts in this process. Nothing while an environment exists.
void ShutdownEngineLibrary();

// Whether the environment exists.
bool IsScriptEngineStarted();

// Whether a script runs at this moment (it lets the user interface process
// events while it runs); false while no script runs.
bool IsScriptRunning();

// Marks a script execution as begun or ended; every execution does, nested
// ones counted.
void SetScriptRunning(bool running);

} // namespace Scripting
