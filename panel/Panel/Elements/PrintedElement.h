// The base of the elements that are always printed, never engraved or
// milled: the element base's printed test answers true for their type and
// the panel treats them as printed whatever the engrave mode.
#pragma once

#include "Panel/Model/Element.h"

namespace Halvorn::PWCore {

class PrintedElement : public Element {
public:
    using Element::Element;
};

} // namespace Halvorn::PWCore
