#include "MainWin/Actions/ActionMenus.h"

#include "MainWin/Actions/Actions.h"

#include "dlgOther/Common/MenuLabels.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace {

wxBitmap ToolbarImage(const GlobalSettingsRecord& settings, const char* name)
{
    return name == nullptr ? wxBitmap() : LoadResourceBitmap(settings, wxString("Images/Toolbar/") + name);
}

const Action& ActionOf(int id)
{
    const Action* action = FindAction(id);
    wxASSERT_MSG(action != nullptr, "a layout names a command without action");
    return *action;
}

} // namespace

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

wxMenu* BuildIconMenu(const GlobalSettingsRecord& settings, const std::vector<MenuEntry>& rows)
{
    auto* menu = new wxMenu;
    for (const MenuEntry& row : rows) {
        const Action& action = ActionOf(row.id);
        auto* item = new wxMenuItem(menu, action.id, TranslatedMenuLabel(wxString::FromUTF8(action.shortLabel)));
        item->SetBitmap(ToolbarImage(settings, action.icon));
        menu->Append(item);
    }
    return menu;
}

void AddActionTools(const GlobalSettingsRecord& settings, wxAuiToolBar* toolbar, const std::vector<int>& layout)
{
    for (int id : layout) {
        if (id == wxID_SEPARATOR) {
            toolbar->AddSeparator();
            continue;
        }
        const Action& tool = ActionOf(id);
        toolbar->AddTool(tool.id, wxString(), ToolbarImage(settings, tool.icon),
                         ToolbarImage(settings, tool.disabledIcon), tool.kind,
                         wxGetTranslation(wxString::FromUTF8(tool.help)), wxString(), nullptr);
    }
}

void AddView3DTools(const GlobalSettingsRecord& settings, wxAuiToolBar& toolbar)
{
    AddActionTools(settings, &toolbar, View3DToolbarLayout());
}
