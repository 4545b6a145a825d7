#include "Drawing/RasterImage.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Halvorn {

std::uint8_t CoverageOf(double opacity)
{
    const double coverage = std::round(opacity * 255.0);
    if (!(coverage > 0.0))
        return 0;
    return static_cast<std::uint8_t>(std::min(coverage, 255.0));
}

template <>
void RasterImageTemplate<unsigned int>::Colorize(const ByteColour& colour, double opacity, bool whiteTransparent)
{
    const std::uint8_t coverage = CoverageOf(opacity);
    // Rendered pictures have large areas of equal pixels: each distinct
    // pixel is blended once.
    std::unordered_map<unsigned int, unsigned int> blended;
    for (unsigned int& pixel : bitmap.pixels) {
        auto [entry, added] = blended.try_emplace(pixel, 0u);
        if (added)
            entry->second = PixelOf(BlendPrintColor(ColourOf(pixel), colour, coverage, whiteTransparent));
        pixel = entry->second;
    }
}

template <>
void RasterImageTemplate<unsigned int>::Colorize(const RasterImageTemplate& colours, double opacity,
                                                 bool whiteTransparent)
{
    if (colours.bitmap.pixels.size() < bitmap.pixels.size())
        throw Error("Colorize: the colour image is smaller than the image.");
    const std::uint8_t coverage = CoverageOf(opacity);
    std::unordered_map<std::uint64_t, unsigned int> blended;
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        unsigned int& pixel = bitmap.pixels[i];
        const unsigned int under = colours.bitmap.pixels[i];
        auto [entry, added] = blended.try_emplace((std::uint64_t(pixel) << 32) | under, 0u);
        if (added)
            entry->second = PixelOf(BlendPrintColor(ColourOf(pixel), ColourOf(under), coverage, whiteTransparent));
        pixel = entry->second;
    }
}

} // namespace Halvorn
