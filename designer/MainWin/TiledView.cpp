/*
 * Swaps the centre of the frame between the notebook and a panel of tiles, one for each open
 * canvas. Show builds a new panel, adds it to the AUI manager as "tiled_panel" and then fills it;
 * Leave takes that pane out again and drops the pointer. The flag and the panel pointer change
 * together, so a second Show or Leave returns at once.
 */
#include "MainWin/TiledView.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "MainWin/MainWin.h"
#include "MainWin/TiledViewGrid.h"

#include "dlgOther/Panes/TiledPanel.h"

#include <wx/aui/auibook.h>
#include <wx/utils.h>

void TiledView::Show()
{
    const std::list<hvnCanvasPlatte*>& canvases = frame_.OpenCanvases().Canvases();
    if (shown_ || canvases.empty())
        return;
    wxAuiManager& aui = frame_.GetAuiManager();
    wxAuiNotebook* notebook = frame_.GetNotebook();
    // The check above rules out an empty list, so the grid has at least one column and one row.
    const TiledViewGridSize grid = TiledViewGrid(static_cast<int>(canvases.size()));
    panel_ = new hvnTiledPanel(&frame_, &frame_, grid.columns, grid.rows, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                               "hvnTiledPanel");
    aui.AddPane(panel_, wxAuiPaneInfo().Name("tiled_panel").CenterPane().PaneBorder(false));
    panel_->SetFocus();
    aui.GetPane("aui_notebook").Hide();
    aui.GetPane("tiled_panel").Show();
    aui.Update();

    // Newest first; the selected page's tile is marked.
    const int selected = notebook->GetSelection();
    const wxWindow* selectedPage =
        selected == wxNOT_FOUND ? nullptr : notebook->GetPage(static_cast<std::size_t>(selected));
    panel_->BeginFill();
    int counter = 0;
    int marked = 0;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it, ++counter) {
        panel_->AddTile((*it)->GetDisplayName(), (*it)->GetPanel());
        // The counter runs from the end of the list: with three canvases and the first one
        // selected, the mark goes to tile 2. Without a selected page it stays at 0.
        if (*it == selectedPage)
            marked = counter;
    }
    panel_->EndFill();
    panel_->UnmarkTile(0);
    panel_->MarkTile(marked);
    shown_ = true;
}

void TiledView::Leave()
{
    if (!shown_)
        return;
    wxAuiManager& aui = frame_.GetAuiManager();
    wxAuiNotebook* notebook = frame_.GetNotebook();
    notebook->SetFocus();
    aui.GetPane("tiled_panel").Hide();
    aui.GetPane("aui_notebook").Show();
    // The pane is looked up by its name above, so it may be detached only after that.
    aui.DetachPane(panel_);
    aui.Update();
    panel_->Hide();
    panel_->Close(false);
    panel_ = nullptr;
    notebook->Show();
    shown_ = false;
}

void TiledView::BeginBusyCursor()
{
    rememberedCursor_ = frame_.GetCursor();
    frame_.SetCursor(*wxHOURGLASS_CURSOR);
}

void TiledView::EndBusyCursor()
{
    frame_.SetCursor(rememberedCursor_);
}
