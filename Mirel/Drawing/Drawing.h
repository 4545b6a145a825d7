// A drawing: an ordered list of drawing items placed together by one
// placement. Items are drawn in the order they were appended.
#pragma once

#include "Drawing/FancyPath.h"
#include "Geometry/Transformation.h"

#include <utility>
#include <variant>
#include <vector>

namespace Halvorn {

// The kinds of drawing items.
using DrawingItem = std::variant<FancyPath>;

class Drawing {
public:
    Drawing() = default;
    explicit Drawing(const Placement& placement) : deformation(placement) {}

    // Appends the item after the others.
    void Append(DrawingItem item) { items.push_back(std::move(item)); }

    std::vector<DrawingItem> items;
    Placement deformation;
};

} // namespace Halvorn
