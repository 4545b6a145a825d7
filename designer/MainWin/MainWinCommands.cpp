// The window events of the main window, which its event table gives to the
// frame and the frame to its parts.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/CommandObjects.h"
#include "MainWin/CommandStateRefresh.h"
#include "MainWin/DocumentOpening.h"
#include "MainWin/ErrorPane.h"
#include "MainWin/UpdateCheck.h"

#include "dlgOther/Common/CommandIds.h"

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

void MainFrame::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void MainFrame::OnKeyDown(wxKeyEvent&)
{
    // Keys that reach the frame itself go no further.
}

void MainFrame::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void MainFrame::OnActivate(wxActivateEvent& event)
{
    if (IsBeingDeleted())
        return;
    UpdateCommandStates();
    UpdatePageTitle(ActiveCanvas());
    SetFrameTitle(ActiveCanvas() != nullptr ? ActiveCanvas()->GetDisplayName() : wxString());
    event.Skip();
}

void MainFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    const wxAuiPaneInfo* pane = event.GetPane();
    if (pane == nullptr || pane->name != "ErrorListCtrl")
        return;
    if (wxMenuBar* bar = GetMenuBar(); bar != nullptr && bar->FindItem(Cmd::ToggleErrorList) != nullptr)
        bar->Check(Cmd::ToggleErrorList, false);
}

void MainFrame::OnMenuOpen(wxMenuEvent& event)
{
    if (GetMenuBar() != nullptr) {
        // A pane closed by its own button has not told its item.
        commandStates_->SetPaneItemStates(ActiveCanvas() != nullptr);
        SetAcceleratorLabels(menuKeys_->Wanted(), false);
        commands_->edit.EnablePasteByClipboard();
    }
    event.Skip();
}

void MainFrame::OnMenuClose(wxMenuEvent& event)
{
    event.Skip();
    if (wxMenuBar* bar = GetMenuBar()) {
        for (const int id : {Cmd::EngravingElement, Cmd::RecentFiles}) {
            const wxMenuItem* item = bar->FindItem(id);
            if (item != nullptr && event.GetMenu() != nullptr && item->GetSubMenu() == event.GetMenu())
                return;
        }
    }
    SetAcceleratorLabels(ActiveCanvas() != nullptr && ActiveCanvas()->HasFocus(), true);
}

void MainFrame::OnErrorListSelect(wxListEvent& event)
{
    // Rows the list selects itself are no choice of the user's.
    if (!errorPane_->IsUserSelection())
        return;
    if (ActiveCanvas() != nullptr) {
        errorPane_->SelectElementsOfRows(*ActiveCanvas());
        // The commands on the selection follow it at once.
        UpdateCommandStates();
    }
    event.Skip();
}

void MainFrame::OnDropFiles(wxDropFilesEvent& event)
{
    const wxString* files = event.GetFiles();
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        CmdOpenFile(files[i]);
}

void MainFrame::OnUpdateCheckResult(wxCommandEvent& event)
{
    updateCheck_->TakeResult(event);
}
