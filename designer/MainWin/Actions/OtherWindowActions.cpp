// The commands of the macro side bar's and the 3D window's popup menus,
// which those windows carry out themselves (the 3D window's "FAQ" is the
// main window's, in "&Hilfe").
#include "MainWin/Actions/ActionGroups.h"

std::vector<Action> OtherWindowActions()
{
    return {
        {.id = Cmd::EditCategory, .label = "Kategorie bearbeiten..."},
        {.id = Cmd::AddCategory, .label = "Kategorie hinzufügen..."},
        {.id = Cmd::DeleteCategory, .label = "Kategorie löschen"},
        {.id = Cmd::ImportOldMacroFile, .label = "Alte Makrodatei importieren..."},
        {.id = Cmd::EditMacroElement, .label = "Makroelement bearbeiten..."},
        {.id = Cmd::DeleteMacroElement, .label = "Makroelement löschen"},
        {.id = Cmd::Help3D, .label = "Hilfe"},
        {.id = Cmd::ShortInfo3D, .label = "3D Kurzinfo"},
    };
}
