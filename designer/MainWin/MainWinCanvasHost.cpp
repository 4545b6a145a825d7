// The main window as the host of its canvases: what a canvas asks of it
// beyond the commands it has anyway; and the open documents, the notebook's
// pages, which the parts share.
#include "MainWin/MainWin.h"

#include "DxfImport/DxfImportController.h"
#include "MainWin/FileDialogFolders.h"
#include "MainWin/NotebookEvtHandler.h"
#include "MainWin/StatusBar.h"

#include "Canvas/CanvasPlatte.h"

#include <wx/aui/auibook.h>

#include <wx/stattext.h>

void MainFrame::BecomeTheMainFrame()
{
    TheMainFrame = this;
    InstallCanvasHost(this);
}

void MainFrame::ShowStatusText(const wxString& text, int field)
{
    wxStatusBar* bar = GetStatusBar();
    if (bar != nullptr && bar->GetFieldsCount() > field)
        bar->SetStatusText(text, field);
}

void MainFrame::ShowStatusHint(const wxString& text, const wxColour& colour)
{
    if (TheStatusBar == nullptr || TheStatusBar->GetHintLabel() == nullptr)
        return;
    TheStatusBar->ShowHint(text, colour);
}

wxMenu* MainFrame::GetElementContextMenu() const
{
    return ElementContextMenu;
}

void MainFrame::ImportFreeContour(const Halvorn::Point<long, 3u>& point)
{
    DxfImportController import(this, {DxfImportController::FreeContourIntoPanel, nullptr}, point);
    import.Run();
}

wxString& MainFrame::DxfImportFolder()
{
    return folders_->BySlot()[2];
}

hvnCanvasPlatte* MainFrame::SelectedDocument() const
{
    return GetShownCanvas();
}

hvnCanvasPlatte* MainFrame::GetShownCanvas() const
{
    const int selected = notebook_ != nullptr ? notebook_->GetSelection() : wxNOT_FOUND;
    return selected == wxNOT_FOUND
               ? nullptr
               : dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(static_cast<std::size_t>(selected)));
}

void MainFrame::ClosePage(wxWindow* page)
{
    const int index = notebook_->GetPageIndex(page);
    if (index == wxNOT_FOUND)
        return;
    CurrentCanvas = nullptr;
    if (selectedCanvas_ == page)
        selectedCanvas_ = nullptr;
    notebook_->DeletePage(static_cast<std::size_t>(index));
    wxAuiNotebookEvent closed(wxEVT_AUINOTEBOOK_PAGE_CLOSED, 0);
    notebookHandler_->OnPageClosed(closed);
}
