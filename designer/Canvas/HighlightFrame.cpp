/*
 * Turns the highlight frame into its covered area and swaps the crosshair.
 */
#include "Canvas/HighlightFrame.h"

wxRect HighlightFrame::GetArea() const
{
    // A width of -10 at x 50 gives x 37, width 16.
    wxRect area = frame_;
    if (area.width < 0) {
        area.x += area.width;
        area.width = -area.width;
    }
    if (area.height < 0) {
        area.y += area.height;
        area.height = -area.height;
    }
    return area.Inflate(3, 3);
}

wxPoint HighlightFrame::MoveCrosshair(const wxPoint& virtualPixel)
{
    const wxPoint old = crosshair_;
    crosshair_ = virtualPixel;
    return old;
}
