// A drawing: an ordered list of drawing items placed together by one
// placement. Items are drawn in the order they were appended.
#pragma once

#include "Drawing/FancyPath.h"
#include "Drawing/GraphicalLabel.h"
#include "Drawing/Printable.h"
#include "Geometry/Transformation.h"
#include "Paths/PdfImage.h"
#include "Support/StoredType.h"

#include <utility>
#include <variant>
#include <vector>

namespace Halvorn {

// The kinds of drawing items, in their fixed order (numbered from 1): a
// styled path, a printed styled path, a printed PDF page image, a group of
// printed page images and a text label. Assigning a new item builds it
// completely before the old one is given up (every alternative moves
// without throwing), so a failed assignment keeps the old item.
using DrawingItem =
    std::variant<FancyPath, Printable<FancyPath>, Printable<PdfImage>, PrintableGroup<PdfImage>, GraphicalLabel>;

// The item's kind number: 1 for a styled path ... 5 for a label.
inline int DrawingItemKind(const DrawingItem& item)
{
    return static_cast<int>(item.index()) + 1;
}

// The T held by the item. Throws Halvorn::TypeError "Requested type '%s' is
// not the stored." with the name of T when the item holds another kind; the
// item is left unchanged.
template <class T>
const T& Get(const DrawingItem& item)
{
    if (const T* held = std::get_if<T>(&item))
        return *held;
    ThrowNotStored(typeid(T));
}

template <class T>
T& Get(DrawingItem& item)
{
    if (T* held = std::get_if<T>(&item))
        return *held;
    ThrowNotStored(typeid(T));
}

class Drawing {
public:
    Drawing() = default;
    // No items, placed by the transformation.
    explicit Drawing(const Transformation& transformation_) : transformation(transformation_) {}
    // Exactly one item, placed by the transformation. A moved-in styled path
    // hands over its path list, a label its text; pictures share their PDF
    // bytes with the source.
    Drawing(DrawingItem item, const Transformation& transformation_) : transformation(transformation_)
    {
        items.push_back(std::move(item));
    }

    // Appends the item after the others.
    void Append(DrawingItem item) { items.push_back(std::move(item)); }

    std::vector<DrawingItem> items;
    // The placement of the whole drawing, applied after each item's own.
    Transformation transformation;
};

} // namespace Halvorn
