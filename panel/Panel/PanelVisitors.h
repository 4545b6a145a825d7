// The walks of a panel's elements (Platte::ForEachElement) that look for an
// element and search the snap points.
#pragma once

#include "Other/SnapSearch.h"

#include <cstdint>
#include <set>

namespace Halvorn::PWCore {

class Element;
class Platte;

// Finds the target among the elements it is shown.
struct ContainsElementVisitor {
    const Element* target = nullptr;
    bool found = false;

    void operator()(const Element& element)
    {
        if (&element == target)
            found = true;
    }
};

// Adds every element of one of the types to the panel's selection (no
// toggling, the boxes not recomputed); never the panel outline. The
// select-by-type command walks with it through groups.
struct SelectByTypeVisitor {
    Platte* panel = nullptr;
    std::set<std::uint32_t> types;

    void operator()(Element& element) const;
};

// Offers every snap point of the element to the search (after Init): at
// the element's position plus the point's offset, with the element's box
// (position minus reference offset, plus size) and the point's kind and
// side.
void VisitSnapPoints(SnapSearch& search, const Element& element);

} // namespace Halvorn::PWCore
