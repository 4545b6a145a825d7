#include "Macro/SelectedMacro.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"

SelectedMacroRecord SelectedMacro;

void SelectMacro(MacroDatabase& database, std::int32_t objectId)
{
    SelectedMacro.database = &database;
    SelectedMacro.objectId = objectId;
    SelectedMacro.path = database.GetPath();
}

MacroDatabase* SelectedMacroDatabase()
{
    if (SelectedMacro.database == nullptr)
        return nullptr;
    MacroFileList& macros = GetMacroFiles();
    for (std::size_t i = 0; i < macros.size(); ++i)
        if (&macros[i] == SelectedMacro.database && macros[i].GetPath() == SelectedMacro.path)
            return SelectedMacro.database;
    SelectedMacro.database = nullptr;
    return nullptr;
}

void ReplaceSelectedMacroDatabase(const MacroDatabase* closed, MacroDatabase* replacement)
{
    if (SelectedMacro.database == closed) {
        SelectedMacro.database = replacement;
        SelectedMacro.path = replacement != nullptr ? replacement->GetPath() : wxString();
    }
}
