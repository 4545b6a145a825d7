/*
 * Two routes turn a double into text. The plain one runs snprintf, whose decimal separator follows
 * the locale, and FromLocaleText then decodes the bytes. The readable one runs to_chars, which
 * ignores the locale, and takes the plain route only for NaN and infinities.
 */
#include "Interpreter/Text/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cwchar>

namespace Expr {
namespace {

// Text that snprintf wrote in the locale's multibyte encoding.
std::u16string FromLocaleText(const char* text, int length)
{
    std::u16string result;
    bool ascii = true;
    for (int i = 0; i < length; ++i)
        ascii = ascii && static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii)
        return std::u16string(text, text + length);
    std::mbstate_t state{};
    const char* source = text;
    wchar_t wide[64];
    const std::size_t n = std::mbsrtowcs(wide, &source, 63, &state);
    // Bytes that the locale's encoding cannot decode end here and are widened one by one instead.
    if (n == static_cast<std::size_t>(-1))
        return std::u16string(text, text + length);
    for (std::size_t i = 0; i < n; ++i)
        result.push_back(static_cast<char16_t>(wide[i]));
    return result;
}

std::u16string GText(double x)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%g", x);
    return FromLocaleText(buffer, length);
}

} // namespace

std::u16string PlainFloatText(double x)
{
    return GText(x);
}

std::u16string ReadableFloatText(double x)
{
    if (!std::isfinite(x))
        return GText(x);
    // The fixed notation of the largest double has 309 digits, that of the
    // smallest one 325 decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    std::u16string text(buffer, result.ptr);
    // A whole number comes without a point: 2.0 gives "2", which becomes "2.0".
    if (text.find(u'.') == std::u16string::npos)
        text += u".0";
    return text;
}

} // namespace Expr
