/*
 * Shows documents as tiles in a grid of fixed columns and moves one active tile among them by
 * keyboard. A fill runs as BeginFill, AddTile for each document, then EndFill, which also works
 * out the length of the last row that the movements need. A movement key passes one of the index
 * functions to Move, which unmarks the active tile and marks the one at the computed index. No
 * active index is stored: it is looked up from the tiles themselves. Opening a tile and leaving
 * the view are handed to the owner.
 */
#include "dlgOther/Panes/TiledPanel.h"

#include "dlgOther/Panes/TitledWindow.h"

#include "Panel/Platte.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/weakref.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnTiledPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnTiledPanel, wxPanel)
    EVT_KEY_DOWN(hvnTiledPanel::OnKeyDown)
    EVT_SET_FOCUS(hvnTiledPanel::OnSetFocus)
    EVT_KILL_FOCUS(hvnTiledPanel::OnKillFocus)
    EVT_CLOSE(hvnTiledPanel::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The length of row y.
int RowLength(int y, int columns, int rows, int last)
{
    // The tiles fill the rows in order, so only the last one can be shorter.
    return y == rows - 1 ? last : columns;
}

// The index functions share one signature so that Move can take each of them; parameters a
// function does not need stay unnamed. Without an active tile, i is -1 and the first tile is
// chosen.
int NextIndex(int i, int n, int, int, int)
{
    return i < 0 ? 0 : (i + 1) % n;
}

int PreviousIndex(int i, int n, int, int, int)
{
    return i > 0 ? i - 1 : n - 1;
}

int RightIndex(int i, int, int columns, int rows, int last)
{
    const int y = i / columns;
    const int x = i % columns;
    // The movement stays in its row: with 8 tiles in 3 columns and 3 rows the last row holds 2, so
    // right of 7 comes 6, and right of 5 comes 3.
    return x + 1 >= RowLength(y, columns, rows, last) ? y * columns : y * columns + x + 1;
}

int LeftIndex(int i, int, int columns, int rows, int last)
{
    const int y = i / columns;
    const int x = i % columns;
    // From the first column it wraps to the end of the same row: with those 8 tiles, 6 goes to 7
    // and 3 goes to 5.
    return x > 0 ? y * columns + x - 1 : y * columns + RowLength(y, columns, rows, last) - 1;
}

int DownIndex(int i, int n, int columns, int, int)
{
    const int y = i / columns;
    const int x = i % columns;
    const int j = (y + 1) * columns + x;
    // Below the last tile of a column it goes on at the top: with 8 tiles in 3 columns, 5 would
    // give 8, which does not exist, so 2 is taken.
    return j >= n ? x : j;
}

int UpIndex(int i, int, int columns, int rows, int last)
{
    const int y = i / columns;
    const int x = i % columns;
    const int j = (y - 1) * columns + x;
    if (j >= 0)
        return j;
    // From the top row it wraps to the lowest tile of the column, which is one row higher where
    // the last row is too short: with 8 tiles in 3 columns, 1 goes to 7 but 2 goes to 5.
    return x < last ? (rows - 1) * columns + x : (rows - 2) * columns + x;
}

} // namespace

hvnTiledPanel::hvnTiledPanel(wxWindow* parent, TiledPanelOwner* owner, int columns, int rows, wxWindowID id,
                             const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, owner, columns, rows, id, pos, size, style, name);
}

bool hvnTiledPanel::Create(wxWindow* parent, TiledPanelOwner* owner, int columns, int rows, wxWindowID id,
                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    owner_ = owner;
    // The index functions divide by the column count, so it must not be zero.
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    // With wxWANTS_CHARS the keys for Tab, Enter and the arrows reach OnKeyDown instead of being
    // used up by dialog navigation.
    if (!wxPanel::Create(parent, id, pos, size, style | wxWANTS_CHARS, name))
        return false;
    grid_ = new wxGridSizer(rows_, columns_, 0, 0);
    SetSizer(grid_);
    grid_->SetSizeHints(this);
    return true;
}

void hvnTiledPanel::BeginFill()
{
    // EndFill undoes both the freeze and the busy cursor, so each BeginFill needs its EndFill.
    Freeze();
    if (owner_ != nullptr)
        owner_->BeginBusyCursor();
}

void hvnTiledPanel::AddTile(const wxString& title, std::shared_ptr<Halvorn::PWCore::Platte> panel)
{
    auto* tile = new hvnTitledWindow(title, std::move(panel));
    tile->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "hvnTitledWindow");
    grid_->Add(tile, 1, wxEXPAND, 0);
    tile->Show();
    // The tile is a child window and is destroyed with this panel; the list only refers to it.
    tiles_.push_back(tile);
}

void hvnTiledPanel::EndFill()
{
    if (!tiles_.empty())
        tiles_.front()->ShowActive();
    // The layout is done before the thaw, so the tiles appear at their final places at once.
    Layout();
    if (IsFrozen())
        Thaw();
    // For 8 tiles in 3 rows of 3 columns this is 8 - 6 = 2; a full last row gives 3.
    lastRowCount_ = GetTileCount() - (rows_ - 1) * columns_;
    if (owner_ != nullptr)
        owner_->EndBusyCursor();
}

int hvnTiledPanel::GetActiveIndex() const
{
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i]->IsActive())
            return static_cast<int>(i);
    // GetTile answers this index with null, so marking or unmarking it does nothing.
    return -1;
}

hvnTitledWindow* hvnTiledPanel::GetTile(int index) const
{
    if (index < 0 || index >= GetTileCount())
        return nullptr;
    return tiles_[static_cast<std::size_t>(index)];
}

const wxString& hvnTiledPanel::GetTileTitle(int index) const
{
    // The title is returned by reference, so the empty one must outlive the call.
    static const wxString none;
    const hvnTitledWindow* tile = GetTile(index);
    return tile != nullptr ? tile->GetTitleText() : none;
}

void hvnTiledPanel::MarkTile(int index)
{
    if (hvnTitledWindow* tile = GetTile(index)) {
        tile->Activate(focusState_);
        tile->ShowActive();
    }
}

void hvnTiledPanel::UnmarkTile(int index)
{
    if (hvnTitledWindow* tile = GetTile(index))
        tile->Deactivate();
}

void hvnTiledPanel::Move(int (*next)(int i, int n, int columns, int rows, int last))
{
    if (tiles_.empty())
        return;
    // The index is read before the unmarking, since it is found through the active tile. Marking
    // comes last because the next tile can be the same one, as with a single tile, and must end up
    // active.
    const int i = GetActiveIndex();
    UnmarkTile(i);
    MarkTile(next(i, GetTileCount(), columns_, rows_, lastRowCount_));
}

void hvnTiledPanel::SelectNext()
{
    Move(NextIndex);
}

void hvnTiledPanel::SelectPrevious()
{
    Move(PreviousIndex);
}

void hvnTiledPanel::SelectRight()
{
    Move(RightIndex);
}

void hvnTiledPanel::SelectLeft()
{
    Move(LeftIndex);
}

void hvnTiledPanel::SelectDown()
{
    Move(DownIndex);
}

void hvnTiledPanel::SelectUp()
{
    Move(UpIndex);
}

void hvnTiledPanel::OpenActiveTile()
{
    const hvnTitledWindow* tile = GetTile(GetActiveIndex());
    if (tile == nullptr || owner_ == nullptr)
        return;
    // The page is chosen before the view mode is applied; ReturnToNotebook leaves this step out
    // and so asks for no other page.
    owner_->SelectPanelPage(tile->GetPanel().get());
    owner_->ApplyViewMode();
}

void hvnTiledPanel::ReturnToNotebook()
{
    if (owner_ != nullptr)
        owner_->ApplyViewMode();
}

void hvnTiledPanel::SetFocus()
{
    // A panel hands the focus to a child; the tiled view keeps it.
    wxWindow::SetFocus();
}

void hvnTiledPanel::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        // Only Shift alone steps back; Tab with other modifiers steps forward.
        if (event.GetModifiers() == wxMOD_SHIFT)
            SelectPrevious();
        else
            SelectNext();
        return;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        SelectLeft();
        return;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        SelectRight();
        return;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        SelectUp();
        return;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        SelectDown();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        OpenActiveTile();
        return;
    case WXK_ESCAPE:
    case WXK_NUMPAD_DIVIDE:
        ReturnToNotebook();
        return;
    default:
        // Keys not handled here are passed on, while the handled ones end here.
        event.Skip();
    }
}

void hvnTiledPanel::OnSetFocus(wxFocusEvent& event)
{
    // Kept for MarkTile, which passes it to tiles marked later while the focus stays.
    focusState_ = true;
    if (hvnTitledWindow* tile = GetTile(GetActiveIndex())) {
        tile->Activate(true);
        tile->ShowActive();
    }
    event.Skip();
}

void hvnTiledPanel::OnKillFocus(wxFocusEvent& event)
{
    focusState_ = false;
    if (hvnTitledWindow* tile = GetTile(GetActiveIndex())) {
        tile->Activate(false);
        tile->ShowActive();
    }
    event.Skip();
}

void hvnTiledPanel::OnClose(wxCloseEvent&)
{
    // A close may come from a handler of this window or of a tile: it goes
    // once the running event is done, and with its parent should that go
    // first.
    Hide();
    if (wxWindow* parent = GetParent()) {
        // The weak reference turns null if the panel is deleted before the queued call runs.
        // Without a parent the panel is only hidden.
        wxWeakRef<hvnTiledPanel> self(this);
        parent->CallAfter([self] {
            if (self)
                self->Destroy();
        });
    }
}
