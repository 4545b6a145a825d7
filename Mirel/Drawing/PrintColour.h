// Colours of printed items as they appear on the panel.
#pragma once

#include <array>
#include <cstdint>

namespace Halvorn {

// The colour (red in the lowest byte, then green, blue, alpha) as printed
// over the opaque background (red, green, blue) with the print's alpha
// byte:
//  - a colour whose own alpha is 0 comes back unchanged (nothing printed);
//  - with dropWhite, white (red 255 and green and blue not below it) comes
//    back with alpha 0: white is not printed;
//  - otherwise the colour's alpha is scaled by the alpha byte, the colour
//    is mixed over the background with it (rounded to the nearest byte) and
//    the result is opaque, as the print is seen on the panel.
std::uint32_t ComposePrintColour(std::uint32_t colour, const std::array<std::uint8_t, 3>& background,
                                 std::uint8_t alpha, bool dropWhite);

} // namespace Halvorn
