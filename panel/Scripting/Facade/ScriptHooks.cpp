#include "Scripting/Facade/ScriptHooks.h"

#include "Scripting/Facade/CurrentFrontpanel.h"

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

void InstallDefaultPanelHooks()
{
    if (!Hooks.AddFrontpanel)
        Hooks.AddFrontpanel = DefaultAddFrontpanel;
    if (!Hooks.NewFrontpanel)
        Hooks.NewFrontpanel = DefaultNewFrontpanel;
    if (!Hooks.NewFrontpanelEx)
        Hooks.NewFrontpanelEx = DefaultNewFrontpanelEx;
}

} // namespace Scripting
