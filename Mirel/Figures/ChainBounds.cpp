/*
 * Grows boxes around chains as points arrive and compares them edge by edge. The relation tests
 * share one step that sets the flags from the edges; the code 0 to 3 is read from those flags, and
 * the overlap box is chosen by that code. These tests ignore count, so a cleared box takes part as
 * the point (0, 0).
 */
#include "Figures/ChainBounds.h"

#include <algorithm>

#include "Figures/FigureLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

void ChainBounds::Clear()
{
    *this = ChainBounds{};
}

// The first point replaces the zeroed edges, which would otherwise pull the origin into the box.
// Starting from an empty box the results run 0, 2, 3 and so on.
template <class P>
std::int32_t ChainBounds::AddXY(const P& p)
{
    if (count == 0) {
        xmin = xmax = p.x;
        ymin = ymax = p.y;
        count = 1;
        return 0;
    }
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
    return ++count;
}

std::int32_t ChainBounds::Add(const FigurePoint& p)
{
    return AddXY(p);
}

std::int32_t ChainBounds::Add(const ChainPoint& p)
{
    return AddXY(p);
}

void ChainBounds::Relate(const ChainBounds& o)
{
    isInside = xmin >= o.xmin && ymin >= o.ymin && xmax <= o.xmax && ymax <= o.ymax;
    isAround = o.xmin >= xmin && o.ymin >= ymin && o.xmax <= xmax && o.ymax <= ymax;
    isEqual = xmin == o.xmin && xmax == o.xmax && ymin == o.ymin && ymax == o.ymax;
    isApart = o.xmin >= xmax || xmin >= o.xmax || ymax <= o.ymin || o.ymax <= ymin;
}

std::int32_t ChainBounds::Contains(const ChainBounds& other)
{
    Relate(other);
    // Apart is tested first because flags can be set together: a flat box lying on the other's
    // edge is both inside and apart, and gives 0.
    if (isApart)
        return 0;
    if (isEqual || isInside)
        return 1;
    return isAround ? 2 : 3;
}

std::int32_t ChainBounds::Overlap(const ChainBounds& other, ChainBounds& out)
{
    const std::int32_t relation = Contains(other);
    isPartial = relation == 3;
    switch (relation) {
    case 0:
        out.count = 0;
        break;
    case 1:
        out = *this;
        break;
    case 2:
        out = other;
        break;
    default: {
        // The copy keeps this box's edges when out is this box; out must not be other here, as it
        // is overwritten before other is read. In x, 0 .. 10 and 5 .. 20 give 5 .. 10. The count
        // and flags written are those of this box.
        const ChainBounds self = *this;
        out = self;
        out.xmin = std::max(self.xmin, other.xmin);
        out.xmax = other.xmin < self.xmin ? other.xmax : self.xmax;
        out.ymin = std::max(self.ymin, other.ymin);
        out.ymax = other.ymin < self.ymin ? other.ymax : self.ymax;
        break;
    }
    }
    return relation;
}

bool ChainBounds::ContainsPoint(const FigurePoint& p) const
{
    const std::int64_t x = p.x;
    const std::int64_t y = p.y;
    return xmin - 5LL <= x && x <= xmax + 5LL && ymin - 5LL <= y && y <= ymax + 5LL;
}

std::int32_t ChainBounds::CountLineEnds(const FigureLine& line) const
{
    return static_cast<std::int32_t>(ContainsPoint(line.start)) + static_cast<std::int32_t>(ContainsPoint(line.end));
}

bool ChainBounds::SameBox(const ChainBounds& o) const
{
    return xmin == o.xmin && xmax == o.xmax && ymin == o.ymin && ymax == o.ymax;
}

std::int32_t ChainBounds::Center(FigurePoint& out) const
{
    // Half the extent is added to the minimum, so the result leans towards it: -3 .. 0 gives -2.
    // out is written even when -1 is returned.
    out.x = static_cast<std::int32_t>(xmin + (static_cast<std::int64_t>(xmax) - xmin) / 2);
    out.y = static_cast<std::int32_t>(ymin + (static_cast<std::int64_t>(ymax) - ymin) / 2);
    return count >= 3 ? 1 : -1;
}

void ChainBounds::Scale(double fx, double fy)
{
    // Edges are not reordered, so a negative factor would leave the minimum above the maximum.
    xmin = RoundToInt(xmin * fx);
    xmax = RoundToInt(xmax * fx);
    ymin = RoundToInt(ymin * fy);
    ymax = RoundToInt(ymax * fy);
}

std::int32_t ChainBounds::WidthMinusHeight() const
{
    return Detail::WrapSub(Detail::WrapSub(xmax, xmin), Detail::WrapSub(ymax, ymin));
}

ScaledBoxValues ScaledBox(const ChainBounds& b, double scale, double dx, double dy)
{
    // The move is in unscaled units: xmin 100, dx 20 and scale 2 give 60. scale must not be 0.
    const double x0 = (dx + b.xmin) / scale;
    const double x1 = (dx + b.xmax) / scale;
    const double y0 = (dy + b.ymin) / scale;
    const double y1 = (dy + b.ymax) / scale;
    const double w = x1 - x0;
    const double h = y1 - y0;
    return {x0, x1, y0, y1, w, h, std::max(w, h)};
}

void BoxExtents(const std::vector<ChainBounds>& boxes, std::size_t end, std::int32_t& xmax, std::int32_t& xmin,
                std::int32_t& ymax, std::int32_t& ymin)
{
    bool any = false;
    const std::size_t last = std::min(end, boxes.size());
    for (std::size_t k = 0; k < last; ++k) {
        const ChainBounds& b = boxes[k];
        // The zeros of an empty box would stretch the result to the origin.
        if (b.count <= 0)
            continue;
        if (!any) {
            xmax = b.xmax;
            xmin = b.xmin;
            ymax = b.ymax;
            ymin = b.ymin;
            any = true;
            continue;
        }
        xmax = std::max(xmax, b.xmax);
        xmin = std::min(xmin, b.xmin);
        ymax = std::max(ymax, b.ymax);
        ymin = std::min(ymin, b.ymin);
    }
}

} // namespace Halvorn::Mirel
