#include "dlgOther/Common/ContextMenus.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/MenuLabels.h"

#include <wx/menu.h>

namespace {

void Append(wxMenu* menu, int id, const char* label, wxItemKind kind = wxITEM_NORMAL)
{
    menu->Append(id, TranslatedMenuLabel(wxString::FromUTF8(label)), wxString(), kind);
}

} // namespace

wxMenu* CreateMacroCategoryMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::EditCategory, "Kategorie bearbeiten...");
    Append(menu, Cmd::AddCategory, "Kategorie hinzufügen...");
    Append(menu, Cmd::DeleteCategory, "Kategorie löschen");
    menu->AppendSeparator();
    Append(menu, Cmd::ImportOldMacroFile, "Alte Makrodatei importieren...");
    return menu;
}

wxMenu* CreateMacroElementMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::EditMacroElement, "Makroelement bearbeiten...");
    Append(menu, Cmd::DeleteMacroElement, "Makroelement löschen");
    return menu;
}

wxMenu* Create3DHelpMenu()
{
    auto* menu = new wxMenu;
    Append(menu, Cmd::Help3D, "Hilfe");
    Append(menu, Cmd::Faq, "FAQ");
    menu->AppendSeparator();
    Append(menu, Cmd::ShortInfo3D, "3D Kurzinfo");
    return menu;
}
