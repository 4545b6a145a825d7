// The tiled view of the open documents: a grid of tiles (hvnTitledWindow),
// one per document, each with the document's name over a picture of its
// panel, in place of the notebook of pages. The user moves the active tile
// with the mouse or the keys, opens its document with Enter, Space or a
// double click and goes back with Escape. The window that creates it (the
// main window) is its owner: it shows the busy cursor while the tiles are
// made, opens a tile's document and leaves the tiled view, which closes
// the panel; the panel then hides and is destroyed once the running event
// is done.
#pragma once

#include <memory>
#include <vector>

#include <wx/panel.h>

class hvnTitledWindow;
class wxGridSizer;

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
    hvnTiledPanel() = default;
    // A grid of the columns and rows (each at least 1) as a child of the
    // parent; the owner is not owned and must outlive the panel.
    hvnTiledPanel(wxWindow* parent, TiledPanelOwner* owner, int columns, int rows, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxString& name = "hvnTiledPanel");
    // Creates the window and its grid sizer without gaps.
    bool Create(wxWindow* parent, TiledPanelOwner* owner, int columns, int rows, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "hvnTiledPanel");

    // Freezes the window and starts the owner's busy cursor.
    void BeginFill();
    // Appends a tile with the title over a picture of the panel; the tile
    // keeps the panel alive. Tiles fill the grid row by row.
    void AddTile(const wxString& title, std::shared_ptr<Halvorn::PWCore::Platte> panel);
    // Shows the first tile as active, lays the grid out, thaws the window
    // and ends the owner's busy cursor; nothing more without tiles.
    void EndFill();
    // Makes the tile active with the view's focus look; other tiles keep
    // their state. Nothing for an index outside the tiles.
    void MarkTile(int index);
    // Makes the tile inactive; nothing for an index outside (also -1).
    void UnmarkTile(int index);

    int GetColumns() const { return columns_; }
    int GetRows() const { return rows_; }
    int GetTileCount() const { return static_cast<int>(tiles_.size()); }
    // Tiles in the last row: count - (rows - 1) x columns.
    int GetLastRowCount() const { return lastRowCount_; }
    // The index of the first active tile; -1 when none is.
    int GetActiveIndex() const;
    // The tile; null for an index outside the tiles.
    hvnTitledWindow* GetTile(int index) const;
    const wxString& GetTileTitle(int index) const;
    bool HasFocusState() const { return focusState_; }

    // Moves the active state (Tab, Shift+Tab and the arrows): wrapping
    // within rows and columns and past the empty cells of a short last row.
    void SelectNext();
    void SelectPrevious();
    void SelectRight();
    void SelectLeft();
    void SelectDown();
    void SelectUp();

    // Opens the active tile's document: its page becomes the selected page
    // and the owner leaves the tiled view. Nothing when no tile is active.
    void OpenActiveTile();
    // Leaves the tiled view without changing the selected page.
    void ReturnToNotebook();

    // The focus stays on the panel itself, never on a tile.
    void SetFocus() override;
    bool AcceptsFocus() const override { return true; }

private:
    void Move(int (*next)(int i, int n, int columns, int rows, int last));
    void OnKeyDown(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnClose(wxCloseEvent& event);

    TiledPanelOwner* owner_ = nullptr;
    int columns_ = 1;
    int rows_ = 1;
    int lastRowCount_ = 0;
    bool focusState_ = false;
    std::vector<hvnTitledWindow*> tiles_;
    wxGridSizer* grid_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnTiledPanel);
    wxDECLARE_EVENT_TABLE();
};
