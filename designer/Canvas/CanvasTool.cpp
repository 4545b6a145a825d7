/*
 * Pairs each choice of tool with an input mode: zooming and measuring impose their own and leave
 * the remembered mode alone, so the element and origin tools can bring it back afterwards.
 */
#include "Canvas/CanvasTool.h"

void CanvasTool::ChooseElementTool(int type)
{
    tool_ = type == 0 ? SelectionTool : InsertionTool;
    input_ = remembered_;
}

void CanvasTool::ChooseZoom()
{
    tool_ = ZoomTool;
    input_ = MouseInput;
}

void CanvasTool::ChooseMeasure()
{
    tool_ = MeasureTool;
    input_ = RelativeToSnapPointInput;
}

void CanvasTool::ChooseOrigin()
{
    tool_ = OriginTool;
    input_ = remembered_;
}

bool CanvasTool::ChooseInputMode(int mode)
{
    if (NeedsPoint()) {
        if (mode == ManualInput)
            return true;
        input_ = mode;
        // A mode picked while measuring must not carry over to the next insertion.
        if (tool_ != MeasureTool)
            remembered_ = mode;
    } else if (mode != ManualInput) {
        remembered_ = mode;
    }
    return false;
}
