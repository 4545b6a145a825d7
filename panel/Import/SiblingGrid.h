// The boxes of a node's children in the shape tree on a uniform grid, so
// that a shape being inserted is tested only against the siblings whose
// boxes meet its own: shapes whose boxes lie apart can neither contain one
// another nor be drawn twice.
#pragma once

#include "Geometry/Rect.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Halvorn {

class SiblingGrid {
public:
    // The grid of the boxes, one per position; a position without a box (or
    // with a box that is not finite) is one to be tried always.
    void Build(const std::vector<std::optional<Rect<double, 0u>>>& boxes);
    // Adds the box of the next position (Size() before the call), laid on
    // the grid of the last Build: boxes outside its area go to its border
    // cells.
    void Append(const std::optional<Rect<double, 0u>>& box);

    // The number of positions.
    std::size_t Size() const { return boxes_.size(); }
    // The number of positions at the last Build.
    std::size_t BuiltSize() const { return builtSize_; }

    // The first position at or after from that is to be tried always or
    // whose box meets the given one (the intervals closed on both axes, as
    // BoxesOverlap of Import/ImportShapes.h takes them); Size() when there is
    // none. The box must be finite.
    std::size_t Next(const Rect<double, 0u>& box, std::size_t from) const;

private:
    struct Box {
        double left, bottom, right, top;
    };
    static bool Meet(const Box& a, const Box& b)
    {
        return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
    }
    std::size_t Column(double x) const;
    std::size_t Row(double y) const;
    void Lay(std::size_t position);

    // Per position its box, and whether it is tried always.
    std::vector<Box> boxes_;
    std::vector<bool> always_;
    // The positions tried always, and those of every cell (row by row),
    // ascending.
    std::vector<std::size_t> everywhere_;
    std::vector<std::vector<std::size_t>> cells_;
    double left_ = 0.0, bottom_ = 0.0, width_ = 1.0, height_ = 1.0;
    std::size_t columns_ = 1, rows_ = 1;
    std::size_t builtSize_ = 0;
};

} // namespace Halvorn
