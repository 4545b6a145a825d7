/*
 * Paints a grid of panel pictures under title bars and lets mouse and keyboard mark one tile and
 * open it through the owner. The tiles are added between BeginFill and EndFill, which freeze and
 * thaw the window. OnPaint works out each cell with GetTileRect, the same geometry that TileAt
 * uses for clicks, and has DrawPicture fill a tile's bitmap when its size no longer fits. The
 * value marked_ is shared by painting, keys and mouse, and is either -1 or a valid tile index.
 */
#include "dlgOther/TiledPanel.h"

#include "Panel/Platte.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/weakref.h>

namespace {

// Draws the panel at a size of its own and gives the panel's view mapping
// back as it was: the canvas that shows the same panel keeps its view.
class BorrowedView {
public:
    // Records the view before anything changes it, so it must be constructed ahead of the first
    // SetViewSize on the panel.
    explicit BorrowedView(Halvorn::PWCore::Platte& panel)
        : panel_(panel), size_(panel.GetWindowSize()), offsetX_(panel.GetViewOffsetX()),
          offsetY_(panel.GetViewOffsetY()), scale_(panel.GetViewScale()), fixed_(panel.IsScaleFixed())
    {
    }
    ~BorrowedView()
    {
        // Offsets and scale are put back only for a view with a fixed scale; any other view is set
        // again from its window size.
        if (fixed_)
            panel_.SetViewScale(size_, offsetX_, offsetY_, scale_);
        else
            panel_.SetViewSize(size_, Halvorn::Point<long, 3u>());
    }
    // A copy would put the view back a second time, possibly over a newer one.
    BorrowedView(const BorrowedView&) = delete;
    BorrowedView& operator=(const BorrowedView&) = delete;

private:
    Halvorn::PWCore::Platte& panel_;
    Halvorn::Point<long, 3u> size_;
    std::int32_t offsetX_;
    std::int32_t offsetY_;
    double scale_;
    bool fixed_;
};

} // namespace

// Columns and rows are raised to at least 1 because GetTileRect divides by both. wxWANTS_CHARS
// lets Enter reach OnKeyDown instead of being used for dialog navigation.
hvnTiledPanel::hvnTiledPanel(wxWindow* parent, TiledPanelOwner* owner, int columns, int rows, wxWindowID id,
                             const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style | wxWANTS_CHARS, name), owner_(owner), columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1))
{
    // wxAutoBufferedPaintDC needs this style; the background is not erased beforehand, so OnPaint
    // clears the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &hvnTiledPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &hvnTiledPanel::OnSize, this);
    Bind(wxEVT_KEY_DOWN, &hvnTiledPanel::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &hvnTiledPanel::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &hvnTiledPanel::OnLeftDClick, this);
    Bind(wxEVT_CLOSE_WINDOW, &hvnTiledPanel::OnClose, this);
    // The marked tile's title bar shows whether the view has the focus.
    for (const auto type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
        Bind(type, [this](wxFocusEvent& event) {
            Refresh(false);
            event.Skip();
        });
}

// Pair each call with one EndFill, since wxWidgets counts freezes and EndFill thaws once.
void hvnTiledPanel::BeginFill()
{
    Freeze();
    if (owner_ != nullptr)
        owner_->BeginBusyCursor();
}

void hvnTiledPanel::AddTile(const wxString& title, std::shared_ptr<Halvorn::PWCore::Platte> panel)
{
    // The bitmap starts out invalid, which makes OnPaint draw the picture the first time the tile
    // is shown.
    tiles_.push_back(Tile{title, std::move(panel), wxBitmap()});
}

void hvnTiledPanel::EndFill()
{
    // Without tiles this does nothing and no tile is marked.
    MarkTile(0);
    if (IsFrozen())
        Thaw();
    Refresh(false);
    if (owner_ != nullptr)
        owner_->EndBusyCursor();
}

void hvnTiledPanel::MarkTile(int index)
{
    if (index < 0 || index >= GetTileCount())
        return;
    marked_ = index;
    Refresh(false);
}

void hvnTiledPanel::UnmarkTile(int index)
{
    // The test for index >= 0 keeps a call with -1 from matching the unmarked state and repainting
    // for nothing.
    if (index == marked_ && index >= 0) {
        marked_ = -1;
        Refresh(false);
    }
}

wxRect hvnTiledPanel::GetTileRect(int index) const
{
    if (index < 0 || index >= GetTileCount())
        return wxRect();
    // Whole-number division leaves spare pixels unused at the right and bottom. With 3 columns, 2
    // rows and a client area of 800 x 600, a cell is 266 x 300 and tile 4 starts at (266, 300).
    // Tile 6 would start at y = 600, below the visible area.
    const wxSize client = GetClientSize();
    const int width = client.GetWidth() / columns_;
    const int height = client.GetHeight() / rows_;
    return wxRect((index % columns_) * width, (index / columns_) * height, width, height);
}

int hvnTiledPanel::TileAt(const wxPoint& point) const
{
    for (int i = 0; i < GetTileCount(); ++i) {
        if (GetTileRect(i).Contains(point))
            return i;
    }
    return -1;
}

void hvnTiledPanel::OpenMarkedTile()
{
    if (marked_ < 0 || marked_ >= GetTileCount() || owner_ == nullptr)
        return;
    // The page is selected while the tile is still at hand; after ApplyViewMode, which may close
    // this view, no member is used.
    owner_->SelectPanelPage(tiles_[static_cast<std::size_t>(marked_)].panel.get());
    owner_->ApplyViewMode();
}

void hvnTiledPanel::DrawPicture(Tile& tile, const wxSize& size) const
{
    tile.picture = wxBitmap(size);
    // The bitmap stays selected into this DC until the function returns, so OnPaint can draw it
    // only afterwards.
    wxMemoryDC memory(tile.picture);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    if (!tile.panel)
        return;
    // Destroyed after the smooth DC below, so the panel's own view comes back once drawing has
    // ended.
    const BorrowedView borrowed(*tile.panel);
    tile.panel->SetViewSize({size.GetWidth(), size.GetHeight()}, {0, 0});
    wxGCDC smooth(memory);
    tile.panel->DrawOnDC(smooth, false, 0, true, nullptr);
}

void hvnTiledPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)));
    dc.Clear();
    dc.SetFont(GetFont());
    const int titleHeight = dc.GetCharHeight() + 4;
    for (int i = 0; i < GetTileCount(); ++i) {
        Tile& tile = tiles_[static_cast<std::size_t>(i)];
        const wxRect cell = GetTileRect(i).Deflate(2);
        // Keeps the picture size below at 1 x 1 or more: with a title height of 20, the lowest
        // accepted cell is 23 high and its picture 1 high.
        if (cell.GetWidth() <= 2 || cell.GetHeight() <= titleHeight + 2)
            continue;
        const bool marked = i == marked_;
        const wxColour bar = marked ? (HasFocus() ? *wxBLUE : wxColour(192, 192, 192)) : *wxWHITE;
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(bar));
        dc.DrawRectangle(cell.GetX(), cell.GetY(), cell.GetWidth(), titleHeight);
        dc.SetTextForeground(marked && HasFocus() ? *wxWHITE : *wxBLACK);
        dc.DrawText(tile.title, cell.GetX() + 3, cell.GetY() + 2);

        const wxSize pictureSize(cell.GetWidth() - 2, cell.GetHeight() - titleHeight - 2);
        // The picture is kept until the cell's size changes, so repaints for a new mark or focus
        // only copy the bitmap.
        if (!tile.picture.IsOk() || tile.picture.GetSize() != pictureSize)
            DrawPicture(tile, pictureSize);
        dc.DrawBitmap(tile.picture, cell.GetX() + 1, cell.GetY() + titleHeight + 1);
        // Without a transparent brush the frame's rectangle would fill over the title and picture.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(marked ? wxPen(*wxBLACK, 1, wxPENSTYLE_DOT) : *wxWHITE_PEN);
        dc.DrawRectangle(cell);
    }
}

void hvnTiledPanel::OnSize(wxSizeEvent& event)
{
    // Every cell depends on the client size, so the whole window is repainted and not just the
    // newly exposed strip.
    Refresh(false);
    event.Skip();
}

void hvnTiledPanel::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        OpenMarkedTile();
        return;
    case WXK_ESCAPE:
    case WXK_NUMPAD_DIVIDE:
        // Leaves the tiled view without selecting another page, whatever tile is marked.
        if (owner_ != nullptr)
            owner_->ApplyViewMode();
        return;
    default:
        event.Skip();
    }
}

void hvnTiledPanel::OnLeftDown(wxMouseEvent& event)
{
    const int tile = TileAt(event.GetPosition());
    if (tile >= 0)
        MarkTile(tile);
    // The event is not skipped, so the default focus change on a click is replaced by this call. A
    // click beside the tiles keeps the mark but still takes the focus.
    SetFocus();
}

void hvnTiledPanel::OnLeftDClick(wxMouseEvent& event)
{
    const int tile = TileAt(event.GetPosition());
    if (tile < 0)
        return;
    MarkTile(tile);
    OpenMarkedTile();
}

void hvnTiledPanel::OnClose(wxCloseEvent&)
{
    // A close may come from a handler of this window: it goes once the
    // running event is done, and with its parent should that go first.
    Hide();
    if (wxWindow* parent = GetParent()) {
        wxWeakRef<hvnTiledPanel> self(this);
        // If two closes are queued, the first destroys the window and the second finds the weak
        // reference null.
        parent->CallAfter([self] {
            if (self)
                self->Destroy();
        });
    }
}
