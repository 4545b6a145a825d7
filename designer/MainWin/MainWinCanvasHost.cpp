// The main window as the host of its canvases: what a canvas asks of it
// beyond the commands it has anyway; and the open documents, the notebook's
// pages, which the parts share.
#include "MainWin/MainWin.h"

#include "DxfImport/DxfImportController.h"
#include "MainWin/DocumentNotebook.h"
#include "MainWin/DocumentPages.h"
#include "MainWin/FileDialogFolders.h"
#include "MainWin/SidePanes.h"
#include "MainWin/StatusBar.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "Canvas/ToolCursors.h"

#include <wx/stattext.h>

// Answers what canvases and other parts ask of the window, mostly by forwarding to the part that
// holds the state. The shown, selected and active canvas come from documents_, the open ones from
// pages_, the property pane's from sidePanes_. No canvas pointer is cached here, so a getter and
// its setter must keep going to the same part.
void MainFrame::BecomeTheMainFrame()
{
    hostsCanvases_ = true;
}

void MainFrame::ShowStatusText(const wxString& text, int field)
{
    wxStatusBar* bar = GetStatusBar();
    // Fields count from zero: with three fields, 2 is the last one written and text for 3 is
    // silently dropped.
    if (bar != nullptr && bar->GetFieldsCount() > field)
        bar->SetStatusText(text, field);
}

void MainFrame::ShowStatusHint(const wxString& text, const wxColour& colour)
{
    // Hints that come before the bar and its label exist are dropped.
    if (statusBar_ == nullptr || statusBar_->GetHintLabel() == nullptr)
        return;
    statusBar_->ShowHint(text, colour);
}

wxMenu* MainFrame::GetElementContextMenu() const
{
    return menus_->ElementContextMenu();
}

void MainFrame::ImportFreeContour(const Halvorn::Point<long, 3u>& point)
{
    DxfImportController import(Dialogs(), this, {DxfImportController::FreeContourIntoPanel, nullptr}, point);
    import.Run();
}

wxString& MainFrame::DxfImportFolder()
{
    // Handed out by reference, so assigning to the result changes slot 2 itself.
    return folders_->BySlot()[2];
}

hvnCanvasPlatte* MainFrame::SelectedDocument() const
{
    // This is the canvas shown, not the one GetSelectedCanvas returns.
    return GetShownCanvas();
}

hvnCanvasPlatte* MainFrame::GetShownCanvas() const
{
    return documents_->ShownCanvas();
}

void MainFrame::ClosePage(wxWindow* page)
{
    documents_->ClosePage(page);
}

hvnCanvasPlatte* MainFrame::GetSelectedCanvas() const
{
    return documents_->SelectedCanvas();
}

void MainFrame::SetSelectedCanvas(hvnCanvasPlatte* canvas)
{
    documents_->SetSelectedCanvas(canvas);
}

hvnCanvasPlatte* MainFrame::ActiveCanvas() const
{
    return documents_->ActiveCanvas();
}

void MainFrame::SetActiveCanvas(hvnCanvasPlatte* canvas)
{
    documents_->SetActiveCanvas(canvas);
}

OpenCanvasList& MainFrame::OpenCanvases()
{
    return pages_->Canvases();
}

hvnCanvasPlatte* MainFrame::PropertyPaneCanvas() const
{
    return sidePanes_->PropertyCanvas();
}

void MainFrame::SetPropertyPaneCanvas(hvnCanvasPlatte* canvas)
{
    sidePanes_->SetPropertyCanvas(canvas);
}

wxAuiNotebook* MainFrame::GetNotebook() const
{
    return documents_->Notebook();
}
