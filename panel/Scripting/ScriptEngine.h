// The program's one script engine, as the rest of the program sees it: it is
// made at start-up, after the application has installed its hooks, and
// ended at exit. The engine itself is installed by the scripting layer that
// has one (ScriptEngineStarter); a program without it starts no engine and
// runs no script.
#pragma once

#include "Support/Goof.h"

#include <functional>

namespace Scripting {

// A script that cannot be compiled or run, or an engine that cannot start.
class ScriptError : public Halvorn::Error {
public:
    using Halvorn::Error::Error;
};

// Creates the script environment and runs the start-up scripts; throws
// ScriptError when it fails. Installed by the scripting layer; empty (no
// engine) by default.
using ScriptEngineStartFunction = std::function<void()>;
extern ScriptEngineStartFunction ScriptEngineStarter;

// Destroys the script environment; installed together with the starter.
using ScriptEngineStopFunction = std::function<void()>;
extern ScriptEngineStopFunction ScriptEngineStopper;

// Starts the engine through the installed starter (nothing without one) and
// marks it started. A ScriptError of the starter passes on, and the engine
// counts as not started; another library error of the starter passes on as
// a ScriptError with its texts and customer message.
void InitScriptEngine();

// Destroys the script environment when there is one (through the installed
// stopper); nothing otherwise. Safe to call more than once.
void ShutdownScriptEngine();

// Ends the engine library after the environment is gone; nothing is left to
// end with the engines the program has.
void ShutdownEngineLibrary();

// Whether the engine was started and not shut down since.
bool IsScriptEngineStarted();

// Whether a script runs at this moment (it lets the user interface process
// events while it runs); false while no script runs.
bool IsScriptRunning();

// Marks a script run as begun or ended; the engine calls it around each
// run, nested runs counted.
void SetScriptRunning(bool running);

} // namespace Scripting
