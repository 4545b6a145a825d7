/*
 * Draws the drag line between two panel points mapped to the screen; the marker's Offset plays no
 * part, so it ends on the points themselves.
 */
#include "Display/NodeElement.h"

#include "Display/ScreenMapping.h"

#include <wx/dc.h>

void hvnNodeElement::Draw(const Point& dragged, const Halvorn::PWCore::ScreenMapping& panel, wxDC& dc) const
{
    const Point from = panel.ToScreen(Anchor);
    const Point to = panel.ToScreen(dragged);
    dc.DrawLine(static_cast<wxCoord>(from.x), static_cast<wxCoord>(from.y), static_cast<wxCoord>(to.x),
                static_cast<wxCoord>(to.y));
}
