#include "Scripting/ScriptEditorFocus.h"

namespace {

ScriptEditorFocusHandler installed = nullptr;

} // namespace

void InstallScriptEditorFocusHandler(ScriptEditorFocusHandler handler)
{
    installed = handler;
}

void ReportScriptEditorFocus(bool acceleratorsWanted)
{
    if (installed != nullptr)
        installed(acceleratorsWanted);
}
