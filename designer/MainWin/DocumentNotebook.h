// The main window's document notebook "aui_notebook" in the centre of the
// frame: the open documents, one page each, which the other parts share;
// with the handler of its page notifications and the canvas of its selected
// page.
#pragma once

#include <cstddef>
#include <vector>

class MainFrame;
class NotebookEvtHandler;
class hvnCanvasPlatte;
class wxAuiManager;
class wxAuiNotebook;
class wxWindow;

class DocumentNotebook {
public:
    // Makes the notebook on the frame as the manager's centre pane, with the
    // handler of its page notifications pushed onto it.
    void Create(MainFrame& frame, wxAuiManager& aui);
    // Takes the handler off the notebook and deletes it; nothing before
    // Create or once it is done.
    void RemoveHandler();

    // The notebook; null before Create.
    wxAuiNotebook* Notebook() const { return notebook_; }
    // The canvas of the page the notebook shows; null without one and before
    // Create.
    hvnCanvasPlatte* ShownCanvas() const;
    // The canvases of the pages in the notebook's order.
    std::vector<hvnCanvasPlatte*> Canvases() const;
    // The number of pages.
    std::size_t PageCount() const;
    // Closes the page without asking (it is no more the active or the
    // selected canvas), then the closed-page handling follows; nothing for
    // a window that is no page.
    void ClosePage(wxWindow* page);

    // The canvas of the notebook's selected page, or null.
    hvnCanvasPlatte* SelectedCanvas() const { return selectedCanvas_; }
    void SetSelectedCanvas(hvnCanvasPlatte* canvas) { selectedCanvas_ = canvas; }

    // The canvas the frame's commands act on (see MainFrame::ActiveCanvas),
    // or null; and its setting.
    hvnCanvasPlatte* ActiveCanvas() const { return activeCanvas_; }
    void SetActiveCanvas(hvnCanvasPlatte* canvas) { activeCanvas_ = canvas; }

private:
    wxAuiNotebook* notebook_ = nullptr;
    NotebookEvtHandler* handler_ = nullptr;
    hvnCanvasPlatte* selectedCanvas_ = nullptr;
    hvnCanvasPlatte* activeCanvas_ = nullptr;
};
