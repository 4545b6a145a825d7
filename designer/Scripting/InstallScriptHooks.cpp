#include "Scripting/InstallScriptHooks.h"

#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/FrontpanelExt.h"
#include "Scripting/OrderFunctions.h"
#include "Scripting/ScriptDialog.h"

#include <cstdint>

void InstallScriptHooks(Scripting::ScriptSession& session)
{
    Scripting::ScriptHooks& hooks = session.Hooks();
    const GlobalSettingsRecord& settings = session.GetProgramSettings();
    hooks.OrderAddFrontpanelFile = [&settings](const wxString& file, std::int32_t count) {
        OrderAddFrontpanelFile(settings, file, count);
    };
    hooks.OrderAddFrontpanel = OrderAddFrontpanel;
    hooks.OrderAddItem = [&settings](const wxString& article, std::int32_t count) {
        OrderAddItem(settings, article, count);
    };
    hooks.OrderAddItemWithLength = [&settings](const wxString& article, std::int32_t count, double length) {
        OrderAddItemWithLength(settings, article, count, length);
    };
    hooks.OrderSetRemark = [&settings](const wxString& remark) { OrderSetRemark(settings, remark); };
    hooks.OrderProcessQueue = [&settings] { OrderProcessQueue(settings); };
    hooks.Dialog = ShowScriptDialog;
    hooks.AddFrontpanel = Halvorn::Scripting::AddFrontpanel;
    hooks.NewFrontpanel = [&settings] { return Halvorn::Scripting::CreateFrontpanelExt(settings); };
    hooks.NewFrontpanelEx = [&settings](const wxString& name, double thickness, double width, double height,
                                        std::int32_t material, std::int32_t colour) {
        return Halvorn::Scripting::CreateFrontpanelExtEx(settings, name, thickness, width, height, material, colour);
    };
}
