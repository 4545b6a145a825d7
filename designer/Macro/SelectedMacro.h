// The macro element last shown in the side bar's preview: what the canvas's
// macro tool inserts. The side bar owns it; only its selection handling
// writes it.
#pragma once

#include <cstdint>

#include <wx/string.h>

class MacroDatabase;
class MacroFileList;

struct SelectedMacroRecord {
    // The list of open macro databases the macro is chosen from (the side
    // bar's); null for none.
    const MacroFileList* macroFiles = nullptr;
    // The database of the macro; none at start and after a selection that
    // is no macro element.
    MacroDatabase* database = nullptr;
    // The macro's id; 0 at start, kept when the database is reset.
    std::int32_t objectId = 0;
    // The file of the database, by which a database closed since is told
    // from one opened at the same place in memory.
    wxString path;

    // Names the macro of the database.
    void Select(MacroDatabase& macros, std::int32_t id);
    // The database of the selected macro while it is one of the open macro
    // databases of its list on the same file; null otherwise (none selected,
    // no list, or its library was closed since, which it then forgets).
    MacroDatabase* OpenDatabase();
    // Names the database that replaced the one it named (the standard
    // library reopened writable); nothing when it named another one.
    void ReplaceDatabase(const MacroDatabase* closed, MacroDatabase* replacement);
};
