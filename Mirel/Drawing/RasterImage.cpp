/*
 * Both Colorize overloads run the same PrintOver pass and differ only in two callbacks: one gives
 * the value under pixel i, the other turns that value into a colour.
 */
#include "Drawing/RasterImage.h"

#include "Drawing/PrintColouring.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

std::uint8_t CoverageOf(double opacity)
{
    const double coverage = std::round(opacity * 255.0);
    // Negated so that NaN gives 0 as well; an opacity of 0.5 gives 127.5, rounded to 128.
    if (!(coverage > 0.0))
        return 0;
    return static_cast<std::uint8_t>(std::min(coverage, 255.0));
}

template <>
void RasterImageTemplate<unsigned int>::Colorize(const ByteColour& colour, double opacity, bool whiteTransparent)
{
    PrintOver(
        *this, opacity, whiteTransparent, [](std::size_t) { return 0u; }, [&colour](std::uint32_t) { return colour; });
}

template <>
void RasterImageTemplate<unsigned int>::Colorize(const RasterImageTemplate& colours, double opacity,
                                                 bool whiteTransparent)
{
    // Must come before the pass, whose callback indexes the colour image without a bounds check.
    if (!SameSize(colours.bitmap, bitmap))
        throw Error("Colorize: the colour image is not the size of the image.");
    PrintOver(
        *this, opacity, whiteTransparent, [&colours](std::size_t i) { return colours.bitmap.pixels[i]; },
        [](std::uint32_t under) { return ColourOf(under); });
}

} // namespace Halvorn
