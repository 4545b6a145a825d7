// The main window's tiled view: every open document as a tile in the centre
// of the frame instead of the notebook, and the busy cursor while the tiles
// are made.
#pragma once

#include <wx/cursor.h>

class MainFrame;
class hvnTiledPanel;

class TiledView {
public:
    // The view in the frame's centre, over its notebook.
    explicit TiledView(MainFrame& frame) : frame_(frame) {}

    // Shows every open document as a tile, newest first, with the tile of
    // the notebook's selected page marked; nothing without documents or
    // when it is shown.
    void Show();
    // Back to the notebook, which takes the focus; nothing while the
    // notebook is shown.
    void Leave();
    bool IsShown() const { return shown_; }
    // The tiles while they are shown, otherwise null.
    hvnTiledPanel* Panel() const { return panel_; }
    // The hourglass on the frame, and the cursor it had back.
    void BeginBusyCursor();
    void EndBusyCursor();

private:
    MainFrame& frame_;
    bool shown_ = false;
    hvnTiledPanel* panel_ = nullptr;
    wxCursor rememberedCursor_;
};
