/*
 * Shows one PageState on menus and toolbars. The id of an item or tool leads through FindAction to
 * its action, whose conditions are asked with the state. A condition that is empty or answers
 * nullopt changes nothing, so what the item showed before stays. Menus are walked with their
 * submenus, toolbars by index.
 */
#include "MainWin/Actions/ActionStates.h"

#include "MainWin/Actions/Actions.h"

#include <cstddef>
#include <optional>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

std::optional<bool> EvaluateCondition(const ActionCondition& condition, const PageState& state)
{
    return condition ? condition(state) : std::nullopt;
}

void SetItemState(wxMenuItem& item, const PageState& state, bool labels)
{
    const Action* action = FindAction(item.GetId());
    if (action == nullptr)
        return;
    if (const std::optional<bool> enabled = EvaluateCondition(action->enabled, state))
        item.Enable(*enabled);
    // The toolkit allows Check only on checkable items, so a check condition on a plain item is
    // passed over.
    if (item.IsCheckable())
        if (const std::optional<bool> checked = EvaluateCondition(action->checked, state))
            item.Check(*checked);
    if (labels && action->stateLabel)
        if (const wxString label = action->stateLabel(state); label != item.GetItemLabel())
            item.SetItemLabel(label);
}

void SetMenuStates(wxMenu& menu, const PageState& state, bool labels)
{
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        SetItemState(*item, state, labels);
        // The walk goes down even when the item that opens the submenu has no action of its own.
        if (wxMenu* submenu = item->GetSubMenu())
            SetMenuStates(*submenu, state, labels);
    }
}

void SetToolStates(wxAuiToolBar& toolbar, const PageState& state)
{
    for (std::size_t i = 0; i < toolbar.GetToolCount(); ++i) {
        const wxAuiToolBarItem* tool = toolbar.FindToolByIndex(static_cast<int>(i));
        const Action* action = tool != nullptr ? FindAction(tool->GetId()) : nullptr;
        if (action == nullptr)
            continue;
        if (const std::optional<bool> enabled = EvaluateCondition(action->enabled, state))
            toolbar.EnableTool(action->id, *enabled);
        if (const std::optional<bool> checked = EvaluateCondition(action->checked, state))
            toolbar.ToggleTool(action->id, *checked);
    }
}
