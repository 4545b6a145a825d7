/*
 * Fills the panel hooks that are still empty with lambdas calling the default functions, and
 * leaves a hook the program has already assigned as it is.
 */
#include "Scripting/Facade/ScriptHooks.h"

#include "Scripting/Facade/ScriptSession.h"

namespace Scripting {

void InstallDefaultPanelHooks(ScriptSession& session)
{
    ScriptHooks& hooks = session.Hooks();
    // The lambda holds the session by reference and is stored in that session's own hooks, so a
    // copy of the hook must not be called after the session has ended.
    if (!hooks.AddFrontpanel)
        hooks.AddFrontpanel = [&session](const std::shared_ptr<Frontpanel>& handle) {
            return DefaultAddFrontpanel(session, handle);
        };
    const GlobalSettingsRecord& settings = session.GetProgramSettings();
    if (!hooks.NewFrontpanel)
        hooks.NewFrontpanel = [&settings] { return DefaultNewFrontpanel(settings); };
    if (!hooks.NewFrontpanelEx)
        hooks.NewFrontpanelEx = [&settings](const wxString& name, double thickness, double width, double height,
                                            std::int32_t material, std::int32_t colour) {
            return DefaultNewFrontpanelEx(settings, name, thickness, width, height, material, colour);
        };
}

} // namespace Scripting
