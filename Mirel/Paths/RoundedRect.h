// Rounded rectangles: an axis-parallel rectangle of two corner points (in
// either order) with one corner radius, in mm, and their closed outlines.
// Rectangular cut-outs, pockets, panel outlines and engraved rectangles are
// drawn from them.
#pragma once

#include "Geometry/Rect.h"
#include "Paths/Path.h"

#include <iosfwd>

namespace Halvorn {

class RoundedRect : public Rect<double, 0u> {
public:
    // The corner radius in mm.
    double radius = 0.0;

    RoundedRect() = default;
    RoundedRect(const Point<double, 0u>& a, const Point<double, 0u>& b, double cornerRadius)
        : Rect<double, 0u>(a, b), radius(cornerRadius)
    {
    }
    RoundedRect(const Rect<double, 0u>& rect, double cornerRadius) : Rect<double, 0u>(rect), radius(cornerRadius) {}

    friend bool operator==(const RoundedRect& a, const RoundedRect& b)
    {
        return a.first == b.first && a.second == b.second && a.radius == b.radius;
    }
};

// The closed counter-clockwise outline with the rectangle's own corner
// radius r: from the left edge at height r above the lower left corner,
// quarter arcs of radius r (where |r| >= 1e-10) alternating with the four
// straight sides. With |r| below 1e-10 the outline is one straight run
// through the four corners, from the lower left corner. The radius is not
// limited: one larger than half a side makes straight sides run backwards.
Path RoundedRectToPath(const RoundedRect& rect);

// The closed counter-clockwise outline that a cutter of radius R leaves when
// the corners are to be cleared completely: each corner becomes a relief arc
// of radius R through the middle of the rectangle's own corner arc (through
// the corner itself for r = 0), bulging beyond the two edges next to it.
// Where a side is too short for two relief arcs they meet at its middle,
// pushed outwards, and the side has no straight part. R <= r gives
// RoundedRectToPath (rect).
Path RoundedRectToPathWithRadius(const RoundedRect& rect, double drawingRadius);

// "RoundedRect({ x0, y0 }, { x1, y1 }, r)" in the stream's number format.
std::ostream& operator<<(std::ostream& out, const RoundedRect& rect);

} // namespace Halvorn
