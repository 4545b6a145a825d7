/*
 * Ties the notebook to its event handler and keeps the selected and the active canvas, which other
 * code sets. Create must come first: ClosePage uses notebook and handler without a test, while the
 * queries answer null, empty or zero before it. RemoveHandler has to run before the notebook is
 * destroyed, and ClosePage must not be used on a page afterwards.
 */
#include "MainWin/DocumentNotebook.h"

#include "MainWin/MainWin.h"
#include "MainWin/NotebookEvtHandler.h"

#include "Canvas/CanvasPlatte.h"
#include "dlgOther/Common/CommandIds.h"

#include <wx/aui/aui.h>
#include <wx/aui/auibook.h>

void DocumentNotebook::Create(MainFrame& frame, wxAuiManager& aui)
{
    notebook_ = new wxAuiNotebook(&frame, WinId::DocumentNotebook);
    aui.AddPane(notebook_, wxAuiPaneInfo().Name("aui_notebook").CenterPane().PaneBorder(false));
    handler_ = new NotebookEvtHandler(&frame, notebook_);
    notebook_->PushEventHandler(handler_);
    notebook_->Show();
}

void DocumentNotebook::RemoveHandler()
{
    if (notebook_ == nullptr || handler_ == nullptr)
        return;
    // Taken off the handler chain first, then deleted; the null pointer makes a second call return
    // at once.
    notebook_->RemoveEventHandler(handler_);
    delete handler_;
    handler_ = nullptr;
}

hvnCanvasPlatte* DocumentNotebook::ShownCanvas() const
{
    const int selected = notebook_ != nullptr ? notebook_->GetSelection() : wxNOT_FOUND;
    return selected == wxNOT_FOUND
               ? nullptr
               : dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(static_cast<std::size_t>(selected)));
}

std::vector<hvnCanvasPlatte*> DocumentNotebook::Canvases() const
{
    std::vector<hvnCanvasPlatte*> canvases;
    for (std::size_t index = 0; index < PageCount(); ++index)
        if (auto* canvas = dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(index)))
            canvases.push_back(canvas);
    return canvases;
}

std::size_t DocumentNotebook::PageCount() const
{
    return notebook_ != nullptr ? notebook_->GetPageCount() : 0;
}

void DocumentNotebook::ClosePage(wxWindow* page)
{
    const int index = notebook_->GetPageIndex(page);
    if (index == wxNOT_FOUND)
        return;
    // Cleared before the page goes, since DeletePage can send a page change whose handling must
    // not meet the destroyed canvas; the active one is dropped whichever page closes.
    activeCanvas_ = nullptr;
    if (selectedCanvas_ == page)
        selectedCanvas_ = nullptr;
    notebook_->DeletePage(static_cast<std::size_t>(index));
    wxAuiNotebookEvent closed(wxEVT_AUINOTEBOOK_PAGE_CLOSED, 0);
    handler_->OnPageClosed(closed);
}
