// The first base with virtual operations of every panel element: what hands
// an element's drawing description, export attributes and export drawing
// items to displays, drafters and exporters.
#pragma once

#include "Panel/Model/ElementDrawInfo.h"

#include <cstdint>

namespace Halvorn::PWCore {

class MintingBase {
public:
    virtual ~MintingBase() = default;

    // The drawing item of the side (0 front) for the drawing type.
    virtual ElementDrawInfo GetDrawInfo(std::int32_t side, std::int32_t drawingType) const = 0;
    // The export attributes of the kind (an AttributeKind).
    virtual Attributes GetAttributes(std::int32_t kind) const = 0;
    // The drawing items with their attributes, one per item the element
    // exports.
    virtual MintingList Mint(std::int32_t side, std::int32_t drawingType, std::int32_t attributeKind) const = 0;

protected:
    MintingBase() = default;
    MintingBase(const MintingBase&) = default;
    MintingBase& operator=(const MintingBase&) = default;
};

} // namespace Halvorn::PWCore
