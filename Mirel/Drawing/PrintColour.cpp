/*
 * Unpacks a colour number into bytes, blends it through BlendPrintColor over an opaque background
 * and packs the result in the same byte order.
 */
#include "Drawing/PrintColour.h"

#include "Drawing/ColourArithmetic.h"

namespace Halvorn {

std::uint32_t ComposePrintColour(std::uint32_t colour, const std::array<std::uint8_t, 3>& background,
                                 std::uint8_t alpha, bool dropWhite)
{
    ByteColour source{};
    // 0x80FF0010 gives 16, 0, 255, 128.
    for (int i = 0; i < 4; ++i)
        source[i] = static_cast<std::uint8_t>(colour >> (8 * i));
    const ByteColour seen =
        BlendPrintColor(source, {background[0], background[1], background[2], 255}, alpha, dropWhite);
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i)
        result |= static_cast<std::uint32_t>(seen[i]) << (8 * i);
    return result;
}

} // namespace Halvorn
