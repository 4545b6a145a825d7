/*
 * Joins the lists of the group functions into one and finds an action by its id. List and index
 * are each built at their first use and then kept. The index holds pointers into the list, so the
 * list must not change once it is built.
 */
#include "MainWin/Actions/Actions.h"

#include "MainWin/Actions/ActionGroups.h"

#include "dlgOther/Common/MenuLabels.h"

#include <unordered_map>

const std::vector<Action>& AllActions()
{
    static const std::vector<Action> actions = [] {
        std::vector<Action> all;
        for (auto group : {FileActions, EditActions, SelectionActions, ViewActions, InsertActions, OrderAndHelpActions,
                           ToolbarActions, OtherWindowActions})
            for (Action& action : group())
                all.push_back(std::move(action));
        return all;
    }();
    return actions;
}

const Action* FindAction(int id)
{
    static const std::unordered_map<int, const Action*> byId = [] {
        std::unordered_map<int, const Action*> map;
        // emplace keeps the first action of an id; a second one with that id would be listed but
        // not found here.
        for (const Action& action : AllActions())
            map.emplace(action.id, &action);
        return map;
    }();
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

wxString ActionMenuLabel(const Action& action)
{
    return TranslatedMenuLabel(wxString::FromUTF8(action.label));
}
