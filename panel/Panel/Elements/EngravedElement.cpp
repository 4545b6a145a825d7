// The engravings' shared behaviour: depth, tool kinds, display flags, the
// residual front edge, the colour attribute, the printing checks and the
// default colour set.
#include "Panel/Elements/EngravedElement.h"

#include "IO/EngraveColors.h"
#include "IO/MaterialList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

constexpr std::int32_t EngravingFlag = 0x40;
constexpr std::int32_t EngravingLayer = 3;
constexpr std::int32_t ResidualContour = 3;
// Micrometres, like the other lengths of the elements.
constexpr std::int32_t ResidualWidth = 400;

// The colour an attribute is looked up by: the decoration's single colour or
// the first of its list, 0x00FFFFFF otherwise.
std::uint32_t AttributeColour(const ElementDecoration& decoration)
{
    if (const auto* single = std::get_if<std::uint32_t>(&decoration))
        return *single;
    // List entries are 64 bits wide and the colour is the lower half; the cast drops the rest. An
    // empty list falls through to the default below.
    if (const auto* list = std::get_if<std::vector<std::uint64_t>>(&decoration); list && !list->empty())
        return static_cast<std::uint32_t>(list->front());
    return 0x00FFFFFFu;
}

} // namespace

EngravedElement::EngravedElement(std::int32_t type, std::weak_ptr<ElementPanel> panel,
                                 const GlobalSettingsRecord* settings)
    : Element(type, std::move(panel), settings)
{
    // Runs in the body because it asks for the panel, which the element base has to hold first.
    TakeMillOrder();
}

EngravedElement::EngravedElement(std::int32_t type, std::weak_ptr<ElementPanel> panel, CopyTag,
                                 const GlobalSettingsRecord* settings)
    : Element(type, std::move(panel), settings)
{
}

// Only adds the flag. It does not clear one that is already set, and without a panel the flags
// stay as they are.
void EngravedElement::TakeMillOrder()
{
    const std::shared_ptr<ElementPanel> owner = GetPanel();
    if (owner && owner->IsMilledAfterCoating())
        flags_ |= ElementFlags::MillAfterwards;
}

Attributes EngravedElement::GetAttributes(std::int32_t kind) const
{
    Attributes attributes = Element::GetAttributes(kind);
    if (kind != AttributeKind::Visibility)
        return attributes;
    wxString key = L"plw:engraving";
    const std::uint32_t colour = AttributeColour(GetDecoration());
    const EngraveColors& colours = EngraveColors::Instance(GetProgramSettings());
    // The colour ID becomes part of the key, not of the value: an entry with ID "7" gives
    // "plw:engraving_7". Without a match the bare key is still exported, so the element remains
    // recognisable as an engraving.
    if (const EngraveColor* entry = colours.FindByRgb(ColorOfWord(colour)))
        key += L"_" + entry->ID;
    else
        wxLogWarning(L"%s:#%08x", wxGetTranslation(L"Konnte keine passende Gravurfarbe finden"), colour);
    attributes.values.emplace(key, L"1");
    return attributes;
}

std::int32_t EngravedElement::GetDepth() const
{
    return IsPrinted() ? 0 : EngravingDepth;
}

DisplayFlags EngravedElement::GetDisplayFlags() const
{
    DisplayFlags display = Element::GetDisplayFlags();
    // The bits are added to those of the element base, while the layer replaces the base's.
    display.bits |= EngravingFlag;
    display.bits |= PrintWhiteDisplayBits(*this);
    display.layer = EngravingLayer;
    return display;
}

void EngravedElement::AdjustEdge(ElementShape& shape) const
{
    if (!IsPrinted())
        shape.front = ResidualEdge(0, ResidualContour, 0, 0, ResidualWidth);
}

// The material tests form a chain, so at most one of 6 and 7 is raised and either one suppresses
// the white checks. Message 5 needs pure white and 9 needs its absence, so these two exclude each
// other as well. Message 8 is tested separately and can join any of them.
void EngravedElement::CheckPrinting(const ToolTable&)
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (panel && IsPrinted()) {
        const Border* outline = panel->GetBorder();
        // Without an outline or material list the printability of the material is unknown, and
        // neither 6 nor 9 is raised.
        const MaterialList* materials = outline ? outline->GetMaterials() : nullptr;
        if (materials && !materials->IsMaterialPrintable(panel->GetMaterial())) {
            RaiseMessage(6);
        } else if (panel->IsCustomerMaterial()) {
            RaiseMessage(7);
        } else {
            const bool white = UsesPureWhite();
            if (!panel->GetPrintWhite() && white)
                RaiseMessage(5);
            if (!white && outline && !outline->IsPrintUPWhite() && !outline->IsPrintFloodWhite() && materials &&
                materials->IsColorPrintable(panel->GetMaterial(), panel->GetMaterialColor()))
                RaiseMessage(9);
        }
        if (flags_ & ElementFlags::ReverseSide)
            RaiseMessage(8);
    }
    // Outside the printing block, so it also applies to milled engravings and to elements without
    // a panel.
    if (IsFineEngravingOnCoated())
        RaiseMessage(10);
}

ElementDecoration EngravedElement::GetDefaultColorSet() const
{
    const EngraveColors& colours = EngraveColors::Instance(GetProgramSettings());
    // A negative index means that no entry has the number, which must be tested before the
    // conversion to an unsigned index.
    const std::int32_t index = colours.IndexOfNumber(-1);
    if (index < 0)
        return ElementDecoration();
    return std::vector<std::uint64_t>{ColorWord(colours[static_cast<std::size_t>(index)].Farbe)};
}

bool EngravedElement::UsesEngravingColorOne() const
{
    // A colour of its own takes precedence, so the panel is asked only when there is none.
    if (!IsColorUnset())
        return false;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    return panel && panel->GetEngravingColor() == 1;
}

PriceShare EngravedElement::EngravingShare(bool counted) const
{
    PriceShare share{PriceCategory::Engravings};
    // Uncounted engravings still add to the engravings' sum but leave the count category at its
    // default. A printed one is counted under printing and gets no colour infill.
    if (counted) {
        const bool printed = IsPrinted();
        share.countCategory = printed ? PriceCategory::Printing : PriceCategory::Engravings;
        share.colourInfill = !printed && IsColorFilled();
    }
    return share;
}

bool EngravedElement::IsColorFilled() const
{
    // The engraving's own setting wins over the panel's; only the automatic setting looks at the
    // panel.
    if (GetEngraveMode() != EngraveAutomatic)
        return GetEngraveMode() == 1;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    return panel && panel->GetEngravingColor() == 1;
}

bool IsProducedEngraving(const Element& element)
{
    // The flag first: a panel asks this of every element for each engraving
    // it makes.
    return !(element.GetFlags() & ElementFlags::HelpElement) && dynamic_cast<const EngravedElement*>(&element) &&
           !element.IsPrinted();
}

} // namespace Halvorn::PWCore
