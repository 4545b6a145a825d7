// Conversions between the interpreter's UTF-16 text and the texts of its
// boundaries: wxString (UTF-32 on Linux), UTF-8 and single code points.
#pragma once

#include <string>
#include <string_view>

class wxString;

namespace Expr {

inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

inline bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Appends a code point as one unit, or as a surrogate pair above U+FFFF.
void AppendCodePoint(std::u16string& text, char32_t codePoint);

// The decimal digits of a number, with a "-" when it is negative.
std::u16string DecimalText(long long n);
std::u16string DecimalText(unsigned long long n);
inline std::u16string DecimalText(int n)
{
    return DecimalText(static_cast<long long>(n));
}
inline std::u16string DecimalText(long n)
{
    return DecimalText(static_cast<long long>(n));
}
inline std::u16string DecimalText(unsigned n)
{
    return DecimalText(static_cast<unsigned long long>(n));
}
inline std::u16string DecimalText(unsigned long n)
{
    return DecimalText(static_cast<unsigned long long>(n));
}

// The UTF-16 text of a wxString; characters above U+FFFF become surrogate pairs.
std::u16string ToUtf16(const wxString& text);
// A wxString of UTF-16 text; a surrogate pair becomes one character, a lone
// surrogate U+FFFD.
wxString ToWxString(std::u16string_view text);
// UTF-8 of UTF-16 text, lone surrogates written as U+FFFD.
std::string ToUtf8(std::u16string_view text);
// UTF-16 of UTF-8 text; text that is not valid UTF-8 gives an empty result.
std::u16string FromUtf8(std::string_view text);

} // namespace Expr
