/*
 * Splits RGBA pixels into separate colour and alpha arrays, row by row. An edge mask made
 * beforehand and the presence of a print colour decide how a pixel is treated. Its colour and its
 * alpha are chosen by separate tests, so a pixel can be white in rgb and clear in alpha.
 */
#include "Drawing/TilePixels.h"

#include "Support/ImageConversion.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Halvorn {

bool ConvertTilePixels(const std::uint8_t* rgba, std::int32_t width, std::int32_t height,
                       const TileColouring& colouring, std::uint8_t* rgb, std::uint8_t* alpha,
                       const std::function<bool()>& proceed)
{
    if (width <= 0 || height <= 0)
        return true;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Stays all zero without edge protection, so that no pixel then counts as an edge.
    std::vector<std::uint8_t> mask(count, 0);
    if (colouring.protectEdges)
        MarkAlphaEdges(rgba, mask.data(), width, height, colouring.edgeFloor);
    const bool colour = !IsNoColouring(colouring.printColor);
    // 0x000000FF, for example, becomes 255, 20, 20.
    const std::uint8_t print[3] = {
        static_cast<std::uint8_t>(std::max<std::uint32_t>(20, colouring.printColor & 0xFFu)),
        static_cast<std::uint8_t>(std::max<std::uint32_t>(20, (colouring.printColor >> 8) & 0xFFu)),
        static_cast<std::uint8_t>(std::max<std::uint32_t>(20, (colouring.printColor >> 16) & 0xFFu))};
    for (std::int32_t row = 0; row < height; ++row) {
        if (proceed && !proceed())
            return false;
        for (std::int32_t column = 0; column < width; ++column) {
            const std::size_t i = static_cast<std::size_t>(row) * width + column;
            const std::uint8_t* p = rgba + 4 * i;
            const std::uint8_t a = p[3];
            const bool edge = mask[i] != 0;
            std::uint8_t* out = rgb + 3 * i;
            // Tested before alpha, so a fully transparent white pixel is written white, not black.
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
                out[0] = out[1] = out[2] = 255;
            } else if (!colour) {
                if (a == 0) {
                    out[0] = out[1] = out[2] = 0;
                } else if (edge) {
                    std::copy(p, p + 3, out);
                } else {
                    // Black with alpha 51 has a share of 0.2 and becomes a grey of about 204.
                    const float share = a / 255.0f;
                    for (int c = 0; c < 3; ++c)
                        out[c] = static_cast<std::uint8_t>(p[c] * share + (1.0f - share) * 255.0f);
                }
            } else {
                // Taking away the smallest channel leaves only the colour's excess over grey, so
                // greys get weight 0. For (200, 100, 50), d is 150, 50, 0 and the weight (4 + 11 +
                // 33) / 255, about 0.19.
                const int least = std::min({p[0], p[1], p[2]});
                const int d[3] = {p[0] - least, p[1] - least, p[2] - least};
                const double weight = (std::min(d[0], d[1]) * 0.08 + d[1] * 0.22 + d[0] * 0.22 + d[2] * 0.18) / 255.0;
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<std::uint8_t>(
                        TintChannel(a / 255.0, weight, static_cast<unsigned char>(d[c]), p[c], print[c]));
            }
            // The blend above already used up the partial alpha; keeping it would fade the pixel a
            // second time.
            if (!colour && !edge)
                alpha[i] = a != 0 ? 255 : 0;
            else
                alpha[i] = (!colouring.keepWhite && p[0] > 253 && p[1] > 253 && p[2] > 253) ? 0 : a;
        }
    }
    return true;
}

} // namespace Halvorn
