/*
 * Builds the grips of a selection box and runs hit tests and drawing over the list. MakeBoxGrips
 * gives each grip its direction, which sets the marker's offset, and the line its drags are held
 * to. HitTest and Draw dereference every entry, so a null grip must not be added.
 */
#include "Display/GripList.h"

#include "Display/NodeLine.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/pen.h>

std::int32_t GripList::HitTest(const Halvorn::PWCore::ScreenMapping& panel, const hvnNode::Point& pixel) const
{
    // The first hit wins, so on a small box whose markers overlap, the edge grips from
    // MakeBoxGrips go before the corner ones.
    for (std::size_t i = 0; i < grips_.size(); ++i)
        if (grips_[i]->HitTest(panel, pixel))
            return static_cast<std::int32_t>(i);
    return -1;
}

void GripList::Draw(const Halvorn::PWCore::ScreenMapping& panel, wxDC& dc, bool round) const
{
    // The pen stays selected afterwards; each marker selects its own brush.
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    for (const std::unique_ptr<hvnNode>& grip : grips_)
        grip->DrawMarker(panel, dc, round);
}

GripList MakeBoxGrips(const hvnNode::Point& first, const hvnNode::Point& second, bool edgeGrips)
{
    using Point = hvnNode::Point;
    GripList grips;
    // The corners may come in any order. Panel y grows upwards here, so top is the larger value.
    const long left = std::min(first.x, second.x);
    const long right = std::max(first.x, second.x);
    const long bottom = std::min(first.y, second.y);
    const long top = std::max(first.y, second.y);
    // Corners (0, 0) and (101, 50) give the middle (50, 25).
    const long mx = (left + right) / 2;
    const long my = (bottom + top) / 2;
    const auto add = [&](const Point& at, std::int32_t direction, const Point& from, const Point& to) {
        grips.Add(std::make_unique<hvnNodeLine>(at, direction, from, to));
    };
    if (edgeGrips) {
        add(Point(left, my), 2, Point(left, my), Point(right, my));
        add(Point(mx, top), 4, Point(mx, top), Point(mx, bottom));
        add(Point(right, my), 6, Point(left, my), Point(right, my));
        add(Point(mx, bottom), 8, Point(mx, top), Point(mx, bottom));
    }
    const Point lowerLeft(left, bottom), upperLeft(left, top), upperRight(right, top), lowerRight(right, bottom);
    add(lowerLeft, 1, lowerLeft, upperRight);
    add(upperLeft, 3, upperLeft, lowerRight);
    add(upperRight, 5, lowerLeft, upperRight);
    add(lowerRight, 7, upperLeft, lowerRight);
    return grips;
}
