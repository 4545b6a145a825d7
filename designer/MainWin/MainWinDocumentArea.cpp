// The main window's document area: the notebook or the tiled view of every
// open document, the busy cursor while the tiles are made, moving between
// pages, and the lookups over the open documents.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "MainWin/TiledViewGrid.h"

#include <wx/aui/auibook.h>
#include <wx/utils.h>

void MainFrame::ShowTiledView()
{
    const std::list<hvnCanvasPlatte*>& canvases = OpenCanvases().Canvases();
    if (tiledView_ || canvases.empty())
        return;
    const TiledViewGridSize grid = TiledViewGrid(static_cast<int>(canvases.size()));
    tiledPanel_ = new hvnTiledPanel(this, this, grid.columns, grid.rows, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                    "hvnTiledPanel");
    aui_.AddPane(tiledPanel_, wxAuiPaneInfo().Name("tiled_panel").CenterPane().PaneBorder(false));
    tiledPanel_->SetFocus();
    aui_.GetPane("aui_notebook").Hide();
    aui_.GetPane("tiled_panel").Show();
    aui_.Update();

    // Newest first; the selected page's tile is marked.
    const int selected = notebook_->GetSelection();
    const wxWindow* selectedPage =
        selected == wxNOT_FOUND ? nullptr : notebook_->GetPage(static_cast<std::size_t>(selected));
    tiledPanel_->BeginFill();
    int counter = 0;
    int marked = 0;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it, ++counter) {
        tiledPanel_->AddTile((*it)->GetDisplayName(), (*it)->GetPanel());
        if (*it == selectedPage)
            marked = counter;
    }
    tiledPanel_->EndFill();
    tiledPanel_->UnmarkTile(0);
    tiledPanel_->MarkTile(marked);
    tiledView_ = true;
}

void MainFrame::ApplyViewMode()
{
    if (!tiledView_)
        return;
    notebook_->SetFocus();
    aui_.GetPane("tiled_panel").Hide();
    aui_.GetPane("aui_notebook").Show();
    aui_.DetachPane(tiledPanel_);
    aui_.Update();
    tiledPanel_->Hide();
    tiledPanel_->Close(false);
    tiledPanel_ = nullptr;
    notebook_->Show();
    tiledView_ = false;
}

void MainFrame::BeginBusyCursor()
{
    rememberedCursor_ = GetCursor();
    SetCursor(*wxHOURGLASS_CURSOR);
}

void MainFrame::EndBusyCursor()
{
    SetCursor(rememberedCursor_);
}

void MainFrame::SelectPanelPage(const Halvorn::PWCore::Platte* panel)
{
    hvnCanvasPlatte* found = nullptr;
    for (hvnCanvasPlatte* canvas : OpenCanvases().Canvases()) {
        if (canvas->GetPanel().get() == panel)
            found = canvas;
    }
    if (found == nullptr)
        return;
    const int index = notebook_->GetPageIndex(found);
    if (index != wxNOT_FOUND)
        notebook_->SetSelection(static_cast<std::size_t>(index));
}

void MainFrame::SelectNextPage()
{
    const int count = static_cast<int>(notebook_->GetPageCount());
    if (count == 0)
        return;
    const int selected = notebook_->GetSelection();
    const int next = selected == wxNOT_FOUND || selected + 1 >= count ? 0 : selected + 1;
    notebook_->SetSelection(static_cast<std::size_t>(next));
}

void MainFrame::SelectPreviousPage()
{
    const int count = static_cast<int>(notebook_->GetPageCount());
    if (count == 0)
        return;
    const int previous = notebook_->GetSelection() - 1;
    notebook_->SetSelection(static_cast<std::size_t>(previous < 0 ? count - 1 : previous));
}

int MainFrame::FindFreeRevision(int orderNumber, int position, int revision) const
{
    const std::list<hvnCanvasPlatte*>& canvases = OpenCanvases().Canvases();
    for (bool taken = true; taken;) {
        taken = false;
        for (const hvnCanvasPlatte* canvas : canvases) {
            if (canvas->GetOrderNumber() == orderNumber && canvas->GetOrderLine() == position &&
                canvas->GetOrderRevision() == revision) {
                --revision;
                taken = true;
                break;
            }
        }
    }
    return revision;
}
