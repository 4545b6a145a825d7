// The application's hooks into the script object model: the order
// functions, the script dialogs and the script panels in document windows.
#pragma once

// Notes the hooks as installed (Scripting::MarkHooksInstalled), then fills
// the slots in this order: OrderAddFrontpanelFile, OrderAddFrontpanel,
// OrderAddItem, OrderAddItemWithLength, OrderSetRemark, OrderProcessQueue
// (OrderFunctions.h), Dialog (ShowScriptDialog), AddFrontpanel,
// NewFrontpanel and NewFrontpanelEx (FrontpanelExt.h). Runs once, right
// before Scripting::InitScriptEngine, which offers the order functions and
// the class Dialog for the filled slots.
void InstallScriptHooks();
