// Colours of printed items as they appear on the panel.
#pragma once

#include <array>
#include <cstdint>

namespace Halvorn {

// The colour (red in the lowest byte, then green, blue, alpha) as printed
// over the opaque background (red, green, blue) with the print's alpha byte
// as coverage: BlendPrintColor on colour numbers. A colour whose own alpha
// is 0 comes back unchanged; with dropWhite, white comes back with alpha 0
// (white is not printed); on white at full coverage an opaque colour is
// itself, at coverage 0 the background.
std::uint32_t ComposePrintColour(std::uint32_t colour, const std::array<std::uint8_t, 3>& background,
                                 std::uint8_t alpha, bool dropWhite);

} // namespace Halvorn
