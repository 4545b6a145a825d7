// The data of a category or macro item of a macro tree: the object's ID,
// the database that holds it (not owned) and its kind. The tree owns it.
#pragma once

#include <cstdint>

#include <wx/string.h>
#include <wx/treebase.h>

class MacroDatabase;
class MacroFileList;

inline constexpr std::int32_t MacroItemKindCategory = 0;
inline constexpr std::int32_t MacroItemKindMacro = 1;

class hvnMacroItemData : public wxTreeItemData {
public:
    // No object: ID -1, no database, kind 1.
    hvnMacroItemData() = default;
    hvnMacroItemData(std::int32_t id, MacroDatabase* database, std::int32_t kind)
        : id(id), database(database), kind(kind)
    {
    }
    // The object of the name in the first database of the list that has
    // one, any parent and any language: a category before a macro of the
    // same name; no object when none has it.
    hvnMacroItemData(MacroFileList& list, const wxString& name);

    std::int32_t id = -1;
    MacroDatabase* database = nullptr;
    std::int32_t kind = MacroItemKindMacro;
};
