// The tiled view of the open documents: a grid of tiles, one per document,
// each with the document's name over a picture of its panel, in place of
// the notebook of pages. The window that creates it (the main window) is
// its owner: it shows the busy cursor while the tiles are made, opens a
// tile's document and leaves the tiled view.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>

namespace Halvorn::PWCore {
class Platte;
}

// What the tiled view asks of the window that shows it.
class TiledPanelOwner {
public:
    // The hourglass while the tiles are made; then the cursor of before.
    virtual void BeginBusyCursor() = 0;
    virtual void EndBusyCursor() = 0;
    // Makes the page of the panel's document the selected page; nothing
    // when no page shows the panel.
    virtual void SelectPanelPage(const Halvorn::PWCore::Platte* panel) = 0;
    // Leaves the tiled view for the notebook.
    virtual void ApplyViewMode() = 0;

protected:
    TiledPanelOwner() = default;
    ~TiledPanelOwner() = default;
};

class hvnTiledPanel : public wxPanel {
public:
    // A grid of the columns and rows (each at least 1) as a child of the
    // parent; the owner is not owned and must outlive the panel.
    hvnTiledPanel(wxWindow* parent, TiledPanelOwner* owner, int columns, int rows, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxString& name = "hvnTiledPanel");

    // Freezes the window and starts the owner's busy cursor.
    void BeginFill();
    // Appends a tile with the title over a picture of the panel; the tile
    // keeps the panel alive. Tiles fill the grid row by row.
    void AddTile(const wxString& title, std::shared_ptr<Halvorn::PWCore::Platte> panel);
    // Marks the first tile, thaws and repaints the window and ends the
    // owner's busy cursor.
    void EndFill();
    // Marks the tile (the one the user opens with Enter); nothing for an
    // index outside the tiles. At most one tile is marked.
    void MarkTile(int index);
    // Takes the mark off the tile when it has it.
    void UnmarkTile(int index);

    int GetColumns() const { return columns_; }
    int GetRows() const { return rows_; }
    int GetTileCount() const { return static_cast<int>(tiles_.size()); }
    // The marked tile's index; -1 when none is marked.
    int GetMarkedTile() const { return marked_; }
    const wxString& GetTileTitle(int index) const { return tiles_.at(static_cast<std::size_t>(index)).title; }
    // The tile's cell in client coordinates; empty for an index outside.
    wxRect GetTileRect(int index) const;

    // Opens the marked tile's document: its page becomes the selected page
    // and the owner leaves the tiled view. Nothing when no tile is marked.
    void OpenMarkedTile();

private:
    struct Tile {
        wxString title;
        std::shared_ptr<Halvorn::PWCore::Platte> panel;
        wxBitmap picture; // the panel drawn at the picture's size
    };

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);
    int TileAt(const wxPoint& point) const;
    void DrawPicture(Tile& tile, const wxSize& size) const;

    TiledPanelOwner* owner_;
    int columns_;
    int rows_;
    int marked_ = -1;
    std::vector<Tile> tiles_;
};
