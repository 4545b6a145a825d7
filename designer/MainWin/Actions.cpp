#include "MainWin/Actions.h"

#include "MainWin/ActionGroups.h"

#include "dlgOther/Common/MenuLabels.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include <unordered_map>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace {

wxBitmap ToolbarImage(const char* name)
{
    return name == nullptr ? wxBitmap() : LoadResourceBitmap(wxString("Images/Toolbar/") + name);
}

const Action& ActionOf(int id)
{
    const Action* action = FindAction(id);
    wxASSERT_MSG(action != nullptr, "a layout names a command without action");
    return *action;
}

} // namespace

MenuEntry Item(int id)
{
    return MenuEntry{id, {}, false};
}

MenuEntry Sub(int id, std::vector<MenuEntry> rows)
{
    return MenuEntry{id, std::move(rows), true};
}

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

void AppendActionRows(wxMenu* menu, const std::vector<MenuEntry>& rows)
{
    for (const MenuEntry& row : rows) {
        if (row.id == wxID_SEPARATOR) {
            menu->AppendSeparator();
            continue;
        }
        const Action& action = ActionOf(row.id);
        wxMenuItem* item = nullptr;
        if (row.submenu)
            item = menu->Append(new wxMenuItem(menu, action.id, ActionMenuLabel(action), wxString(), wxITEM_NORMAL,
                                               BuildActionMenu(row.sub)));
        else
            item = menu->Append(action.id, ActionMenuLabel(action), wxString(), action.kind);
        if (action.startsDisabled)
            item->Enable(false);
        if (action.startsChecked && item->IsCheckable())
            item->Check(true);
    }
}

wxMenu* BuildActionMenu(const std::vector<MenuEntry>& rows)
{
    auto* menu = new wxMenu;
    AppendActionRows(menu, rows);
    return menu;
}

wxMenu* BuildPopupMenu(PopupMenuKind kind)
{
    return BuildActionMenu(PopupMenuLayout(kind));
}

wxMenu* BuildIconMenu(const std::vector<MenuEntry>& rows)
{
    auto* menu = new wxMenu;
    for (const MenuEntry& row : rows) {
        const Action& action = ActionOf(row.id);
        auto* item = new wxMenuItem(menu, action.id, TranslatedMenuLabel(wxString::FromUTF8(action.shortLabel)));
        item->SetBitmap(ToolbarImage(action.icon));
        menu->Append(item);
    }
    return menu;
}

void AddActionTools(wxAuiToolBar* toolbar, const std::vector<int>& layout)
{
    for (int id : layout) {
        if (id == wxID_SEPARATOR) {
            toolbar->AddSeparator();
            continue;
        }
        const Action& tool = ActionOf(id);
        toolbar->AddTool(tool.id, wxString(), ToolbarImage(tool.icon), ToolbarImage(tool.disabledIcon), tool.kind,
                         wxGetTranslation(wxString::FromUTF8(tool.help)), wxString(), nullptr);
    }
}
