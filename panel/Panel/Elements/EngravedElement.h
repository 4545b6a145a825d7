// The base of the engravings (engraved shapes, HPGL engravings, text
// engravings): engraved to 0.2 mm with milling or engraving tools, or
// printed; the engraving colour travels as an export attribute; the printing
// and coating checks are shared.
//
// Engraving colours are 32-bit colour values with alpha in the top byte, then
// red, green and blue; 0xFFFFFFFF is pure white.
#pragma once

#include "IO/ColorValue.h"
#include "Panel/Model/Element.h"

#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

// The pure-white colour value of engravings.
inline constexpr std::uint32_t PureWhite = 0xFFFFFFFFu;

// The colour value of a template colour: alpha, red, green, blue from the
// top byte down.
inline std::uint32_t ColorWord(const ColorValue& color)
{
    return static_cast<std::uint32_t>(color.alpha) << 24 | static_cast<std::uint32_t>(color.red) << 16 |
           static_cast<std::uint32_t>(color.green) << 8 | color.blue;
}

// The four bytes of a colour value.
inline ColorValue ColorOfWord(std::uint32_t word)
{
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
}

class EngravedElement : public Element {
public:
    // The element base of the type; milled afterwards (flag 0x2000) when the
    // panel mills its engravings after the surface treatment. Without a
    // panel made for the record (as Element's constructor).
    EngravedElement(std::int32_t type, std::weak_ptr<ElementPanel> panel,
                    const GlobalSettingsRecord* settings = nullptr);

    // Whether the engraving uses pure white; false in the base.
    virtual bool UsesPureWhite() const { return false; }
    // Whether it uses nothing but pure white; false in the base.
    virtual bool OnlyPureWhite() const { return false; }
    // Whether the engraving has no colour of its own; true in the base.
    virtual bool IsColorUnset() const { return true; }
    // Whether its colour number is 1: its own colour when it has one (the
    // classes with colours answer), else the panel's engraving colour.
    virtual bool UsesEngravingColorOne() const;
    // Whether the engraving is filled with colour: true for its own
    // engraving setting 1 ("always fill"), false for 2 ("always print");
    // with setting 0 whether the panel's engraving setting is 1, false
    // without a panel.
    bool IsColorFilled() const;

    // The element base's attributes; for kind 1 also "plw:engraving_" and
    // the ID of the template colour of the decoration's (first) colour, value
    // "1" ("plw:engraving", with a warning in the log, when no template
    // colour matches; a decoration without colour counts as 0x00FFFFFF).
    Attributes GetAttributes(std::int32_t kind) const override;
    bool CanReverseSide() const override { return false; }
    // 0 when printed, else 200.
    std::int32_t GetDepth() const override;
    std::int32_t GetToolKinds() const override { return 3; }
    // The element base's bits plus 0x40, 0x4 while the outline prints a white
    // underlay or flood ("PrintUPWhite", "PrintFloodWhite") and 0x8 while it
    // prints white ("PrintWhite"); layer 3.
    DisplayFlags GetDisplayFlags() const override;
    // A milled engraving's front edge becomes a residual edge of 0.4 mm
    // (contour code 3); a printed one stays as it is.
    void AdjustEdge(ElementShape& shape) const override;

    // The printing and coating checks of DoValidate, numbers 5 to 10 of the
    // class's table: printed on a panel, 6 for a material that cannot be
    // printed, else 7 for customer material, else 5 for pure white without
    // "PrintWhite" and 9 when the material colour asks for a white underlay
    // the outline does not print; then 8 on the reverse side. Always 10 for a
    // fine engraving on coated material.
    void CheckPrinting(const ToolTable& tools);
    // The engravings' sum; when counted, the count of printings for a
    // printed engraving, else of engravings, with the colour infill when it
    // is filled.
    PriceShare EngravingShare(bool counted) const;

    // The default decoration of engravings: the colour of the entry numbered
    // -1 of the engraving colours of the element's program settings as a
    // one-colour list, the empty decoration when there is none.
    ElementDecoration GetDefaultColorSet() const;

    // The engraving depth of a milled engraving in micrometres.
    static constexpr std::int32_t EngravingDepth = 200;

protected:
    // The element base of the type for a copy, whose flags come from its
    // source: the panel's order of milling is not asked, which for a panel
    // taking over thousands of engravings one by one would walk its
    // elements thousands of times. A copy that fails calls TakeMillOrder.
    struct CopyTag {};
    EngravedElement(std::int32_t type, std::weak_ptr<ElementPanel> panel, CopyTag,
                    const GlobalSettingsRecord* settings = nullptr);
    // Milled afterwards (flag 0x2000) when the panel mills its engravings
    // after the surface treatment.
    void TakeMillOrder();
};

// Whether the element is an engraving that is produced: neither printed
// nor a help element.
bool IsProducedEngraving(const Element& element);

} // namespace Halvorn::PWCore
