// The side bar's selection, which fills the preview and names the selected
// macro, and the drag of a macro element onto the canvas of the current
// document: no drag data and no drop target, only the canvas's placement
// calls, fed with the pointer's position in the canvas's client area.
#include "Macro/MacroSideBar.h"

#include "Macro/MacroPlacementCanvas.h"
#include "Macro/MacroPreviewPanel.h"
#include "Macro/SelectedMacro.h"
#include "dlgOther/Common/MacroTreeItems.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroItemData.h"
#include "Panel/Platte.h"

#include <wx/cursor.h>
#include <wx/utils.h>

namespace {

} // namespace

void hvnSdbMacros::OnSbmTreCategoriesSelChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    hvnMacroItemData* data = MacroItemDataOf(*tree_, item);
    // An item without data leaves the preview and the selected macro untouched.
    if (data == nullptr) {
        event.Skip();
        return;
    }
    // A keyboard selection while the pointer is elsewhere (a drag that
    // left the side bar) keeps the preview and the selected macro.
    if (pointerOutside_) {
        if (!(data->kind == MacroItemKindMacro && data->id == selectedMacro_.objectId))
            tree_->SelectItem(item);
        return;
    }
    if (data->kind == MacroItemKindMacro && data->database != nullptr) {
        // The panel is reset before the insert, so the preview's document holds the new macro
        // alone. Dragging later takes its element from this preview.
        preview_->ResetPanel(true);
        data->database->InsertMacro(data->id, preview_->GetDocument(), std::nullopt, true);
        selectedMacro_.Select(*data->database, data->id);
    } else {
        preview_->ResetPanel(false);
        // Clearing the database is enough to deselect, since OpenDatabase returns null on that
        // alone; id and path keep their old values.
        selectedMacro_.database = nullptr;
    }
    preview_->Refresh(true);
    event.Skip();
}

void hvnSdbMacros::OnSbmTreCategoriesBeginDrag(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    // A tree drag starts only if the event is allowed, so returning without Allow refuses it.
    if (!item.IsOk() || item == tree_->GetRootItem())
        return;
    draggedItem_ = item;
    dragging_ = true;
    // Must be false before SelectItem: the selection handler fills the preview only while the
    // pointer counts as inside, and DragMotion places what the preview shows.
    pointerOutside_ = false;
    tree_->SelectItem(item);
    event.Allow();
}

void hvnSdbMacros::OnSbmTreCategoriesEndDrag(wxTreeEvent&)
{
    EndDrag();
}

// Starts the same drag from the preview. No tree event names an item here, so the tree's focused
// item is taken, and there is no event to allow.
void hvnSdbMacros::BeginPreviewDrag()
{
    const wxTreeItemId item = tree_->GetFocusedItem();
    if (!item.IsOk() || item == tree_->GetRootItem())
        return;
    draggedItem_ = item;
    dragging_ = true;
    pointerOutside_ = false;
    tree_->SelectItem(item);
}

void hvnSdbMacros::EndDrag()
{
    // A release anywhere but over the canvas drops nothing. The canvas is fetched anew and may be
    // null by now.
    if (overCanvas_)
        if (MacroPlacementCanvas* canvas = PlacementCanvas())
            canvas->DropMacro();
    // Cleared before UpdateDragCursor, which restores the normal cursor once no drag is running.
    dragging_ = false;
    overCanvas_ = false;
    UpdateDragCursor();
}

void hvnSdbMacros::OnTreeMotion(wxMouseEvent& event)
{
    event.Skip();
    DragMotion(*tree_, event.GetPosition());
}

void hvnSdbMacros::DragMotion(wxWindow& source, const wxPoint& position)
{
    if (!dragging_)
        return;
    // The position is relative to the source window, so it goes through screen coordinates to
    // reach the canvas's own.
    const wxPoint screen = source.ClientToScreen(position);
    const bool before = overCanvas_;
    overCanvas_ = false;
    if (!draggedItem_.IsOk())
        return;
    const hvnMacroItemData* data = MacroItemDataOf(*tree_, draggedItem_);
    MacroPlacementCanvas* canvas = PlacementCanvas();
    if (data != nullptr && canvas != nullptr && data->kind == MacroItemKindMacro) {
        const wxPoint at = canvas->PlacementScreenToClient(screen);
        const wxSize client = canvas->GetPlacementClientSize();
        // The edges are excluded: on a client area 800 wide, x from 1 to 799 counts as over the
        // canvas, while 0 and 800 do not.
        if (at.x > 0 && at.x < client.x && at.y > 0 && at.y < client.y) {
            overCanvas_ = true;
            if (Halvorn::PWCore::Element* macro = preview_->GetShownMacro()) {
                // Placement begins on the first move over the canvas; further moves only send
                // motion. Leaving the canvas ends it, so coming back begins a new one.
                if (!canvas->IsMacroPlacementActive())
                    canvas->BeginMacroPlacement(macro);
                // The canvas gets a motion event built by hand, in its own client coordinates and
                // with the left button marked as held, as during a real drag.
                wxMouseEvent motion(wxEVT_MOTION);
                motion.m_x = at.x;
                motion.m_y = at.y;
                motion.m_leftDown = true;
                canvas->OnMouseEvent(motion);
            }
        } else if (canvas->IsMacroPlacementActive()) {
            canvas->EndMacroPlacement();
        }
    }
    if (overCanvas_ != before)
        UpdateDragCursor();
}

void hvnSdbMacros::UpdateDragCursor()
{
    // Inside the side bar the normal cursor stays even during a drag; the canvas or no-entry
    // cursor appears only once the pointer has left.
    if (!dragging_ || !pointerOutside_) {
        wxSetCursor(wxNullCursor);
        return;
    }
    MacroPlacementCanvas* canvas = PlacementCanvas();
    if (overCanvas_ && canvas != nullptr)
        canvas->UpdateCursor(1);
    else
        wxSetCursor(wxCursor(wxCURSOR_NO_ENTRY));
}

void hvnSdbMacros::PointerEntered()
{
    pointerOutside_ = false;
    wxSetCursor(wxNullCursor);
}

void hvnSdbMacros::PointerLeft()
{
    // Set before the cursor update, which reads it. It also makes the selection handler keep the
    // current preview.
    pointerOutside_ = true;
    UpdateDragCursor();
}

void hvnSdbMacros::OnTreeEnterWindow(wxMouseEvent& event)
{
    PointerEntered();
    event.Skip();
}

void hvnSdbMacros::OnTreeLeaveWindow(wxMouseEvent& event)
{
    PointerLeft();
    event.Skip();
}
