// The 2D drafters: they turn the minting objects of a panel's elements into
// styled drawings, each with the attribute map of its element, which the
// panel export hands to an artist. The concrete drafters (natural,
// technical, weighing) decide the styles.
#pragma once

#include "Drawing/Drawing.h"
#include "Panel/ElementDrawInfo.h"

#include <any>
#include <cstdint>
#include <utility>
#include <vector>

namespace Halvorn {

// What a drafter's result holds: the drawings in the order drafted, each
// with its attributes.
using DraftedDrawings = std::vector<std::pair<Drawing, PWCore::Attributes>>;

class Drafter2dBase {
public:
    virtual ~Drafter2dBase() = default;
    // Drafts one element item.
    virtual void Put(const PWCore::ElementDrawInfo& item, const PWCore::Attributes& attributes) = 0;
    // The outline, as the natural drafter takes it (front or rear view).
    virtual void PutWithView(const PWCore::ElementDrawInfo& item, const PWCore::Attributes& attributes) = 0;
    // The outline, as the technical and weighing drafters take it.
    virtual void PutBorder(const PWCore::ElementDrawInfo& item, const PWCore::Attributes& attributes) = 0;
    // The side (0 front) and the drawing type the drafter mints for.
    virtual std::int32_t GetMintSide() const = 0;
    virtual std::int32_t GetDrawingType() const = 0;
    // The drafted drawings (a DraftedDrawings), taken out: the drafter is
    // empty afterwards.
    virtual std::any GetResult() = 0;

protected:
    Drafter2dBase() = default;
    Drafter2dBase(const Drafter2dBase&) = default;
    Drafter2dBase& operator=(const Drafter2dBase&) = default;
};

} // namespace Halvorn
