/*
 * Remembers which macro is selected, and hands out its database only after finding it again among
 * the open ones, so a pointer to a closed library is never dereferenced.
 */
#include "Macro/SelectedMacro.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"

#include <cstddef>

void SelectedMacroRecord::Select(MacroDatabase& macros, std::int32_t id)
{
    database = &macros;
    objectId = id;
    path = macros.GetPath();
}

MacroDatabase* SelectedMacroRecord::OpenDatabase()
{
    if (database == nullptr)
        return nullptr;
    if (macroFiles != nullptr) {
        const MacroFileList& macros = *macroFiles;
        // The address is compared first and the path read from the list's own entry, so the
        // remembered pointer itself is not followed.
        for (std::size_t i = 0; i < macros.size(); ++i)
            if (&macros[i] == database && macros[i].GetPath() == path)
                return database;
    }
    database = nullptr;
    return nullptr;
}

void SelectedMacroRecord::ReplaceDatabase(const MacroDatabase* closed, MacroDatabase* replacement)
{
    if (database == closed) {
        database = replacement;
        path = replacement != nullptr ? replacement->GetPath() : wxString();
    }
}
