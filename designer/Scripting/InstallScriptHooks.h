// The application's hooks into the script object model: the order
// functions, the script dialogs and the script panels in document windows.
#pragma once

// Fills the session's hook slots in this order: OrderAddFrontpanelFile,
// OrderAddFrontpanel, OrderAddItem, OrderAddItemWithLength, OrderSetRemark,
// OrderProcessQueue (OrderFunctions.h), Dialog (ShowScriptDialog),
// AddFrontpanel, NewFrontpanel and NewFrontpanelEx (FrontpanelExt.h, of the
// session, on its settings record and its host window). Runs
// once, right before the session's Scripting::InitScriptEngine, which
// offers the order functions and the class Dialog for the filled slots.
class DesignerScriptSession;

void InstallScriptHooks(DesignerScriptSession& session);
