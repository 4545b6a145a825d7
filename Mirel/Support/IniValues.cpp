#include "Support/IniValues.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include <wx/translation.h>

#include "Support/Goof.h"
#include "Support/IniText.h"

namespace Halvorn {

namespace {

bool IsSign(wchar_t c)
{
    return c == L'+' || c == L'-';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// True when the text begins at position 0, or at 1 after a sign, with the
// given prefix.
bool BeginsWith(const std::wstring& text, const wchar_t* prefix)
{
    const size_t at = text.find(prefix);
    return at == 0 || (at == 1 && IsSign(text[0]));
}

// Whether the C library's conversion could read anything. A number begins
// with a sign or a digit; checking this keeps the library from skipping
// non-ASCII whitespace, which depends on the locale.
bool StartsLikeNumber(const std::wstring& text)
{
    return !text.empty() && (IsSign(text[0]) || IsDigit(text[0]));
}

// The longest leading number read by wcstol, or 0 when nothing was read or
// the value is outside the signed 32-bit range (long has 64 bits here).
std::int32_t ToInt32(const std::wstring& text, int base)
{
    if (!StartsLikeNumber(text))
        return 0;
    wchar_t* end = nullptr;
    errno = 0;
    const long value = std::wcstol(text.c_str(), &end, base);
    if (end == text.c_str() || errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

// As ToInt32 with wcstoul for an unsigned 32-bit value: wcstoul negates a
// leading "-" in the arithmetic of its 64-bit result, so the magnitude is
// checked against the 32-bit range and negated modulo 2^32.
std::uint32_t ToUint32(const std::wstring& text, int base)
{
    if (!StartsLikeNumber(text))
        return 0;
    wchar_t* end = nullptr;
    errno = 0;
    const unsigned long value = std::wcstoul(text.c_str(), &end, base);
    if (end == text.c_str() || errno == ERANGE)
        return 0;
    const bool negative = text[0] == L'-';
    const unsigned long magnitude = negative ? 0UL - value : value;
    if (magnitude > std::numeric_limits<std::uint32_t>::max())
        return 0;
    const auto narrow = static_cast<std::uint32_t>(magnitude);
    return negative ? static_cast<std::uint32_t>(0U - narrow) : narrow;
}

FormatError NotANumber(const wxString& stripped)
{
    return FormatError(wxGetTranslation(L"Keine gültige Zahl: \"") + stripped + "\"");
}

template <typename Result>
Result ParseInteger(const wxString& text, Result (*convert)(const std::wstring&, int))
{
    const wxString stripped = IniText::StripAsciiSpace(text);
    const std::wstring wide = stripped.ToStdWstring();
    if (!wide.empty()) {
        if (BeginsWith(wide, L"0x"))
            return convert(wide, 16);
        const Result value = convert(wide, 10);
        if (value != 0 || BeginsWith(wide, L"0"))
            return value;
    }
    throw NotANumber(stripped);
}

// The length of the longest leading decimal floating-point number: an
// optional sign, digits with an optional "." and fraction (at least one
// digit in all), and an optional exponent. No "inf", "nan" or hexadecimal.
size_t DecimalNumberLength(const std::wstring& text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && IsSign(text[i]))
        ++i;
    size_t digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == L'.') {
        size_t j = i + 1;
        while (j < n && IsDigit(text[j])) {
            ++j;
            ++digits;
        }
        if (digits > 0)
            i = j;
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == L'e' || text[i] == L'E')) {
        size_t j = i + 1;
        if (j < n && IsSign(text[j]))
            ++j;
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// The leading decimal number, or 0 when there is none or it is out of range.
double ToDouble(const std::wstring& text)
{
    const size_t length = DecimalNumberLength(text);
    if (length == 0)
        return 0.0;
    // from_chars reads "." whatever the locale, but takes no "+" sign.
    const size_t start = text[0] == L'+' ? 1 : 0;
    const std::string ascii(text.begin() + static_cast<std::ptrdiff_t>(start),
                            text.begin() + static_cast<std::ptrdiff_t>(length));
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return error == std::errc() ? value : 0.0;
}

bool EqualsAsciiNoCase(const wxString& text, const char* word)
{
    size_t i = 0;
    for (; word[i] != '\0'; ++i) {
        if (i >= text.length())
            return false;
        wxUniChar c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c.GetValue() - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return i == text.length();
}

} // namespace

std::int32_t ParseInt(const wxString& text)
{
    return ParseInteger<std::int32_t>(text, ToInt32);
}

std::uint32_t ParseUnsigned(const wxString& text)
{
    return ParseInteger<std::uint32_t>(text, ToUint32);
}

bool ParseBool(const wxString& text)
{
    const wxString stripped = IniText::StripAsciiSpace(text);
    if (stripped.empty())
        throw FormatError("not a valid bool representation");
    if (EqualsAsciiNoCase(stripped, "yes") || EqualsAsciiNoCase(stripped, "true"))
        return true;
    if (EqualsAsciiNoCase(stripped, "no") || EqualsAsciiNoCase(stripped, "false"))
        return false;
    try {
        return ParseInt(stripped) != 0;
    } catch (const FormatError&) {
        throw FormatError("not a valid bool representation");
    }
}

double ParseDouble(const wxString& text)
{
    const wxString stripped = IniText::StripAsciiSpace(text);
    if (stripped.empty())
        throw FormatError("not a valid float representation");
    const double value = ToDouble(stripped.ToStdWstring());
    if (value != 0.0)
        return value;
    return static_cast<double>(ParseInt(stripped));
}

} // namespace Halvorn
