// The whole script interface of the program in the engine's registration
// table: the classes of panels, elements and dialogs and the global
// functions, with the global Error's adoption of the engine's own and the
// defaults of the panel hooks.
#pragma once

namespace Scripting {

// Puts the interface into the engine's slot (SetScriptInterface), so that
// every environment made afterwards registers it. The layer's
// ScriptingHelpers.cpp calls it in every program that links the layer,
// before the program's main function runs.
void InstallScriptInterface();

} // namespace Scripting
