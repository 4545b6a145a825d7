/*
 * Turns mouse events into hit tests, move drags and selection boxes, all through the canvas, which
 * holds the drag state between events. Left and right presses share one path through the hit test
 * and the choice; the left release then asks the canvas which drag is running.
 */
#include "Canvas/SelectingTool.h"

#include "Canvas/CanvasPlatte.h"

#include "Panel/Platte.h"

#include <memory>

#include <wx/event.h>

void SelectingTool::Press(const wxMouseEvent& event)
{
    HitAndChoose(event);
}

void SelectingTool::Handle(const wxMouseEvent& event)
{
    if (event.RightDown()) {
        HitAndChoose(event);
    } else if (event.LeftUp()) {
        // A release with neither drag running does nothing.
        if (canvas_.IsMoveDragActive())
            canvas_.DropMacro();
        else if (canvas_.IsBoxDragActive())
            canvas_.FinishDrag(event.ShiftDown(), event.ControlDown(), event.AltDown());
    } else if (event.LeftDClick()) {
        canvas_.EditSelection();
    }
}

void SelectingTool::ManualKey()
{
    canvas_.MoveSelectionDialog();
}

void SelectingTool::HitAndChoose(const wxMouseEvent& event)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas_.GetPanel();
    const int count =
        panel->HitTest(panel->GetFirstElement(), canvas_.GetMousePanelPosition(),
                       event.AltDown() || canvas_.IsAltHeld(), event.ControlDown() || canvas_.IsCtrlHeld());
    canvas_.RecordCandidates(count, event.ShiftDown());
    if (canvas_.WasShiftHeldAtHit() || !canvas_.IsMouseOnSelection())
        canvas_.BeginCandidateChoice();
    // While a choice is open no drag may start, and a right press ends here so that it selects
    // without dragging.
    if (canvas_.IsCandidateChoiceActive() || event.RightDown())
        return;
    if (canvas_.IsMouseOnSelection()) {
        canvas_.FollowModifierKeys(event.ControlDown(), event.ShiftDown());
        canvas_.BeginMoveDrag();
    } else {
        canvas_.BeginBoxDrag(hvnCanvasPlatte::SelectBox, hvnCanvasPlatte::RectangleBox, canvas_.GetMousePanelPosition(),
                             canvas_.GetMouseVirtualPosition(), false);
    }
}
