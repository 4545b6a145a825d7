// The base of the engravings (engraved shapes, HPGL engravings, text
// engravings). So far it says whether an engraving uses the pure-white
// colour value 0xFFFFFFFF, whether it has a colour of its own and whether
// it uses engraving colour number 1; the engravings' shared behaviour grows
// here.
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
    // Whether the engraving has no colour of its own; true in the base.
    virtual bool IsColorUnset() const { return true; }
    // Whether its colour number is 1: its own colour when it has one (the
    // classes with colours answer), else the panel's engraving colour.
    virtual bool UsesEngravingColorOne() const;
};

} // namespace Halvorn::PWCore
