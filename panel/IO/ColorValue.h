// A colour as four bytes in memory: red, green, blue and alpha. The INI files
// and colour databases write a colour as one 32-bit integer with red in the
// lowest byte, then green, then blue (0x0000FF is red).
#pragma once

#include <cstdint>

namespace Halvorn::PWCore {

struct ColorValue {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend bool operator==(const ColorValue&, const ColorValue&) = default;
};

// The opaque colour of an integer colour value: red, green and blue from its
// three low bytes, alpha 255; the top byte is ignored.
inline ColorValue OpaqueColor(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>((value >> 16) & 0xFF), 255};
}

} // namespace Halvorn::PWCore
