// The base of the engravings (engraved shapes, HPGL engravings, text
// engravings). So far it only says whether an engraving uses the pure-white
// colour value 0xFFFFFFFF; the engravings' shared behaviour grows here.
#pragma once

#include "Panel/Element.h"

#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class EngravedElement : public Element {
public:
    using Element::Element;

    // Whether the engraving uses pure white; false in the base.
    virtual bool UsesPureWhite() const { return false; }
    // Whether it uses nothing but pure white; false in the base.
    virtual bool OnlyPureWhite() const { return false; }
};

} // namespace Halvorn::PWCore
