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
    if (tool_.GetTool() == MeasureTool)
        EndMeasuring(*this);
    measurement_.SetRunning(false);
    if (type != insertion_.GetElementType() || tool_.GetTool() != (type == 0 ? SelectionTool : InsertionTool))
        EndHighlight(true);
    tool_.ChooseElementTool(type);
    if (type == static_cast<int>(Halvorn::PWCore::ElementTypeNumber::MacroObject) && TheCanvasHost() != nullptr) {
        TheCanvasHost()->GetAuiManager().GetPane("Macros").Show();
        TheCanvasHost()->GetAuiManager().Update();
    }
    insertion_.Choose(type, parameter, Halvorn::PWCore::GetElementTypeName(type));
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
    measurement_.SetRunning(false);
    tool_.ChooseZoom();
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
}

void hvnCanvasPlatte::StartMeasureMode()
{
    EndMeasuring(*this);
    measurement_.SetRunning(false);
    tool_.ChooseMeasure();
    measurement_.Clear();
    UpdateCapture();
    UpdateSnapMarker();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
    UpdateStatusText();
}

void hvnCanvasPlatte::StartOriginMode()
{
    EndMeasuring(*this);
    measurement_.SetRunning(false);
    tool_.ChooseOrigin();
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
}

void hvnCanvasPlatte::SetCoordinateInputMode(int mode)
{
    if (tool_.ChooseInputMode(mode))
        ManualCoordinateEntry();
    if (TheCanvasHost() != nullptr)
        TheCanvasHost()->UpdateCommandStates();
    UpdateCapture();
    UpdateSnapMarker();
}
