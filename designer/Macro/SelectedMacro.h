// The macro element last shown in the side bar's preview: what the canvas's
// macro tool inserts. One for the whole program; only the side bar's
// selection handling writes it.
#pragma once

#include <cstdint>

#include <wx/string.h>

class MacroDatabase;

struct SelectedMacroRecord {
    // The database of the macro; none at start and after a selection that
    // is no macro element.
    MacroDatabase* database = nullptr;
    // The macro's id; 0 at start, kept when the database is reset.
    std::int32_t objectId = 0;
    // The file of the database, by which a database closed since is told
    // from one opened at the same place in memory.
    wxString path;
};

// Names the macro of the database.
void SelectMacro(MacroDatabase& database, std::int32_t objectId);

extern SelectedMacroRecord SelectedMacro;

// The database of the selected macro while it is one of the program's open
// macro databases on the same file; null otherwise (none selected, or its
// library was closed since).
MacroDatabase* SelectedMacroDatabase();
// Makes the selected macro name the database that replaced the one it
// named (the standard library reopened writable); nothing when it named
// another one.
void ReplaceSelectedMacroDatabase(const MacroDatabase* closed, MacroDatabase* replacement);
