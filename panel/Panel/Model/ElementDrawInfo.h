// What displays, drafters and exporters receive of an element: the drawing
// item (its machining description, decoration, placement, display flags, an
// optional symbol and how deep it sits in groups) and the named attributes
// that the SVG and DXF writers put into their output.
#pragma once

#include "Geometry/Transformation.h"
#include "Panel/Model/ElementDecoration.h"
#include "Panel/Model/ElementShape.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The bits of DisplayFlags::bits.
namespace DisplayFlagBits {
inline constexpr std::int32_t HelpElement = 0x1;
inline constexpr std::int32_t Printed = 0x2;
// The print is underlaid with white, and white is printed.
inline constexpr std::int32_t WhiteUnderprint = 0x4;
inline constexpr std::int32_t PrintWhite = 0x8;
inline constexpr std::int32_t MilledAfterwards = 0x20;
inline constexpr std::int32_t Engraved = 0x40;
} // namespace DisplayFlagBits

// What the displays are told about an element besides its shape.
struct DisplayFlags {
    // 0x1 help element, 0x2 printed, 0x20 milled afterwards.
    std::int32_t bits = 0;
    // 2 for the element base.
    std::int32_t layer = 2;
    // 1 on the reverse side, else 0.
    std::int32_t side = 0;

    friend bool operator==(const DisplayFlags&, const DisplayFlags&) = default;
};

// An extra drawing that some element classes attach to their drawing item
// (the symbols of holes and bolts).
class ElementSymbol {
public:
    virtual ~ElementSymbol() = default;
    virtual std::unique_ptr<ElementSymbol> Clone() const = 0;
};

struct ElementDrawInfo {
    ElementDrawInfo() = default;
    // Copies clone the symbol.
    ElementDrawInfo(const ElementDrawInfo& other);
    ElementDrawInfo& operator=(const ElementDrawInfo& other);
    ElementDrawInfo(ElementDrawInfo&&) = default;
    ElementDrawInfo& operator=(ElementDrawInfo&&) = default;

    ElementShape shape;
    ElementDecoration decoration;
    // The element's geometry, in millimetres relative to its reference point,
    // placed on the panel.
    Halvorn::Placement deformation;
    DisplayFlags displayFlags;
    std::unique_ptr<ElementSymbol> symbol;
    // The number of groups around the element; -1 in technical drawing items.
    std::int32_t groupDepth = 0;
};

// Export attributes: name to value, ordered by name, and a free text of the
// element class.
struct Attributes {
    std::map<wxString, wxString> values;
    wxString text;
};

struct MintingObject {
    ElementDrawInfo drawInfo;
    Attributes attributes;
};

using MintingList = std::vector<MintingObject>;

// The export-attribute kinds an element answers.
namespace AttributeKind {
inline constexpr std::int32_t None = 0; // the panel exporter's: no attributes
inline constexpr std::int32_t Visibility = 1;
inline constexpr std::int32_t Identification = 2;
inline constexpr std::int32_t Layer = 3;
} // namespace AttributeKind

} // namespace Halvorn::PWCore
