// The canvas's tools: the element tool, zooming, measuring, setting the
// origin, and the coordinate-input modes.
#include "CanvasPlatte.h"

#include "MainWin.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementNames.h"

// Type 0 means selection; any other type is the element to insert and stays in toolParameter_,
// while the second argument goes to engravingShape_. The fields are set first so that the Update
// calls find the new tool.
void hvnCanvasPlatte::SelectTool(int type, int parameter)
{
    // The measuring drag and the element highlight come with the canvas's
    // mouse handling: nothing of them runs yet.
    tool_ = type == 0 ? SelectionTool : InsertionTool;
    toolParameter_ = type;
    if (type == static_cast<int>(Halvorn::PWCore::ElementTypeNumber::MacroObject) && TheMainFrame != nullptr) {
        TheMainFrame->GetAuiManager().GetPane("Macros").Show();
        TheMainFrame->GetAuiManager().Update();
    }
    // Zooming and measuring overwrite coordinateInput_ alone, so the mode last remembered comes
    // back here.
    coordinateInput_ = rememberedCoordinateInput_;
    engravingShape_ = parameter;
    toolName_ = Halvorn::PWCore::GetElementTypeName(type);
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheMainFrame != nullptr)
        TheMainFrame->UpdateCommandStates();
    UpdateCursor(0);
}

void hvnCanvasPlatte::StartZoomMode()
{
    tool_ = ZoomTool;
    coordinateInput_ = MouseInput;
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheMainFrame != nullptr)
        TheMainFrame->UpdateCommandStates();
}

void hvnCanvasPlatte::StartMeasureMode()
{
    tool_ = MeasureTool;
    coordinateInput_ = RelativeToSnapPointInput;
    // Both ends are reset, so nothing of an earlier measurement carries over.
    measured_[0] = Halvorn::Point<long, 3u>();
    measured_[1] = Halvorn::Point<long, 3u>();
    UpdateCapture();
    UpdateSnapMarker();
    if (TheMainFrame != nullptr)
        TheMainFrame->UpdateCommandStates();
    UpdateStatusText();
}

void hvnCanvasPlatte::StartOriginMode()
{
    tool_ = OriginTool;
    coordinateInput_ = rememberedCoordinateInput_;
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheMainFrame != nullptr)
        TheMainFrame->UpdateCommandStates();
}

// Manual input is never stored here: with a tool that takes points it calls ManualCoordinateEntry,
// otherwise it changes no mode. Another mode applies at once to insertion, origin and measuring,
// and under other tools waits in rememberedCoordinateInput_.
void hvnCanvasPlatte::SetCoordinateInputMode(int mode)
{
    if (tool_ == InsertionTool || tool_ == OriginTool || tool_ == MeasureTool) {
        if (mode == ManualInput) {
            ManualCoordinateEntry();
        } else {
            coordinateInput_ = mode;
            // A choice made while measuring ends with it; the next SelectTool or StartOriginMode
            // returns to the earlier mode.
            if (tool_ != MeasureTool)
                rememberedCoordinateInput_ = mode;
        }
    } else if (mode != ManualInput) {
        rememberedCoordinateInput_ = mode;
    }
    if (TheMainFrame != nullptr)
        TheMainFrame->UpdateCommandStates();
    UpdateCapture();
    UpdateSnapMarker();
}
