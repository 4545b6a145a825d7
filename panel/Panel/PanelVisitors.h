// The walks of a panel's elements (Platte::ForEachElement) that look for an
// element and search the snap points.
#pragma once

#include "Other/SnapSearch.h"

namespace Halvorn::PWCore {

class Element;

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

// Offers every snap point of the element to the search (after Init): at
// the element's position plus the point's offset, with the element's box
// (position minus reference offset, plus size) and the point's kind and
// side.
void VisitSnapPoints(SnapSearch& search, const Element& element);

} // namespace Halvorn::PWCore
