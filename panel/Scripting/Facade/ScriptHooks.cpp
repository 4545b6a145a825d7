#include "Scripting/Facade/ScriptHooks.h"

namespace Scripting {

ScriptHooks Hooks;

namespace {
bool installed = false;
}

void MarkHooksInstalled()
{
    installed = true;
}

bool HooksInstalled()
{
    return installed;
}

} // namespace Scripting
