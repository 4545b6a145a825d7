/*
 * Finds a tree item's object by searching the list's databases in order, ending at the first hit.
 */
#include "Macro/MacroItemData.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"

hvnMacroItemData::hvnMacroItemData(MacroFileList& list, const wxString& name)
{
    for (std::size_t index = 0; index < list.size(); ++index) {
        MacroDatabase& candidate = list[index];
        if (const std::int32_t found = candidate.FindCategoryByName(-2, name); found != -1) {
            id = found;
            // The list owns this database, so the pointer must not be used after the list removes
            // or replaces that entry.
            database = &candidate;
            kind = MacroItemKindCategory;
            return;
        }
        if (const std::int32_t found = candidate.FindObjectByName(-2, name); found != -1) {
            id = found;
            database = &candidate;
            kind = MacroItemKindMacro;
            return;
        }
    }
}
