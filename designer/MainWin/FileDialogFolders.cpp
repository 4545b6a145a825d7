/*
 * Copies the map of folders from the settings store and back, one entry per slot.
 */
#include "MainWin/FileDialogFolders.h"

#include "Other/DecimalText.h"
#include "Other/GlobalSettings.h"

#include <vector>

#include <wx/config.h>

void FileDialogFolders::Load(wxConfigBase* store)
{
    // Entering a missing group would make it.
    if (store == nullptr || !store->HasGroup(SettingsRoot + "/Paths"))
        return;
    store->SetPath(SettingsRoot + "/Paths");
    wxString name;
    long cookie = 0;
    // The names are collected before any value is read, because reading by a full path can move
    // the store's current group, which the enumeration depends on.
    std::vector<wxString> names;
    for (bool more = store->GetFirstEntry(name, cookie); more; more = store->GetNextEntry(name, cookie))
        names.push_back(name);
    for (const wxString& entry : names) {
        // If two names give the same number, the one read later wins.
        const int slot = LeadingDecimalValue(entry.AfterLast('/'));
        folders_[slot] = store->Read(SettingsRoot + "/Paths/" + entry, wxString());
    }
}

void FileDialogFolders::Save(wxConfigBase* store) const
{
    if (store == nullptr)
        return;
    for (const auto& [slot, folder] : folders_)
        store->Write(SettingsRoot + wxString::Format("/Paths/%i", slot), folder);
}
