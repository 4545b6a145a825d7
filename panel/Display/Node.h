// A grip of the canvas selection: a small drag handle that sits on a panel
// point, on one side of the selection rectangle (Direction 1 to 8) or on a
// point of an element (9), with its marker offset on the screen away from
// the rectangle. A grip holds no panel data and changes no element: the
// canvas hit-tests and draws it and passes dragged points through
// ConstrainPoint.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

class wxDC;

namespace Halvorn::PWCore {
class ScreenMapping;
}

class hvnNode {
public:
    using Point = Halvorn::Point<long, 3u>;

    // Direction of a grip on a point of an element.
    static constexpr std::int32_t ElementPoint = 9;

    // The grip at the panel point (micrometres) with its offset set.
    explicit hvnNode(const Point& position = Point(), std::int32_t direction = 0);
    virtual ~hvnNode() = default;

    // The point a drag to the dragged point really reaches: the point
    // itself.
    virtual Point ConstrainPoint(const Point& dragged) const { return dragged; }
    // The drag feedback: nothing.
    virtual void Draw(const Point& dragged, const Halvorn::PWCore::ScreenMapping& panel, wxDC& dc) const;

    // Offset from Direction: 1 lower left (-5, 5), 2 left (-5, 0), 3 upper
    // left (-5, -5), 4 upper (0, -5), 5 upper right (5, -5), 6 right (5, 0),
    // 7 lower right (5, 5), 8 lower (0, 5), anything else (0, 0); pixels, y
    // downwards.
    void UpdateOffset();
    // The screen image of Position plus Offset.
    Point ScreenPoint(const Halvorn::PWCore::ScreenMapping& panel) const;
    // Whether the pixel lies within 4 pixels of the screen point in x and
    // in y.
    bool HitTest(const Halvorn::PWCore::ScreenMapping& panel, const Point& pixel) const;
    // The 11 x 11 marker centred on the screen point, a circle when round,
    // else a square: unfilled for an element point, filled white otherwise.
    // The brush stays selected.
    void DrawMarker(const Halvorn::PWCore::ScreenMapping& panel, wxDC& dc, bool round) const;

    Point Position;
    std::int32_t Direction = 0;
    Point Offset;
};
