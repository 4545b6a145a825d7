// The mask drafters: the panel black, holes and edges white, for print
// (Drafter2dPrint), mill (Drafter2dMillMask) and UV print
// (Drafter2dUvPrint) masks. They share one style table and one set of rules.
#pragma once

#include "Display/Drafter2dBase.h"

namespace Halvorn {

class Drafter2dMaskBase : public Drafter2dBase {
public:
    // The table's Area style, filled with the given colour for printed
    // elements, unfilled on the reverse side (through cuts excepted);
    // tracks stroked with their width in the fill colour.
    FancyPath::Style GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags, std::int32_t depth,
                                     bool hasColour, std::uint32_t colour) const override;
    // The table's edge style; on the reverse side front edges unfilled and
    // bottom edges filled. Throws Halvorn::Bug "Drafter2D::EdgeDrawing: Edge
    // style must be either EdgeFront or EdgeBottom." for another type on
    // the reverse side.
    FancyPath::Style EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                 StyleType type) const override;

protected:
    explicit Drafter2dMaskBase(const DraftOptions& options);
};

class Drafter2dPrint : public Drafter2dMaskBase {
public:
    explicit Drafter2dPrint(const DraftOptions& options = DraftOptions()) : Drafter2dMaskBase(options) {}
    std::int32_t GetMintSide() const override { return 1; }
    std::int32_t GetDrawingType() const override { return 2; }
};

class Drafter2dMillMask : public Drafter2dMaskBase {
public:
    explicit Drafter2dMillMask(const DraftOptions& options = DraftOptions()) : Drafter2dMaskBase(options) {}
    std::int32_t GetMintSide() const override { return 0; }
    std::int32_t GetDrawingType() const override { return 2; }

protected:
    // The base body; an outline flood-printed white becomes a white
    // printable path printed against white.
    Drawing MakeBorderDrawing(const PWCore::ElementDrawInfo& info) const override;
};

class Drafter2dUvPrint : public Drafter2dMaskBase {
public:
    explicit Drafter2dUvPrint(const DraftOptions& options = DraftOptions()) : Drafter2dMaskBase(options) {}
    std::int32_t GetMintSide() const override { return 0; }
    std::int32_t GetDrawingType() const override { return 2; }
};

} // namespace Halvorn
