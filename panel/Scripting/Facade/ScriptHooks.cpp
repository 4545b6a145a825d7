#include "Scripting/Facade/ScriptHooks.h"

#include "Scripting/Facade/ScriptSession.h"

namespace Scripting {

void InstallDefaultPanelHooks(ScriptSession& session)
{
    ScriptHooks& hooks = session.Hooks();
    if (!hooks.AddFrontpanel)
        hooks.AddFrontpanel = [&session](const std::shared_ptr<Frontpanel>& handle) {
            return DefaultAddFrontpanel(session, handle);
        };
    if (!hooks.NewFrontpanel)
        hooks.NewFrontpanel = DefaultNewFrontpanel;
    if (!hooks.NewFrontpanelEx)
        hooks.NewFrontpanelEx = DefaultNewFrontpanelEx;
}

} // namespace Scripting
