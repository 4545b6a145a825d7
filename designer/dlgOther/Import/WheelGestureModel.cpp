/*
 * Maps each mouse event to at most one wheel request and, for a motion with the middle button
 * held, a pan request.
 */
#include "dlgOther/Import/WheelGestureModel.h"

#include <wx/event.h>

namespace Halvorn::UI {

void WheelGestureModel::OnMouse(const Point<double, 0u>& device, const wxMouseEvent& event)
{
    const int rotation = event.GetWheelRotation();
    if (rotation != 0) {
        const bool forward = rotation > 0;
        if (event.AltDown())
            AltWheelSignal(forward ? AltWheelStep : -AltWheelStep, device.y);
        else if (event.ControlDown())
            RotateSignal(forward ? RotateStep : -RotateStep, device);
        else
            ZoomSignal(forward ? ZoomIn : ZoomOut, device);
    }
    if (event.MiddleIsDown() && event.GetEventType() == wxEVT_MOTION)
        PanSignal(Point<double, 0u>(device.x - lastPosition_.x, device.y - lastPosition_.y));
    // Stored after the pan, which measures from the previous position: a move from 10,10 to 14,9
    // asks for 4,-1.
    lastPosition_ = device;
}

} // namespace Halvorn::UI
