// A grip whose dragged point stays on a line: the edge and corner grips of
// the selection rectangle, which keep the selection's other side, or its
// proportions, while it is resized.
#pragma once

#include "Display/Node.h"

class hvnNodeLine : public hvnNode {
public:
    hvnNodeLine(const Point& position, std::int32_t direction, const Point& lineStart, const Point& lineEnd)
        : hvnNode(position, direction), LineStart(lineStart), LineEnd(lineEnd)
    {
    }

    // The point of the line LineStart + d t (d = LineEnd - LineStart) for
    // the parameter of the dragged point along x or y, the smaller in
    // magnitude (x on a tie; the one axis of an axis-parallel line), rounded
    // to whole micrometres with halves away from zero. LineStart for a line
    // of zero length.
    Point ConstrainPoint(const Point& dragged) const override;

    Point LineStart;
    Point LineEnd;
};
