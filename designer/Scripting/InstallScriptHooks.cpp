/*
 * Connects the script object model to the application by filling the session's hook slots with
 * small lambdas that pass their arguments on. The lambdas capture the session or its settings
 * record by reference, so both must live as long as the hooks can be called.
 */
#include "Scripting/InstallScriptHooks.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/FrontpanelExt.h"
#include "Scripting/OrderFunctions.h"
#include "Scripting/ScriptDialog.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

void InstallScriptHooks(DesignerScriptSession& session)
{
    // Bound by reference, so that the assignments below reach the session's own slots rather than
    // a copy.
    Scripting::ScriptHooks& hooks = session.Hooks();
    // Looked up once here; the lambdas that capture it go on using this same record.
    const GlobalSettingsRecord& settings = session.GetProgramSettings();
    hooks.OrderAddFrontpanelFile = [&session](const wxString& file, std::int32_t count) {
        OrderAddFrontpanelFile(session, file, count);
    };
    hooks.OrderAddFrontpanel = [&session](const std::shared_ptr<Scripting::Frontpanel>& handle, std::int32_t count) {
        OrderAddFrontpanel(session, handle, count);
    };
    hooks.OrderAddItem = [&settings](const wxString& article, std::int32_t count) {
        OrderAddItem(settings, article, count);
    };
    hooks.OrderAddItemWithLength = [&settings](const wxString& article, std::int32_t count, double length) {
        OrderAddItemWithLength(settings, article, count, length);
    };
    hooks.OrderSetRemark = [&settings](const wxString& remark) { OrderSetRemark(settings, remark); };
    hooks.OrderProcessQueue = [&session] { OrderProcessQueue(session); };
    // The records come by non-const reference, so the dialog works on the caller's own list. The
    // parent window is asked for at each call, not when the hook is installed.
    hooks.Dialog = [&session](const wxString& title, std::vector<Scripting::Dlgelem>& records) {
        return ShowScriptDialog(session.DialogParent(), title, records);
    };
    hooks.AddFrontpanel = [&session](const std::shared_ptr<Scripting::Frontpanel>& handle) {
        return Halvorn::Scripting::AddFrontpanel(session, handle);
    };
    // The script gets a FrontpanelExt through a pointer to its base, so its SetOrigin and SetGrid
    // calls land in the overrides.
    hooks.NewFrontpanel = [&session] { return Halvorn::Scripting::CreateFrontpanelExt(session); };
    hooks.NewFrontpanelEx = [&session](const wxString& name, double thickness, double width, double height,
                                       std::int32_t material, std::int32_t colour) {
        return Halvorn::Scripting::CreateFrontpanelExtEx(session, name, thickness, width, height, material, colour);
    };
}
