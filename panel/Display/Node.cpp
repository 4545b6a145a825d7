/*
 * Places, hit-tests and draws one grip. Position is in panel units and goes through the screen
 * mapping, while Offset is added afterwards in pixels, so the marker keeps its distance from the
 * box at every scale.
 */
#include "Display/Node.h"

#include "Display/ScreenMapping.h"

#include <cstdlib>

#include <wx/brush.h>
#include <wx/dc.h>

hvnNode::hvnNode(const Point& position, std::int32_t direction) : Position(position), Direction(direction)
{
    UpdateOffset();
}

void hvnNode::Draw(const Point&, const Halvorn::PWCore::ScreenMapping&, wxDC&) const
{
}

// The constructor calls this once; code that changes Direction later must call it again, or the
// marker stays on the old side.
void hvnNode::UpdateOffset()
{
    static constexpr long offsets[9][2] = {{0, 0},  {-5, 5}, {-5, 0}, {-5, -5}, {0, -5},
                                           {5, -5}, {5, 0},  {5, 5},  {0, 5}};
    const std::int32_t d = Direction >= 1 && Direction <= 8 ? Direction : 0;
    Offset = Point(offsets[d][0], offsets[d][1]);
}

hvnNode::Point hvnNode::ScreenPoint(const Halvorn::PWCore::ScreenMapping& panel) const
{
    const Point screen = panel.ToScreen(Position);
    return Point(screen.x + Offset.x, screen.y + Offset.y);
}

bool hvnNode::HitTest(const Halvorn::PWCore::ScreenMapping& panel, const Point& pixel) const
{
    const Point at = ScreenPoint(panel);
    // The hit area is 9 x 9 pixels, one pixel smaller on each side than the marker. With the
    // screen point at x = 95, x from 91 to 99 hits.
    return std::labs(pixel.x - at.x) <= 4 && std::labs(pixel.y - at.y) <= 4;
}

void hvnNode::DrawMarker(const Halvorn::PWCore::ScreenMapping& panel, wxDC& dc, bool round) const
{
    dc.SetBrush(Direction == ElementPoint ? *wxTRANSPARENT_BRUSH : *wxWHITE_BRUSH);
    const Point at = ScreenPoint(panel);
    const wxCoord left = static_cast<wxCoord>(at.x - 5);
    const wxCoord top = static_cast<wxCoord>(at.y - 5);
    if (round)
        dc.DrawEllipse(left, top, 11, 11);
    else
        dc.DrawRectangle(left, top, 11, 11);
}
