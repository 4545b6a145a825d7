// A drawing: an ordered list of drawing items placed together by one
// placement. Items are drawn in the order they were appended.
#pragma once

#include "Drawing/FancyPath.h"
#include "Drawing/GraphicalLabel.h"
#include "Drawing/Printable.h"
#include "Geometry/Transformation.h"
#include "Paths/PdfImage.h"

#include <utility>
#include <variant>
#include <vector>

namespace Halvorn {

// The kinds of drawing items, in their fixed order: a styled path, a printed
// styled path, a printed PDF page image, a group of printed page images and
// a text label.
using DrawingItem =
    std::variant<FancyPath, Printable<FancyPath>, Printable<PdfImage>, PrintableGroup<PdfImage>, GraphicalLabel>;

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
