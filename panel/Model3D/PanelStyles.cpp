/*
 * Splits packed colour integers into bytes and pairs each with its gloss as an opaque look.
 */
#include "Model3D/PanelStyles.h"

namespace Halvorn::PWCore {

namespace {

SurfaceLook LookOf(double gloss, std::int32_t colour)
{
    // 0x00204080 gives red 128, green 64 and blue 32; the top byte is dropped.
    const auto value = static_cast<std::uint32_t>(colour);
    return {gloss, static_cast<std::uint8_t>(value & 0xff), static_cast<std::uint8_t>((value >> 8) & 0xff),
            static_cast<std::uint8_t>((value >> 16) & 0xff), 255};
}

} // namespace

PanelStyles PanelStylesOf(const PanelMaterialInfo& material)
{
    return {LookOf(material.substanceGloss, material.substanceColour),
            LookOf(material.materialGloss, material.colourValue), material.coated};
}

} // namespace Halvorn::PWCore
