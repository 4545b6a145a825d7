// The print colouring pass shared by the colourings of a picture: each
// pixel printed over what lies under it, each distinct pair of pixel and
// underlay blended once, as rendered pictures have large areas of equal
// pixels.
#pragma once

#include "Drawing/ColourArithmetic.h"
#include "Drawing/RasterImage.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Halvorn {

// Pixel i of the image becomes BlendPrintColor of itself over
// colourOf(underOf(i)) with the coverage of the opacity: underOf(i) is a
// 32-bit value naming what lies under pixel i, colourOf its colour.
template <class UnderOf, class UnderColour>
void PrintOver(RasterImageTemplate<unsigned int>& image, double opacity, bool whiteTransparent, UnderOf&& underOf,
               UnderColour&& colourOf)
{
    const std::uint8_t coverage = CoverageOf(opacity);
    std::unordered_map<std::uint64_t, unsigned int> blended;
    std::vector<unsigned int>& pixels = image.bitmap.pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t under = underOf(i);
        auto [entry, added] = blended.try_emplace((std::uint64_t(pixels[i]) << 32) | under, 0u);
        if (added)
            entry->second = PixelOf(BlendPrintColor(ColourOf(pixels[i]), colourOf(under), coverage, whiteTransparent));
        pixels[i] = entry->second;
    }
}

} // namespace Halvorn
