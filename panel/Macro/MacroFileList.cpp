/*
 * Keeps an ordered list of open macro databases, each owned by its entry, and carries their paths
 * and read-only flags to and from the program's configuration. Construction reads the configured
 * files and falls back to the read-only "Macros.pml" of the data folder when there are none.
 * FillTree shows the databases one after another under a common root, adding missing user category
 * names first when asked to. A user database can be added from an existing file or from a template
 * in the resource archive. Files that fail to open still take a place in the list, because
 * MacroDatabase reports the failure itself.
 */
#include "Macro/MacroFileList.h"

#include "Other/GlobalSettings.h"

#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/treectrl.h>
#include <wx/wfstream.h>

namespace {

// The path is stored under this key, the read-only flag under the same key with "RO" appended, as
// "File0" and "File0RO".
wxString FileKey(int number)
{
    return wxString::Format("%s/MacroFile/File%d", SettingsRoot, number);
}

// The template's location in the resource archive of the data folder, the
// archive as a file address; the toolkit's zip handler is added when no
// handler takes it yet.
wxString TemplateLocation(const wxString& dataFolder)
{
    const wxString location = wxFileSystem::FileNameToURL(wxFileName(dataFolder + "rsc.bin")) + "#zip:UserMacros.pml";
    if (!wxFileSystem::HasHandlerForPath(location))
        wxFileSystem::AddHandler(new wxZipFSHandler);
    return location;
}

} // namespace

MacroFileList::MacroFileList(const GlobalSettingsRecord& programSettings, wxConfigBase* settings)
    : programSettings_(programSettings)
{
    if (settings)
        LoadFromConfig(*settings);
    // Also reached when no configuration object is given, so a new list starts with at least one
    // entry.
    if (databases_.empty())
        Add(programSettings_.DataPath + "Macros.pml", true);
}

bool MacroFileList::LoadFromConfig(wxConfigBase& settings)
{
    for (int number = 0;; ++number) {
        const wxString path = settings.Read(FileKey(number), wxString());
        // Numbering starts at 0 without gaps, so the first missing or empty path ends the list;
        // entries after a gap are not read.
        if (path.empty())
            break;
        const long readOnly = settings.ReadLong(FileKey(number) + "RO", 0);
        Add(path, readOnly != 0);
    }
    return true;
}

bool MacroFileList::SaveToConfig(wxConfigBase& settings) const
{
    // Old entries go first. After a list shrinks from three files to two, a leftover "File2" would
    // otherwise be loaded again next time.
    settings.DeleteGroup(SettingsRoot + "/MacroFile");
    for (std::size_t number = 0; number < databases_.size(); ++number) {
        settings.Write(FileKey(static_cast<int>(number)), databases_[number]->GetPath());
        settings.Write(FileKey(static_cast<int>(number)) + "RO", databases_[number]->IsReadOnly() ? 1L : 0L);
    }
    settings.Flush();
    return true;
}

bool MacroFileList::Add(const wxString& path, bool readOnly)
{
    // The entries are held by pointer, so a database keeps its address when the vector grows. Tree
    // items are given that address.
    databases_.push_back(std::make_unique<MacroDatabase>(programSettings_, path, readOnly));
    return true;
}

void MacroFileList::RemoveAt(std::size_t index)
{
    // The index must be below the number of entries; it is not checked here. Removing the entry
    // closes its database.
    databases_.erase(databases_.begin() + static_cast<std::ptrdiff_t>(index));
}

MacroDatabase& MacroFileList::ReplaceAt(std::size_t index, const wxString& path, bool readOnly)
{
    std::unique_ptr<MacroDatabase>& slot = databases_.at(index);
    // The old database is closed before the new one opens, which matters when the same file is
    // reopened in another mode. References and tree items that refer to the old one are invalid
    // from here on.
    slot.reset();
    slot = std::make_unique<MacroDatabase>(programSettings_, path, readOnly);
    return *slot;
}

void MacroFileList::GetDisplayNames(wxArrayString& names) const
{
    for (const auto& database : databases_)
        names.Add(database->IsReadOnly() ? database->GetPath() + wxGetTranslation(L" (Nur lesen)")
                                         : database->GetPath());
}

void MacroFileList::FillTree(wxTreeCtrl& tree, bool withMacros, bool prepare, bool includeReadOnly)
{
    tree.DeleteAllItems();
    // The databases append their top categories to this item, so it must exist before the loop.
    tree.AddRoot("Root");
    for (const auto& database : databases_) {
        if (database->IsReadOnly() && !includeReadOnly)
            continue;
        // Done before the listing, so that the new names already show in it. The same flag makes
        // each database remember its top item.
        if (prepare && !database->IsReadOnly())
            database->EnsureUserCategoryNames();
        database->SetCategoriesTreeList(tree, withMacros, prepare);
    }
}

void MacroFileList::AddDefaultUserMacros()
{
    // The list starts with one entry by default; a second one means that further databases are
    // already set up.
    if (databases_.size() > 1)
        return;
    const wxString path = programSettings_.UserDataPath + "UserMacros.pml";
    // An existing user file is opened as it is and never overwritten by the template.
    if (wxFileName::FileExists(path)) {
        Add(path, false);
        return;
    }
    wxFileSystem files;
    std::unique_ptr<wxFSFile> source;
    {
        const wxLogNull quiet; // a missing archive is reported below
        source.reset(files.OpenFile(TemplateLocation(programSettings_.DataPath)));
    }
    if (!source || !source->GetStream()) {
        wxLogError("%s", wxGetTranslation(L"Fehler: Keine Vorlage zum Erstellen einer Benutzerdatenbank gefunden"));
        return;
    }
    {
        // The inner block ends the stream's life before the database opens the same file. Close is
        // part of the condition because buffered data may fail to reach the disk only then.
        wxFileOutputStream target(path);
        if (!target.IsOk() || !target.Write(*source->GetStream()).IsOk() || !target.Close()) {
            wxRemoveFile(path);
            wxLogError("%s", wxGetTranslation(L"Fehler: Keine Vorlage zum Erstellen einer Benutzerdatenbank gefunden"));
            return;
        }
    }
    Add(path, false);
}

// One category without macros still counts as empty; two categories or a single macro do not. A
// file that cannot be opened or queried also gives true, with a warning, so the result alone does
// not prove that the file is readable.
bool IsMacroDatabaseEmpty(const wxString& path)
{
    try {
        wxSQLite3Database connection;
        connection.Open(path, wxString(), WXSQLITE_OPEN_READONLY);
        const int categories = connection.ExecuteScalar("SELECT COUNT(*) FROM Categories");
        const int macros = connection.ExecuteScalar("SELECT COUNT(*) FROM Objects");
        connection.Close();
        return !(categories > 1 || macros > 0);
    } catch (const wxSQLite3Exception& error) {
        wxLogWarning("%s: %s", path, error.GetMessage());
        return true;
    }
}
