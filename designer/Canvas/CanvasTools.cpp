// The canvas's tools: the element tool, zooming, measuring, setting the
// origin, and the coordinate-input modes.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementNames.h"

#include <wx/aui/framemanager.h>

namespace {

// A measurement still shown goes with the mode it was made in.
void EndMeasuring(hvnCanvasPlatte& canvas)
{
    if (canvas.GetBoxKind() == hvnCanvasPlatte::MeasureLine)
        canvas.FinishDrag(false, false, false);
}

} // namespace

void hvnCanvasPlatte::SelectTool(int type, int parameter)
{
    if (tool_ == MeasureTool)
        EndMeasuring(*this);
    measuring_ = false;
    if (type != toolParameter_ || tool_ != (type == 0 ? SelectionTool : InsertionTool))
        EndHighlight(true);
    tool_ = type == 0 ? SelectionTool : InsertionTool;
    toolParameter_ = type;
    if (type == static_cast<int>(Halvorn::PWCore::ElementTypeNumber::MacroObject) && TheCanvasHost() != nullptr) {
        TheCanvasHost()->GetAuiManager().GetPane("Macros").Show();
        TheCanvasHost()->GetAuiManager().Update();
    }
    coordinateInput_ = rememberedCoordinateInput_;
    engravingShape_ = parameter;
    toolName_ = Halvorn::PWCore::GetElementTypeName(type);
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
    UpdateCursor(0);
}

void hvnCanvasPlatte::StartZoomMode()
{
    EndMeasuring(*this);
    measuring_ = false;
    tool_ = ZoomTool;
    coordinateInput_ = MouseInput;
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
}

void hvnCanvasPlatte::StartMeasureMode()
{
    EndMeasuring(*this);
    measuring_ = false;
    tool_ = MeasureTool;
    coordinateInput_ = RelativeToSnapPointInput;
    measured_[0] = Halvorn::Point<long, 3u>();
    measured_[1] = Halvorn::Point<long, 3u>();
    UpdateCapture();
    UpdateSnapMarker();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
    UpdateStatusText();
}

void hvnCanvasPlatte::StartOriginMode()
{
    EndMeasuring(*this);
    measuring_ = false;
    tool_ = OriginTool;
    coordinateInput_ = rememberedCoordinateInput_;
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
}

void hvnCanvasPlatte::SetCoordinateInputMode(int mode)
{
    if (tool_ == InsertionTool || tool_ == OriginTool || tool_ == MeasureTool) {
        if (mode == ManualInput) {
            ManualCoordinateEntry();
        } else {
            coordinateInput_ = mode;
            if (tool_ != MeasureTool)
                rememberedCoordinateInput_ = mode;
        }
    } else if (mode != ManualInput) {
        rememberedCoordinateInput_ = mode;
    }
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
    UpdateCapture();
    UpdateSnapMarker();
}
