#include "Scripting/InstallScriptHooks.h"

#include "Scripting/ScriptDialog.h"
#include "Scripting/ScriptHooks.h"

void InstallScriptHooks()
{
    Scripting::Hooks.Dialog = ShowScriptDialog;
}
