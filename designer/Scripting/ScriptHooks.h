// The application's hooks into the script object model (order functions,
// dialogs, panel creation). They come with the script object model; so far
// there is none to install.
#pragma once

// Installs the hooks; runs before Scripting::InitScriptEngine.
void InstallScriptHooks();
