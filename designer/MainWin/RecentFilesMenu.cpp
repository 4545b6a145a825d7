#include "MainWin/RecentFilesMenu.h"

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

wxMenu* RecentFilesSubmenu(wxMenuBar* bar)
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

void RecentFilesMenu::Add(const wxString& path)
{
    files_.Add(path);
    Store();
}

void RecentFilesMenu::Store()
{
    if (wxConfigBase* store = frame_.GetSettingsStore()) {
        store->SetPath(RecentFilesGroup());
        files_.Save(*store);
    }
    if (wxMenu* menu = RecentFilesSubmenu(frame_.GetMenuBar()))
        files_.FillMenu(*menu);
}

void RecentFilesMenu::Load()
{
    files_.SetMaximum(10);
    if (wxConfigBase* store = frame_.GetSettingsStore()) {
        store->SetPath(RecentFilesGroup());
        files_.Load(*store);
    }
    // GTK's own recent lists can leave out what is not found, not mark it:
    // the list shows what can be opened. The store keeps the rest until the
    // list next changes, so that a file on a drive that comes back later
    // shows again at the next start.
    files_.RemoveIf(NamesNoFile);
    if (wxMenu* menu = RecentFilesSubmenu(frame_.GetMenuBar()))
        files_.FillMenu(*menu);
}

void RecentFilesMenu::Open(int id)
{
    const wxString path = files_.GetFile(id);
    if (path.empty())
        return;
    if (!NamesNoFile(path)) {
        frame_.CmdOpenFile(path);
        return;
    }
    files_.Remove(path);
    Store();
    const wxString reason = wxDirExists(path) ? FolderNotPanelFileText(path)
                                              : wxString::Format(_("Die Datei '%s' gibt es nicht mehr."), path);
    wxLogError("%s", reason + "\n" +
                         _(wxString::FromUTF8("Der Eintrag wurde aus der Liste der zuletzt "
                                              "geöffneten Dateien genommen.")));
}
