// The canvas's tools: the element tool, zooming, measuring, setting the
// origin, and the coordinate-input modes.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementNames.h"

#include <wx/aui/framemanager.h>

void hvnCanvasPlatte::SelectTool(int type, int parameter)
{
    // The old tool is left while current_ still points to it; TakeChosenTool replaces the pointer
    // below.
    current_->Leave();
    // Compared before the choice is stored, as the old state is gone afterwards. Choosing the same
    // tool and type again keeps the highlight.
    if (type != GetToolParameter() || tool_.GetTool() != (type == 0 ? SelectionTool : InsertionTool))
        EndHighlight(true);
    tool_.ChooseElementTool(type);
    TakeChosenTool();
    if (type == static_cast<int>(Halvorn::PWCore::ElementTypeNumber::MacroObject) && host_ != nullptr) {
        host_->GetAuiManager().GetPane("Macros").Show();
        host_->GetAuiManager().Update();
    }
    inserting_.Choose(type, parameter, Halvorn::PWCore::GetElementTypeName(type));
    // UpdateCapture sets the snapping for the new tool and mode first, so that UpdateSnapMarker
    // works on the new state.
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (host_ != nullptr)
        host_->UpdateCommandStates();
    UpdateCursor(0);
}

void hvnCanvasPlatte::StartZoomMode()
{
    current_->Leave();
    tool_.ChooseZoom();
    TakeChosenTool();
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (host_ != nullptr)
        host_->UpdateCommandStates();
}

void hvnCanvasPlatte::StartMeasureMode()
{
    current_->Leave();
    tool_.ChooseMeasure();
    TakeChosenTool();
    // Each measurement starts without the points of the one before.
    measuring_.ClearPoints();
    UpdateCapture();
    UpdateSnapMarker();
    if (host_ != nullptr)
        host_->UpdateCommandStates();
    UpdateStatusText();
}

void hvnCanvasPlatte::StartOriginMode()
{
    current_->Leave();
    tool_.ChooseOrigin();
    TakeChosenTool();
    UpdateCapture();
    UpdateSnapMarker();
    UpdateStatusText();
    if (host_ != nullptr)
        host_->UpdateCommandStates();
}

void hvnCanvasPlatte::SetCoordinateInputMode(int mode)
{
    // For manual input the mode stays as it was, so the entry runs under the mode in use until
    // then.
    if (tool_.ChooseInputMode(mode))
        ManualCoordinateEntry();
    if (host_ != nullptr)
        host_->UpdateCommandStates();
    UpdateCapture();
    UpdateSnapMarker();
}

// Must follow every choice made on tool_, or current_ would go on pointing to the previous tool.
// The targets are members of the canvas, so nothing is created or freed.
void hvnCanvasPlatte::TakeChosenTool()
{
    switch (tool_.GetTool()) {
    case InsertionTool:
        current_ = &inserting_;
        break;
    case ZoomTool:
        current_ = &zooming_;
        break;
    case MeasureTool:
        current_ = &measuring_;
        break;
    case OriginTool:
        current_ = &originSetting_;
        break;
    // Selection is the fallback, so current_ always gets a tool.
    default:
        current_ = &selecting_;
        break;
    }
}
