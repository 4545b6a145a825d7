// The main window's panes and title, and the folders of its file dialogs
// kept between runs.
#include "MainWin/MainWin.h"

#include "dlgOther/Common/ProgramVersion.h"

#include "dlgOther/Common/CommandIds.h"

#include "Other/GlobalSettings.h"

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/menu.h>

void MainFrame::ShowOrderDataPane(bool show)
{
    aui_.GetPane("AuftragsdatenAuiPane").Show(show && IsAdminMode());
    aui_.Update();
}

void MainFrame::SetOrderDataCaption(const wxString& caption)
{
    aui_.GetPane("AuftragsdatenAuiPane").Caption(caption);
    aui_.Update();
}

void MainFrame::SetFrameTitle(const wxString& documentName)
{
    wxString title = _("Platewright");
    if (IsAdminMode())
        title << " " << AppendAdminInfo(ShortProgramVersion, "b");
    if (!documentName.empty())
        title << " [" << documentName << "]";
    SetTitle(title);
}

void MainFrame::LoadRememberedFolders()
{
    // Entering a missing group would make it.
    if (SettingsStore == nullptr || !SettingsStore->HasGroup(SettingsRoot + "/Paths"))
        return;
    SettingsStore->SetPath(SettingsRoot + "/Paths");
    wxString name;
    long cookie = 0;
    std::vector<wxString> names;
    for (bool more = SettingsStore->GetFirstEntry(name, cookie); more; more = SettingsStore->GetNextEntry(name, cookie))
        names.push_back(name);
    for (const wxString& entry : names) {
        const int slot = LeadingDecimalValue(entry.AfterLast('/'));
        folders_[slot] = SettingsStore->Read(SettingsRoot + "/Paths/" + entry, wxString());
    }
}

void MainFrame::SaveRememberedFolders()
{
    if (SettingsStore == nullptr)
        return;
    for (const auto& [slot, folder] : folders_)
        SettingsStore->Write(SettingsRoot + wxString::Format("/Paths/%i", slot), folder);
}
