#include "Drawing/PrintColour.h"

namespace Halvorn {

namespace {

std::uint32_t Channel(std::uint32_t colour, int index)
{
    return (colour >> (8 * index)) & 0xFFu;
}

} // namespace

std::uint32_t ComposePrintColour(std::uint32_t colour, const std::array<std::uint8_t, 3>& background,
                                 std::uint8_t alpha, bool dropWhite)
{
    const std::uint32_t own = Channel(colour, 3);
    if (own == 0)
        return colour;
    const std::uint32_t red = Channel(colour, 0);
    if (dropWhite && red == 255 && Channel(colour, 1) >= red && Channel(colour, 2) >= red)
        return colour & 0x00FFFFFFu;
    // Alpha scaled to 0..65025, mixed with rounding.
    const std::uint32_t a = own * alpha;
    std::uint32_t result = 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t mixed = (Channel(colour, i) * a + background[i] * (65025u - a) + 32512u) / 65025u;
        result |= mixed << (8 * i);
    }
    return result;
}

} // namespace Halvorn
