// The recent files of the main window: the list kept in the settings store
// under "/RecentFiles/" and shown in the submenu "&Erneut öffnen".
#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"

#include "Other/GlobalSettings.h"

#include <wx/config.h>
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

} // namespace

void MainFrame::AddRecentFile(const wxString& path)
{
    recentFiles_.Add(path);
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
    if (wxMenu* menu = RecentFilesMenu(GetMenuBar()))
        recentFiles_.FillMenu(*menu);
}
