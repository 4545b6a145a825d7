// The parametric drafters: outlines only, seen from the back;
// Drafter2dParametricEngrave adds the styles of engraving tracks, so its
// residual-edge layer can be drawn.
#pragma once

#include "Display/Drafter2dBase.h"

namespace Halvorn {

class Drafter2dParametric : public Drafter2dBase {
public:
    explicit Drafter2dParametric(const DraftOptions& options = DraftOptions());

    std::int32_t GetMintSide() const override { return 1; }
    std::int32_t GetDrawingType() const override { return 2; }

    // The table's Area style, dashed on the reverse side, red lines for
    // elements milled afterwards.
    FancyPath::Style GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags, std::int32_t depth,
                                     bool hasColour, std::uint32_t colour) const override;
    // The front or bottom edge style (exchanged on the reverse side), red
    // for milled afterwards, then blue for help elements.
    FancyPath::Style EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                 StyleType type) const override;
};

class Drafter2dParametricEngrave : public Drafter2dParametric {
public:
    explicit Drafter2dParametricEngrave(const DraftOptions& options = DraftOptions());
};

} // namespace Halvorn
