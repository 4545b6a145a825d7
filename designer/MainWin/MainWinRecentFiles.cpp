// The recent files of the main window: the list kept in the settings store
// under "/RecentFiles/" and shown in the submenu "&Erneut öffnen".
#include "MainWin/MainWin.h"

#include "MainWin/OpenRequest.h"

#include "dlgOther/Common/CommandIds.h"

#include "IO/Orders/OrderReference.h"
#include "Other/GlobalSettings.h"

#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>

namespace {

wxString RecentFilesGroup()
{
    // The program's settings group is empty: the group is "/RecentFiles/".
    return SettingsRoot.empty() ? wxString("/RecentFiles/") : "/" + SettingsRoot + "/RecentFiles/";
}

wxMenu* RecentFilesMenu(wxMenuBar* bar)
{
    if (bar == nullptr)
        return nullptr;
    wxMenuItem* item = bar->FindItem(Cmd::RecentFiles);
    return item != nullptr ? item->GetSubMenu() : nullptr;
}

// Whether the entry names no file: neither an order reference (which the
// order server resolves) nor a file that is there.
bool NamesNoFile(const wxString& entry)
{
    if (ParseOrderReference(StripOrderAddress(entry), nullptr, nullptr, nullptr, nullptr, nullptr))
        return false;
    return !wxFileName::FileExists(entry);
}

} // namespace

void MainFrame::AddRecentFile(const wxString& path)
{
    recentFiles_.Add(path);
    StoreRecentFiles();
}

void MainFrame::StoreRecentFiles()
{
    if (SettingsStore != nullptr) {
        SettingsStore->SetPath(RecentFilesGroup());
        recentFiles_.Save(*SettingsStore);
    }
    if (wxMenu* menu = RecentFilesMenu(GetMenuBar()))
        recentFiles_.FillMenu(*menu);
}

void MainFrame::LoadRecentFiles()
{
    recentFiles_.SetMaximum(10);
    if (SettingsStore != nullptr) {
        SettingsStore->SetPath(RecentFilesGroup());
        recentFiles_.Load(*SettingsStore);
    }
    // GTK's own recent lists can leave out what is not found, not mark it:
    // the list shows what can be opened. The store keeps the rest until the
    // list next changes, so that a file on a drive that comes back later
    // shows again at the next start.
    recentFiles_.RemoveIf(NamesNoFile);
    if (wxMenu* menu = RecentFilesMenu(GetMenuBar()))
        recentFiles_.FillMenu(*menu);
}

void MainFrame::OpenRecentFile(int id)
{
    const wxString path = recentFiles_.GetFile(id);
    if (path.empty())
        return;
    if (!NamesNoFile(path)) {
        CmdOpenFile(path);
        return;
    }
    recentFiles_.Remove(path);
    StoreRecentFiles();
    const wxString reason = wxDirExists(path) ? FolderNotPanelFileText(path)
                                              : wxString::Format(_("Die Datei '%s' gibt es nicht mehr."), path);
    wxLogError("%s", reason + "\n" +
                         _(wxString::FromUTF8("Der Eintrag wurde aus der Liste der zuletzt "
                                              "geöffneten Dateien genommen.")));
}
