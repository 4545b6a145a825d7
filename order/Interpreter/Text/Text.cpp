/*
 * Text crosses between UTF-16 and wxString one code point at a time. ForEachCodePoint joins
 * surrogate pairs on the way out, and AppendCodePoint splits them on the way in. The UTF-8
 * functions go through wxString, so they share the same treatment of surrogates.
 */
#include "Interpreter/Text/Text.h"

#include <charconv>

#include <wx/string.h>

namespace Expr {
namespace {

// Walks UTF-16 text as code points, a lone surrogate counting as U+FFFD.
template <class Sink>
void ForEachCodePoint(std::u16string_view text, Sink sink)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step of i keeps the low half from being seen again as a lone one.
            sink(0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            sink(char32_t(kReplacementCharacter));
        } else {
            sink(unit);
        }
    }
}

} // namespace

namespace {

template <class Number>
std::u16string DigitsOf(Number n)
{
    // The longest 64-bit results, such as -9223372036854775808, take 20 characters. No terminator
    // is written, so the end pointer bounds the text.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return std::u16string(static_cast<const char*>(digits), end);
}

} // namespace

std::u16string DecimalText(long long n)
{
    return DigitsOf(n);
}

std::u16string DecimalText(unsigned long long n)
{
    return DigitsOf(n);
}

void AppendCodePoint(std::u16string& text, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        text.push_back(static_cast<char16_t>(codePoint));
    } else {
        // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and whose lower ten bits 0x200
        // give DE00. The code point must not exceed 0x10FFFF, or the first unit would leave the
        // high surrogate range.
        codePoint -= 0x10000;
        text.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
}

std::u16string ToUtf16(const wxString& text)
{
    std::u16string result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const char32_t c = static_cast<char32_t>((*it).GetValue());
        // Keeps AppendCodePoint within the range that a surrogate pair can express.
        if (c > 0x10FFFF)
            result.push_back(kReplacementCharacter);
        else
            AppendCodePoint(result, c);
    }
    return result;
}

wxString ToWxString(std::u16string_view text)
{
    std::wstring wide;
    wide.reserve(text.size());
    ForEachCodePoint(text, [&wide](char32_t c) {
        // A 32-bit wchar_t holds any code point; a 16-bit one needs the pair again.
        if constexpr (sizeof(wchar_t) >= 4) {
            wide.push_back(static_cast<wchar_t>(c));
        } else {
            std::u16string pair;
            AppendCodePoint(pair, c);
            for (char16_t unit : pair)
                wide.push_back(static_cast<wchar_t>(unit));
        }
    });
    return wxString(wide);
}

std::string ToUtf8(std::u16string_view text)
{
    return ToWxString(text).utf8_string();
}

std::u16string FromUtf8(std::string_view text)
{
    return ToUtf16(wxString::FromUTF8(text.data(), text.size()));
}

} // namespace Expr
