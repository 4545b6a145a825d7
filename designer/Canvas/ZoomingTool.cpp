/*
 * Maps mouse buttons to zooming: the left button opens a box that its release finishes, the right
 * button zooms out at the mouse. The box itself is kept by the canvas, so a release is passed on
 * just while a box drag runs there.
 */
#include "Canvas/ZoomingTool.h"

#include "Canvas/CanvasPlatte.h"

#include <wx/event.h>
#include <wx/intl.h>

void ZoomingTool::Press(const wxMouseEvent&)
{
    BeginZoomBox();
}

void ZoomingTool::Handle(const wxMouseEvent& event)
{
    if (event.LeftDClick())
        BeginZoomBox();
    else if (event.LeftUp() && canvas_.IsBoxDragActive())
        canvas_.FinishDrag(event.ShiftDown(), event.ControlDown(), event.AltDown());
    else if (event.RightUp() || event.RightDClick())
        canvas_.ZoomAt(canvas_.GetMouseVirtualPosition().x, canvas_.GetMouseVirtualPosition().y, 0.5, true);
}

wxString ZoomingTool::Hint() const
{
    // The double blank is part of the translation key.
    return wxGetTranslation(wxString::FromUTF8("Linke Maustaste vergrößern /  Rechte Maustaste verkleinern"));
}

void ZoomingTool::BeginZoomBox()
{
    canvas_.BeginBoxDrag(hvnCanvasPlatte::ZoomBox, hvnCanvasPlatte::RectangleBox, canvas_.GetMousePanelPosition(),
                         canvas_.GetMouseVirtualPosition(), false);
}
