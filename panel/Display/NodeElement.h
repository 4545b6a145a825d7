// A grip on a point of an element (a line engraving's end points): dragging
// it moves that point, the rubber band drawn from the fixed other end.
#pragma once

#include "Display/Node.h"

#include <cstdint>

class hvnNodeElement : public hvnNode {
public:
    // Grip kind 9: the grip sits on its point, without offset.
    static constexpr std::int32_t PlainGrip = ElementPoint;

    hvnNodeElement(const Point& position, const Point& anchor, std::int32_t pointIndex,
                   std::int32_t direction = PlainGrip)
        : hvnNode(position, direction), Anchor(anchor), PointIndex(pointIndex)
    {
    }

    // A line from Anchor to the dragged point, both on the screen, with the
    // pen the caller selected.
    void Draw(const Point& dragged, const Halvorn::PWCore::ScreenMapping& panel, wxDC& dc) const override;

    // The fixed other end of the element's line, micrometres.
    Point Anchor;
    // Which of the element's points the grip moves: 1 the start, 2 the end.
    std::int32_t PointIndex = 0;
};
