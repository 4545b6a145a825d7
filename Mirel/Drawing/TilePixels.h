// Rendered straight RGBA pixels of a printed PDF page as the colour and
// alpha bytes of a window picture: coloured as printed on the panel's
// material, blended onto white, with near-white cleared and the
// anti-aliased edges kept.
#pragma once

#include <cstdint>
#include <functional>

namespace Halvorn {

struct TileColouring {
    // Red, green and blue in the lowest three bytes; red, green and blue
    // 255 with the fourth byte 0 is no colouring.
    std::uint32_t printColor = 0x00FFFFFFu;
    // White and near-white pixels keep their alpha (with colouring or on
    // the edges).
    bool keepWhite = false;
    // Partly transparent pixels beside transparency keep their own colour
    // and alpha.
    bool protectEdges = false;
    // The lowest edge mark that spreads further.
    std::int32_t edgeFloor = 253;
};

// Whether the print colour word means no colouring.
inline bool IsNoColouring(std::uint32_t printColor)
{
    return printColor == 0x00FFFFFFu;
}

// Writes width x height pixels of rgba into rgb (3 bytes a pixel) and alpha
// (1 byte a pixel). White (255, 255, 255) stays white. Without colouring: a
// transparent pixel stays clear, an edge pixel keeps its colour and alpha,
// any other is blended onto white and made opaque. With colouring each
// channel is tinted towards the print colour (each channel at least 20) and
// keeps its alpha. With colouring or on edges, pixels above 253 in all three
// channels are cleared unless keepWhite. proceed is asked before every row;
// false when it said no (the output is then partly written).
bool ConvertTilePixels(const std::uint8_t* rgba, std::int32_t width, std::int32_t height,
                       const TileColouring& colouring, std::uint8_t* rgb, std::uint8_t* alpha,
                       const std::function<bool()>& proceed = {});

} // namespace Halvorn
