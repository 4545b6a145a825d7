// The switches a 2D drafter is built with, and the keys of the drafters'
// style tables.
#pragma once

#include <cstdint>

namespace Halvorn {

struct DraftOptions {
    // The natural drafter's switches everywhere: everything drawn, edges as
    // rings split into fill and outline, the outline on top, reference
    // crosses, prints at full opacity.
    DraftOptions() = default;

    // The technical drawing of the DXF export: edges as whole offset
    // surfaces, no split fills, no outline on top.
    static DraftOptions Technical();
    // The weighing of the panel material: surfaces only, prints without
    // opacity.
    static DraftOptions ForWeighing();
    // Fills this record with the weighing preset.
    void SetWeighing();

    // Surfaces of elements that are not printed, and the outline's body.
    bool drawSurfaces = true;
    // Each element's symbol drawing.
    bool drawSymbols = true;
    // Printed elements in their own layers with their surfaces; when clear
    // they are sorted like the others and their surfaces left out.
    bool drawPrints = true;
    // Help elements; when clear they are drawn nowhere (only their
    // reference crosses remain).
    bool drawHelpElements = true;
    // Edges as whole offset surfaces instead of rings.
    bool fullEdgeSurfaces = false;
    // An edge drawing as a fill item and an outline item.
    bool splitEdgeFill = true;
    // Engravings with a residual front edge get the residual-edge layer.
    bool drawResidualEdges = false;
    // Not read by the drafters.
    bool spareFlagA = false;
    bool spareFlagB = true;
    // The outline once more on top of everything, a dashed hairline.
    bool borderOnTop = true;
    // A reference cross for every element put.
    bool referenceCrosses = true;
    // The opacity of every printable the drafter makes.
    double printOpacity = 1.0;
};

// The keys of the style tables.
enum class StyleType : std::uint32_t {
    Area = 0,          // the surfaces of an element
    EdgeFront = 1,     // an edge seen from the front
    EdgeBottom = 2,    // an edge seen from the bottom
    PanelOutline = 3,  // the panel outline
    ResidualTrack = 4, // an engraving track under a residual edge
    EngraveTrack = 5,  // an engraving track
};

} // namespace Halvorn
