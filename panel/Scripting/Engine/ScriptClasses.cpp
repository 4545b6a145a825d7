/*
 * Holds the one installed script interface in a constant-initialised slot, readable even during
 * static initialisation; each SetScriptInterface replaces it whole, and the table getters return
 * views of it.
 */
#include "Scripting/Engine/ScriptClasses.h"

namespace Scripting {

namespace {

constinit ScriptInterface installed;

} // namespace

void SetScriptInterface(const ScriptInterface& scriptInterface)
{
    installed = scriptInterface;
}

const ScriptInterface& InstalledScriptInterface()
{
    return installed;
}

std::span<const ScriptClassRow> ScriptClassTable()
{
    return installed.classes;
}

std::span<const GlobalFunctionRow> GlobalFunctionTable()
{
    return installed.globals;
}

} // namespace Scripting
