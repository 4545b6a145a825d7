// A list of open macro databases, in the order of the settings entries
// "/MacroFile/File<n>" (the path) and "/MacroFile/File<n>RO" (1 read-only, 0
// writable), and of the macro trees. The design program's main window owns
// its list and hands it to its macro side bar, its dialogs and its scripts.
#pragma once

#include "Macro/MacroDatabase.h"

#include <cstddef>
#include <memory>
#include <vector>

#include <wx/arrstr.h>

struct GlobalSettingsRecord;
class wxConfigBase;
class wxTreeCtrl;

class MacroFileList {
public:
    // The databases of the settings store (none without a store); when there
    // are none, the read-only "Macros.pml" of the data folder. The program's
    // settings (kept by reference) give the data folder (DataPath), the
    // user's data folder (UserDataPath) and every database's language.
    MacroFileList(const GlobalSettingsRecord& programSettings, wxConfigBase* settings);

    // Adds the databases File0, File1, ... up to the first empty path. True.
    bool LoadFromConfig(wxConfigBase& settings);
    // Replaces the whole "/MacroFile" group by the list and flushes. True.
    bool SaveToConfig(wxConfigBase& settings) const;
    // Opens the database and appends it, also when it could not be opened
    // (the failure is reported). True.
    bool Add(const wxString& path, bool readOnly);
    // Closes and removes the database at the index, which must name one.
    void RemoveAt(std::size_t index);
    // Closes the database at the index, which must name one, and opens the
    // file in its place (a failure reported as by Add); the new database.
    MacroDatabase& ReplaceAt(std::size_t index, const wxString& path, bool readOnly);
    // Appends each database's path, followed by " (Nur lesen)" (translated)
    // for a read-only one.
    void GetDisplayNames(wxArrayString& names) const;
    // Empties the tree, adds the root "Root" and lists every database in
    // order (read-only ones only with includeReadOnly); with prepare the
    // writable ones get their user category's names first and each listing
    // is remembered as its database's top tree item.
    void FillTree(wxTreeCtrl& tree, bool withMacros, bool prepare, bool includeReadOnly);
    // With at most one database: adds the user's "UserMacros.pml" of the
    // user's data folder, made first from the entry "UserMacros.pml" of
    // "rsc.bin" in the data folder when it does not exist. Without template
    // the error "Fehler: Keine Vorlage zum Erstellen einer Benutzerdatenbank
    // gefunden" is logged and the list stays.
    void AddDefaultUserMacros();

    std::size_t size() const { return databases_.size(); }
    MacroDatabase& operator[](std::size_t index) { return *databases_.at(index); }
    const MacroDatabase& operator[](std::size_t index) const { return *databases_.at(index); }

private:
    const GlobalSettingsRecord& programSettings_;
    std::vector<std::unique_ptr<MacroDatabase>> databases_;
};

// Whether the database holds no user content: at most one category and no
// macro; also true, with a warning naming the file, when it cannot be read.
bool IsMacroDatabaseEmpty(const wxString& path);
