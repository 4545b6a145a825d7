// The states the actions' conditions give the items that show them: the
// command state refresh sets the main window's menus and toolbars with
// these, item by item from the item's action.
#pragma once

#include "MainWin/Actions/Actions.h"
#include "MainWin/Actions/PageState.h"

#include <optional>

class wxAuiToolBar;
class wxMenu;
class wxMenuItem;

// What the condition says of the page; nothing without a condition.
std::optional<bool> EvaluateCondition(const ActionCondition& condition, const PageState& state);
// The enabling and check state of the item from its action's conditions
// (and, with labels, its state label, given to the toolkit only when it
// changes); nothing for an item of no action.
void SetItemState(wxMenuItem& item, const PageState& state, bool labels);
// The states of the menu's items, those of its submenus too.
void SetMenuStates(wxMenu& menu, const PageState& state, bool labels);
// The enabling and pressed states of the toolbar's tools.
void SetToolStates(wxAuiToolBar& toolbar, const PageState& state);
