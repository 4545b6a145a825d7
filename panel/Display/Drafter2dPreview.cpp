#include "Display/Drafter2dPreview.h"

#include "Support/Goof.h"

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
    FancyPath::Style area{0, 0, 0, 0, 0.0};
    try {
        area = GetStyle(StyleType::Area);
    } catch (const Bug&) {
    }
    const auto alpha = static_cast<std::uint32_t>(static_cast<double>(area.LineColor >> 24) * Factor);
    area.LineColor = (area.LineColor & 0x00ffffffu) | (alpha << 24);
    SetStyle(StyleType::Area, area);
}

} // namespace Halvorn
