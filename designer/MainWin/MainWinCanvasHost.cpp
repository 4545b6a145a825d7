// The main window as the host of its canvases: what a canvas asks of it
// beyond the commands it has anyway.
#include "MainWin/MainWin.h"

#include "DxfImport/DxfImportController.h"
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
    return RememberedFolders()[2];
}

hvnCanvasPlatte* MainFrame::SelectedDocument() const
{
    if (GetNotebook() == nullptr)
        return nullptr;
    const int page = GetNotebook()->GetSelection();
    if (page == wxNOT_FOUND)
        return nullptr;
    return dynamic_cast<hvnCanvasPlatte*>(GetNotebook()->GetPage(static_cast<std::size_t>(page)));
}
