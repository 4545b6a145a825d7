#include "Scripting/InstallScriptHooks.h"

#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/FrontpanelExt.h"
#include "Scripting/OrderFunctions.h"
#include "Scripting/ScriptDialog.h"

void InstallScriptHooks(Scripting::ScriptSession& session)
{
    Scripting::ScriptHooks& hooks = session.Hooks();
    hooks.OrderAddFrontpanelFile = OrderAddFrontpanelFile;
    hooks.OrderAddFrontpanel = OrderAddFrontpanel;
    hooks.OrderAddItem = OrderAddItem;
    hooks.OrderAddItemWithLength = OrderAddItemWithLength;
    hooks.OrderSetRemark = OrderSetRemark;
    hooks.OrderProcessQueue = OrderProcessQueue;
    hooks.Dialog = ShowScriptDialog;
    hooks.AddFrontpanel = Halvorn::Scripting::AddFrontpanel;
    hooks.NewFrontpanel = Halvorn::Scripting::CreateFrontpanelExt;
    hooks.NewFrontpanelEx = Halvorn::Scripting::CreateFrontpanelExtEx;
}
