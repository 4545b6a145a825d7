// The main window's commands that act on the current canvas by forwarding
// to one of its operations, and the window events of the main window.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"

#include <wx/aui/auibook.h>
#include <wx/menu.h>

void MainFrame::OnCloseDocument(wxCommandEvent&)
{
    // The canvas asks to save and then lets its page go.
    if (CurrentCanvas != nullptr)
        CurrentCanvas->Close(false);
}

void MainFrame::OnExit(wxCommandEvent&)
{
    Close(false);
}

void MainFrame::OnSave(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->Save(false);
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
    if (CurrentCanvas == nullptr)
        return;
    hvnCanvasPlatte* canvas = CurrentCanvas;
    canvas->SaveAs();
    canvas->UpdateOrderDataPane();
}

void MainFrame::OnExport(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->Export();
}

void MainFrame::OnExportXml(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->ExportXml();
}

void MainFrame::OnCalculatePrice(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->ShowPriceWindow();
}

void MainFrame::OnRepeat(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->RepeatLastAction();
}

void MainFrame::OnResizePanel(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->ResizeBorder();
}

void MainFrame::OnSelectByType(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->SelectByTypeDialog();
}

void MainFrame::OnMoveSelection(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->MoveSelectionDialog();
}

void MainFrame::OnResizeSelection(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->ResizeSelectionDialog();
}

void MainFrame::OnRotateSelection(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->RotateSelectionDialog();
}

void MainFrame::OnMirrorSelection(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->MirrorSelectionDialog();
}

void MainFrame::OnAlignDistribute(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->AlignDistributeDialog();
}

void MainFrame::OnAlignSelectionToGrid(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->AlignSelectionToGrid();
}

void MainFrame::OnGroup(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->GroupSelection();
}

void MainFrame::OnUngroup(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->UngroupSelection();
}

void MainFrame::OnUngroupAll(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->UngroupAll();
}

void MainFrame::OnCreateMacroElement(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->CreateMacroElementDialog();
}

void MainFrame::OnDelete(wxCommandEvent&)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->DeleteSelection();
}

void MainFrame::OnZoomNaturalSize(wxCommandEvent& event)
{
    if (CurrentCanvas != nullptr)
        CurrentCanvas->ZoomToNaturalSize();
    event.Skip();
}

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
