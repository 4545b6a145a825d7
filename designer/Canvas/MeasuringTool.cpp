/*
 * Measures a distance with two clicks, both handled by Click, which uses the running flag to tell
 * the start of a line from its end. The measured pair is filled through LineStarted and LineMoved,
 * while the drag itself belongs to the canvas.
 */
#include "Canvas/MeasuringTool.h"

#include "Canvas/CanvasHost.h"
#include "Canvas/CanvasPlatte.h"

#include "Panel/Platte.h"

#include <wx/aui/framemanager.h>
#include <wx/event.h>

void MeasuringTool::Press(const wxMouseEvent&)
{
    Click();
}

void MeasuringTool::Handle(const wxMouseEvent& event)
{
    // wxWidgets reports the second press of a quick pair as a double click, not as a left press;
    // without this branch a fast second click would not end the line.
    if (event.LeftDClick()) {
        Click();
    } else if (event.RightUp() || event.RightDClick()) {
        canvas_.SetSnapMode(canvas_.GetCoordinateInputMode() == hvnCanvasPlatte::RelativeToSnapPointInput
                                ? hvnCanvasPlatte::MouseInput
                                : hvnCanvasPlatte::RelativeToSnapPointInput);
        canvas_.UpdateStatusText();
    }
}

void MeasuringTool::Leave()
{
    // A measurement still shown goes with the mode it was made in.
    if (canvas_.GetBoxKind() == hvnCanvasPlatte::MeasureLine)
        canvas_.FinishDrag(false, false, false);
    measurement_.SetRunning(false);
}

wxString MeasuringTool::Hint() const
{
    return hvnCanvasPlatte::MeasureHint(canvas_.GetPanel()->GetSettings().Units, measurement_.GetFirst(),
                                        measurement_.GetSecond(), canvas_.GetCoordinateInputMode());
}

void MeasuringTool::Click()
{
    if (measurement_.IsRunning()) {
        measurement_.SetRunning(false);
        if (canvas_.Host() != nullptr) {
            wxAuiManager& aui = canvas_.Host()->GetAuiManager();
            wxAuiPaneInfo& pane = aui.GetPane("MeasureValues");
            // A pane already shown keeps the place it has; only a hidden one is docked anew, one
            // position after the property pane, so 0 there gives 1 here.
            if (pane.IsOk() && !pane.IsShown()) {
                const wxAuiPaneInfo& properties = aui.GetPane("Properties");
                if (properties.IsOk() && properties.IsDocked())
                    pane.Dock()
                        .Direction(properties.dock_direction)
                        .Layer(properties.dock_layer)
                        .Row(properties.dock_row)
                        .Position(properties.dock_pos + 1);
                pane.Show();
                // Changes to a pane's info take effect only with Update.
                aui.Update();
            }
            const hvnCanvasPlatte* active = canvas_.Host()->ActiveCanvas();
            canvas_.Host()->UpdateMeasureValues(measurement_.GetFirst(), measurement_.GetSecond(),
                                                active != nullptr ? active->GetPanel()->GetSettings().Units
                                                                  : canvas_.GetPanel()->GetSettings().Units);
        }
        // The drag is not finished here; the next click or Leave does that.
        return;
    }
    if (measurement_.HasLine())
        canvas_.FinishDrag(false, false, false);
    canvas_.BeginDrag(hvnCanvasPlatte::MeasureLine, hvnCanvasPlatte::LineBox, false);
    measurement_.SetRunning(true);
}
