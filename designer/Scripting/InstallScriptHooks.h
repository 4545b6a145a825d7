// The application's hooks into the script object model (order functions,
// dialogs, panel creation). So far it installs the dialog hook.
#pragma once

// Installs the hooks (the dialog hook: ShowScriptDialog); runs before
// Scripting::InitScriptEngine, which offers the class Dialog only when the
// dialog hook is there.
void InstallScriptHooks();
