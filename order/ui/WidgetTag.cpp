/*
 * Reads loosely written tag text without rejecting it: ParseWidgetParams() splits it into pairs in
 * one pass from left to right, and LeadingInteger() takes the number at the start of a text.
 * Neither keeps state between calls.
 */
#include "ui/WidgetTag.h"

#include <cwctype>
#include <limits>

std::vector<std::pair<wxString, wxString>> ParseWidgetParams(const wxString& text)
{
    std::vector<std::pair<wxString, wxString>> params;
    const std::wstring s = text.ToStdWstring();
    const std::size_t n = s.size();
    std::size_t i = 0;
    for (;;) {
        // Stray quotes and '>' between parameters are skipped like blanks.
        while (i < n && (std::iswspace(s[i]) || s[i] == L'"' || s[i] == L'\'' || s[i] == L'>'))
            ++i;
        if (i >= n)
            break;
        std::wstring name;
        while (i < n && !std::iswspace(s[i]) && s[i] != L'=' && s[i] != L'>')
            name += static_cast<wchar_t>(std::towupper(s[i++]));
        std::wstring value;
        if (i < n && s[i] == L'=') {
            ++i;
            if (i < n && (s[i] == L'"' || s[i] == L'\'')) {
                const wchar_t quote = s[i++];
                while (i < n && s[i] != quote) {
                    // The character after a backslash is appended untested, so an escaped quote
                    // does not end the value. A backslash that ends the whole text is dropped.
                    if (s[i] == L'\\' && i + 1 < n)
                        ++i;
                    else if (s[i] == L'\\') {
                        ++i;
                        break;
                    }
                    value += s[i++];
                }
                if (i < n)
                    ++i; // the closing quote
            } else {
                while (i < n && !std::iswspace(s[i]) && s[i] != L'>')
                    value += s[i++];
            }
        }
        params.emplace_back(wxString(name), wxString(value));
    }
    return params;
}

bool LeadingInteger(const wxString& text, long long& value)
{
    const std::wstring s = text.ToStdWstring();
    std::size_t i = 0;
    while (i < s.size() && std::iswspace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-'))
        negative = s[i++] == L'-';
    if (i >= s.size() || s[i] < L'0' || s[i] > L'9')
        return false;
    long long result = 0;
    // From a tenth of the maximum on, a further digit sets the maximum before the multiplication
    // could overflow; below it, result * 10 + 9 still fits. Text after the digits is ignored:
    // "12px" gives 12.
    constexpr long long limit = std::numeric_limits<long long>::max() / 10;
    for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
        result = result < limit ? result * 10 + (s[i] - L'0') : std::numeric_limits<long long>::max();
    value = negative ? -result : result;
    return true;
}
