// The drawing items and export attributes that an element hands to
// displays, drafters and exporters.
#include "Panel/Model/Element.h"

#include "Panel/Model/ElementDrawInfo.h"

namespace Halvorn::PWCore {

namespace {

// The attribute text of a description: &, " and < as entities (the
// ampersand first, so that the entities are not escaped again); > stays.
wxString EscapeDescription(wxString text)
{
    text.Replace("&", "&amp;");
    text.Replace("\"", "&quot;");
    text.Replace("<", "&lt;");
    return text;
}

} // namespace

// Written out because a unique_ptr cannot be copied: the symbol is duplicated through its virtual
// Clone, and a null symbol stays null. A new field must be added to this list too, or copies
// silently get its default value.
ElementDrawInfo::ElementDrawInfo(const ElementDrawInfo& other)
    : shape(other.shape), decoration(other.decoration), deformation(other.deformation),
      displayFlags(other.displayFlags), symbol(other.symbol ? other.symbol->Clone() : nullptr),
      groupDepth(other.groupDepth)
{
}

ElementDrawInfo& ElementDrawInfo::operator=(const ElementDrawInfo& other)
{
    // The copy is made first and then move-assigned, so an exception from Clone leaves this object
    // as it was. The temporary selects the move assignment, which keeps this from calling itself.
    if (this != &other)
        *this = ElementDrawInfo(other);
    return *this;
}

// The first parameter is ignored here, and the drawing type reaches only GetSymbol.
ElementDrawInfo Element::GetDrawInfo(std::int32_t, std::int32_t drawingType) const
{
    ElementDrawInfo info;
    info.shape = GetShape();
    info.decoration = GetDecoration();
    info.deformation = GetDeformation();
    info.displayFlags = GetDisplayFlags();
    info.symbol = GetSymbol(drawingType);
    info.groupDepth = GetGroupDepth();
    return info;
}

ElementDrawInfo Element::GetTechnicalDrawInfo(std::int32_t, std::int32_t drawingType) const
{
    ElementDrawInfo info;
    info.groupDepth = -1;
    info.shape = GetShape();
    info.decoration = GetDecoration();
    // A class's own placement is not consulted: position and angle only.
    info.deformation = Element::GetDeformation();
    info.displayFlags = GetDisplayFlags();
    info.symbol = GetSymbol(drawingType);
    return info;
}

Attributes Element::GetAttributes(std::int32_t kind) const
{
    Attributes attributes;
    auto& values = attributes.values;
    switch (kind) {
    case AttributeKind::Visibility:
        // Depth -1, an element through the panel, is tested first: such an element is visible from
        // both sides even when its ReverseSide flag is set.
        values["plw:visible"] = GetDepth() == -1                            ? "front back"
                                : (flags_ & ElementFlags::ReverseSide) != 0 ? "back"
                                                                            : "front";
        values["plw:print_element"] = IsPrinted() ? "1" : "0";
        break;
    case AttributeKind::Identification:
        values["plw.scalable"] = !IsScalable() ? "none" : IsFreelyScalable() ? "free" : "proportional";
        values["plw.id"] = wxString::Format("%u", GetId());
        values["plw.desc"] = EscapeDescription(GetDescription(0));
        values["plw.short_desc"] = GetDescription(1);
        // Names the outermost group, not the nearest one. An element outside any group gets no
        // "plw.group" entry at all.
        if (const Element* group = GetTopGroup())
            values["plw.group"] = wxString::Format("%u", group->GetId());
        break;
    case AttributeKind::Layer:
        // The second test may overwrite the first: an unprinted HPGL engraving gets "contour" and
        // then "engraving". A printed element that is no engraving gets no layer entry.
        if (!IsPrinted())
            values["layer"] = "contour";
        if (IsEngravingType(type_))
            values["layer"] = "engraving";
        break;
    default:
        break;
    }
    return attributes;
}

// Yields exactly one object for the element. With AttributeKind::None its attributes are empty.
MintingList Element::Mint(std::int32_t side, std::int32_t drawingType, std::int32_t attributeKind) const
{
    Attributes attributes = GetAttributes(attributeKind);
    MintingList list;
    list.push_back({GetDrawInfo(side, drawingType), std::move(attributes)});
    return list;
}

} // namespace Halvorn::PWCore
