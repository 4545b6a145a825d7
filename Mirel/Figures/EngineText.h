// The small text functions that build the engine's diagnostics, on byte
// strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Halvorn::Mirel {

// v in decimal while logLevel >= 0 or logSwitch is set, else the empty
// text; "ERROR inttostr" when the stream fails.
std::string IntToStr(std::int32_t v);
// The same gate, v formatted with "%d".
std::string IntToText(std::int32_t v);
// x as a default string stream writes it (six significant digits, as "%g"):
// 0.1f gives "0.1", 1234567.0f "1.23457e+06". Not gated.
std::string FloatToStr(float x);
// a followed by b.
std::string ConcatStr(std::string_view a, std::string_view b);
// The text lowered character by character with towlower, through the wide
// characters of the C library's current locale; the empty text when it
// cannot be converted.
std::string ToLowerText(const std::string& text);
// A .. Z and a .. z.
bool IsAsciiLetter(std::int32_t c);

} // namespace Halvorn::Mirel
