// The technical drafter: line drawings without fills for the DXF export.
#pragma once

#include "Display/Drafter2dBase.h"

namespace Halvorn {

class Drafter2dTechnical : public Drafter2dBase {
public:
    explicit Drafter2dTechnical(const DraftOptions& options = DraftOptions::Technical());

    // Front side, natural drawing type.
    std::int32_t GetMintSide() const override { return 0; }
    std::int32_t GetDrawingType() const override { return 1; }

    // The table's Area style, dashed on the reverse side, the line blue for
    // help elements, else in the given colour.
    FancyPath::Style GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags, std::int32_t depth,
                                     bool hasColour, std::uint32_t colour) const override;
    // The front or bottom edge style (exchanged on the reverse side), black
    // for countersinks, blue for help elements.
    FancyPath::Style EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                 StyleType type) const override;
};

} // namespace Halvorn
