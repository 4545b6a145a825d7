// The window events of the main window.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"

#include <wx/aui/auibook.h>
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
    UpdatePageTitle(CurrentCanvas);
    SetFrameTitle(CurrentCanvas != nullptr ? CurrentCanvas->GetDisplayName() : wxString());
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
