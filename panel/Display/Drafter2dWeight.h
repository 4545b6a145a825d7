// The weighing drafter: every surface and edge filled with the grey level of
// its depth against the depth scale (the panel thickness), red for the front
// side and green for the back, the outline blue; the weighing artist paints
// these into the channels it measures.
#pragma once

#include "Display/Drafter2dBase.h"

namespace Halvorn {

class Drafter2dWeight : public Drafter2dBase {
public:
    // Depths are scaled by depthScale micrometres (the panel thickness).
    // Throws Halvorn::ValueError when the depth scale is 0 or less: no
    // depth could be scaled by it.
    Drafter2dWeight(std::int32_t depthScale, const DraftOptions& options);
    // Depth scale 1.
    explicit Drafter2dWeight(const DraftOptions& options = DraftOptions::ForWeighing());

    std::int32_t GetMintSide() const override { return 0; }
    std::int32_t GetDrawingType() const override { return 3; }
    std::int32_t DepthScale() const { return depthScale_; }

    // The colour with its red byte (front) or green byte (back) set to the
    // grey level of the depth: 255 for a through cut (-1), else
    // (depth × 255) / depth scale truncated towards zero, 255 from 255 up.
    // Throws Halvorn::Bug "Drafter2dWeight: Found object with negative
    // depth!" for a level below 0 (small negative depths truncate to 0).
    std::uint32_t GreyLevel(std::uint32_t colour, std::int32_t depth, bool front) const;

    // The Area style filled with the grey level of the depth.
    FancyPath::Style GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags, std::int32_t depth,
                                     bool hasColour, std::uint32_t colour) const override;
    // The Area style filled with the grey level of the edge's mean depth
    // (the depth offset plus half the depth the flank or rounding adds), on
    // the side the edge faces.
    FancyPath::Style EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                 StyleType type) const override;

protected:
    // Nothing for engravings (display kinds 3 and 100) and tracks, whose
    // material the edges account for; else the base item without colour.
    std::optional<DrawingItem> DrawFancyPath(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                             std::int32_t depth, bool hasColour, std::uint32_t colour) const override;

private:
    std::int32_t depthScale_;
};

} // namespace Halvorn
