// The main window's handlers whose work comes with the next commands
// (opening, editing and view commands, panes, the error list, conversions,
// scripts, launchers, the web shop, recent files, help): each is in the
// event table already and passes the event on where the finished handler
// always does.
#include "MainWin.h"

#include "Other/GlobalSettings.h"

#include <wx/aui/auibar.h>
#include <wx/listctrl.h>

void MainFrame::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
}

void MainFrame::OnMenuClose(wxMenuEvent& event)
{
    event.Skip();
}

void MainFrame::OnPrint(wxCommandEvent&)
{
}

void MainFrame::OnPanelProperties(wxCommandEvent&)
{
}

void MainFrame::OnQuickOpen(wxCommandEvent&)
{
}

void MainFrame::OnCut(wxCommandEvent&)
{
}

void MainFrame::OnCopy(wxCommandEvent&)
{
}

void MainFrame::OnPaste(wxCommandEvent&)
{
}

void MainFrame::OnFileCollection(wxCommandEvent&)
{
}

void MainFrame::OnSpecialProcessings(wxCommandEvent&)
{
}

void MainFrame::OnOptions(wxCommandEvent&)
{
}

void MainFrame::OnScripting(wxCommandEvent&)
{
}

void MainFrame::OnCombineWithOutline(wxCommandEvent& event)
{
    event.Skip();
}

void MainFrame::OnCombineToNewElement(wxCommandEvent& event)
{
    event.Skip();
}

void MainFrame::OnEditSelection(wxCommandEvent&)
{
}

void MainFrame::OnCutoutToPocket(wxCommandEvent&)
{
}

void MainFrame::OnPocketToCutout(wxCommandEvent&)
{
}

void MainFrame::OnZoomOverview(wxCommandEvent&)
{
}

void MainFrame::OnShowReferencePoints(wxCommandEvent&)
{
}

void MainFrame::OnOutlineMode(wxCommandEvent&)
{
}

void MainFrame::OnShowHelpElements(wxCommandEvent&)
{
}

void MainFrame::OnShowOnlyHelpElements(wxCommandEvent&)
{
}

void MainFrame::OnEngravingCheck(wxCommandEvent&)
{
}

void MainFrame::OnClearDxfPreviewCache(wxCommandEvent&)
{
}

void MainFrame::OnRefreshWarnings(wxCommandEvent& event)
{
    event.Skip();
}

void MainFrame::OnTogglePropertyPane(wxCommandEvent&)
{
}

void MainFrame::OnToggleMacroPane(wxCommandEvent& event)
{
    event.Skip();
}

void MainFrame::OnToggleOrderDataPane(wxCommandEvent&)
{
}

void MainFrame::OnView3D(wxCommandEvent&)
{
}

void MainFrame::InsertSystemHoles(wxCommandEvent&)
{
}

void MainFrame::OnInsertSystemHoles(wxCommandEvent&)
{
}

void MainFrame::OnHelp(wxCommandEvent&)
{
}

void MainFrame::OnFaq(wxCommandEvent&)
{
}

void MainFrame::OnAbout(wxCommandEvent&)
{
}

void MainFrame::OnScriptButton(wxCommandEvent&)
{
}

void MainFrame::SetAcceleratorLabels(bool, bool)
{
}

void MainFrame::UpdateSnapAccelerators(bool)
{
}

void MainFrame::SetAcceleratorsWanted(bool wanted)
{
    acceleratorsWanted_ = wanted;
    SetAcceleratorLabels(wanted, true);
}
