// A session's script engine, as the rest of the program sees it: made at
// start-up, after the program has installed the session's hooks, and ended
// at exit or with the session.
#pragma once

#include "Scripting/Engine/ScriptError.h"

namespace Scripting {

class EngineSession;

// Makes the session's script environment (the classes and global functions
// that its hooks offer) and runs the start-up scripts of AppScriptPath and
// UserScriptPath of the session's program settings. Throws ScriptError when it
// fails; the session has no environment then. Nothing when the session has
// an environment.
void InitScriptEngine(EngineSession& session);

// Destroys the session's environment when there is one; nothing otherwise.
// Safe to call more than once.
void ShutdownScriptEngine(EngineSession& session);

// Ends the engine library once no environment exists in the process; after
// it no engine starts in this process. Nothing while one exists.
void ShutdownEngineLibrary();

// Whether the session has its environment.
bool IsScriptEngineStarted(const EngineSession& session);

} // namespace Scripting
