// Where the script editors report their keyboard focus: while one has it,
// the plain keys of the menus must reach the editor. The main window
// installs the handler; without one a report does nothing.
#pragma once

#include <functional>

// Called with false when a script editor gets the keyboard focus, with true
// when it loses it.
using ScriptEditorFocusHandler = std::function<void(bool acceleratorsWanted)>;

// Installs the handler (empty: none).
void InstallScriptEditorFocusHandler(ScriptEditorFocusHandler handler);

// Hands the report to the installed handler; nothing without one.
void ReportScriptEditorFocus(bool acceleratorsWanted);
