/*
 * Adapts the natural drafter only at construction, through its options and its Area style; all
 * drawing is inherited.
 */
#include "Display/Drafter2dPreview.h"

namespace Halvorn {

namespace {

DraftOptions PreviewOptions(DraftOptions options)
{
    options.fullEdgeSurfaces = true;
    options.referenceCrosses = false;
    return options;
}

} // namespace

Drafter2dPreview::Drafter2dPreview(const DraftOptions& options) : Drafter2dNatural(PreviewOptions(options))
{
    FancyPath::Style area = GetStyle(StyleType::Area);
    // The top byte is the alpha: 255 becomes 204, and the colour bits stay unchanged.
    const auto alpha = static_cast<std::uint32_t>(static_cast<double>(area.LineColor >> 24) * Factor);
    area.LineColor = (area.LineColor & 0x00ffffffu) | (alpha << 24);
    SetStyle(StyleType::Area, area);
}

} // namespace Halvorn
