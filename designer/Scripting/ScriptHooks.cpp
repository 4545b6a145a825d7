/*
 * Provides the installation call with an empty body, so running it changes nothing.
 */
#include "Scripting/ScriptHooks.h"

void InstallScriptHooks()
{
}
