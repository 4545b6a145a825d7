/*
 * Turns type numbers into element objects through one table of creator functions, which serves
 * both loading from a panel file and copying. ReadElement takes the type from a record header,
 * makes an empty element through CreateElement and lets it load itself; a type without a class
 * costs only the skipping of its bytes. CreateElementCopy has two ways: with a living panel it
 * makes an empty element and then copies the state in, without one it hands the source to the
 * creator. The table is shared by the whole program and can be extended by RegisterElementClass,
 * so an entry made there takes effect for later reads and copies alike.
 */
#include "Panel/Elements/ElementReading.h"

#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/LibElement.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"

#include <algorithm>
#include <map>

namespace Halvorn::PWCore {

namespace {

// Records that are stepped over are read in pieces of this size.
constexpr std::size_t SkipChunk = 4096;

// The element of a class whose making reads nothing of the record, with the
// source's state when one is given; null when CopyFrom refuses it.
std::unique_ptr<Element> MadeAsCopy(std::unique_ptr<Element> element, const Element* source)
{
    // A refused copy destroys the half-made element rather than handing out one with default
    // state.
    if (source && !element->CopyFrom(*source))
        return nullptr;
    return element;
}

std::unique_ptr<Element> CreateGroup(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    // Group has its source applied after construction, since its constructor is given only the
    // panel; most creators below pass the source on to the constructor instead.
    return MadeAsCopy(std::make_unique<Group>(std::move(panel)), source);
}

std::unique_ptr<Element> CreateHole(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<Hole>(std::move(panel), source);
}

std::unique_ptr<Element> CreateBorder(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<Border>(std::move(panel), source);
}

std::unique_ptr<Element> CreateRectHole(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<RectHole>(std::move(panel), source);
}

std::unique_ptr<Element> CreatePlane(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<Plane>(std::move(panel), source);
}

std::unique_ptr<Element> CreateDHole(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<DHole>(std::move(panel), source);
}

std::unique_ptr<Element> CreateBolt(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<Bolt>(std::move(panel), source);
}

std::unique_ptr<Element> CreateSlotCircle(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<SlotCircle>(std::move(panel), source);
}

std::unique_ptr<Element> CreateDXFContour(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<DXFContour>(std::move(panel), source);
}

std::unique_ptr<Element> CreateGraphItem(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<GraphItem>(std::move(panel), source);
}

std::unique_ptr<Element> CreateTextGravur(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<TextGravur>(std::move(panel), source);
}

std::unique_ptr<Element> CreateGravurItem(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<GravurItem>(std::move(panel), source);
}

std::unique_ptr<Element> CreateHPGLGravur(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<HPGLGravur>(std::move(panel), source);
}

std::unique_ptr<Element> CreateLibElement(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    // As with Group, the constructor gets no source, so the copy is made in a second step and a
    // refusal gives null.
    return MadeAsCopy(std::make_unique<LibElement>(std::move(panel)), source);
}

// A static inside the function is built on first use, so a registration that runs during program
// start already finds the built-in classes in place and can replace one of them.
std::map<std::uint32_t, ElementCreator>& Creators()
{
    static std::map<std::uint32_t, ElementCreator> creators{{ElementTypeNumber::Group, &CreateGroup},
                                                            {ElementTypeNumber::Border, &CreateBorder},
                                                            {ElementTypeNumber::Hole, &CreateHole},
                                                            {ElementTypeNumber::RectHole, &CreateRectHole},
                                                            {ElementTypeNumber::Plane, &CreatePlane},
                                                            {ElementTypeNumber::DHole, &CreateDHole},
                                                            {ElementTypeNumber::SlotCircle, &CreateSlotCircle},
                                                            {ElementTypeNumber::Bolt, &CreateBolt},
                                                            {ElementTypeNumber::TextGravur, &CreateTextGravur},
                                                            {ElementTypeNumber::DXFContour, &CreateDXFContour},
                                                            {ElementTypeNumber::GraphItem, &CreateGraphItem},
                                                            {ElementTypeNumber::GravurItem, &CreateGravurItem},
                                                            {ElementTypeNumber::HPGLGravur, &CreateHPGLGravur},
                                                            {ElementTypeNumber::LibElement, &CreateLibElement}};
    return creators;
}

} // namespace

// Registering a null creator switches a type off: the lookups treat an entry without a function
// like a missing entry.
void RegisterElementClass(std::uint32_t type, ElementCreator creator)
{
    Creators()[type] = creator;
}

std::unique_ptr<Element> CreateElement(std::uint32_t type, std::weak_ptr<ElementPanel> panel)
{
    const auto found = Creators().find(type);
    // The null source tells the creator to make an element with default state.
    return found == Creators().end() || !found->second ? nullptr : found->second(std::move(panel), nullptr);
}

std::unique_ptr<Element> ReadElement(TCodeRead& reader, std::weak_ptr<ElementPanel> panel, std::uint8_t mode)
{
    RecordHeader header;
    // Without a header neither the type nor the length is known, so the reader cannot find the
    // next record and loading has to stop.
    if (!reader.ReadRecordHeader(&header))
        throw TLoadError(LoadErrorBadData, "An element record header cannot be read");
    std::unique_ptr<Element> element = CreateElement(header.type, std::move(panel));
    if (!element) {
        // The record's bytes must still be consumed, or the next call would take them for a
        // header. A length of 10000 is read as 4096, 4096 and 1808 bytes; a length of 0 reads
        // nothing.
        std::uint8_t scratch[SkipChunk];
        for (std::size_t left = header.length; left > 0;) {
            const std::size_t n = std::min(left, SkipChunk);
            ReadExactly(reader, scratch, n);
            left -= n;
        }
        return nullptr;
    }
    element->Load(reader, mode);
    // Done after loading, because the record itself can bring in the unset value.
    if (element->GetUnitSystem() == -1)
        element->SetUnitSystem(0);
    return element;
}

std::unique_ptr<Element> CreateElementCopy(const Element& source, std::weak_ptr<ElementPanel> panel)
{
    // Tested before the table is asked, so higher type numbers are refused even when a class is
    // registered for them.
    if (source.GetType() > ElementTypeNumber::GraphItem)
        return nullptr;
    // Decides the way of copying before the pointer is moved from. An expired pointer counts as no
    // panel, whether it was never set or its panel is gone.
    if (!panel.expired()) {
        std::unique_ptr<Element> copy = CreateElement(source.GetType(), std::move(panel));
        // A null copy, from a type without class, passes through as null.
        if (copy && !copy->CopyFrom(source))
            return nullptr;
        return copy;
    }
    // Without a panel the copy is made as a copy from the start, so that
    // what its class reads while it is made is read from the source's
    // record.
    const auto found = Creators().find(source.GetType());
    return found == Creators().end() || !found->second ? nullptr : found->second(std::move(panel), &source);
}

} // namespace Halvorn::PWCore
