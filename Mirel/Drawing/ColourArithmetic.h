// Byte colour arithmetic of the drawing output: the product and quotient of
// channel values (0-255) and the blend that shows an ink colour with some
// coverage printed on a coloured panel; hexadecimal colour texts.
// Colours are red, green, blue, alpha; alpha 255 is opaque.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Halvorn {

using ByteColour = std::array<std::uint8_t, 4>;

// a * b / 255, rounded to the nearest integer.
std::uint8_t ColorMultiply(std::uint8_t a, std::uint8_t b);
// 255 * a / b rounded, halves up. Halvorn::Bug "Error in Color calculation:
// Division by zero not defined!" for b = 0, then "Error in Color
// calculation: Divisor smaller than divident!" for b < a.
std::uint8_t ColorDivide(std::uint8_t a, std::uint8_t b);
// Whether a + b exceeds 255.
bool ColorSumOverflows(std::uint8_t a, std::uint8_t b);
// The colour seen when the source, weakened to the coverage (0-255), is
// printed over the background: a transparent source comes back as it is,
// with whiteTransparent a white source becomes transparent; on white the
// ink is mixed in by its coverage, on a colour the ink's white part is
// removed, the background darkened by the ink and tinted with it.
ByteColour BlendPrintColor(const ByteColour& source, const ByteColour& background, std::uint8_t coverage,
                           bool whiteTransparent);
// "#" and the three bytes as a little-endian number in six lower-case
// hexadecimal digits: the third byte first.
std::string FormatHexColor24(const std::array<std::uint8_t, 3>& bytes);
// The same for four bytes in eight digits: the fourth byte first.
std::string FormatHexColor32(const std::array<std::uint8_t, 4>& bytes);

} // namespace Halvorn
