/*
 * Compares texts by reading both as streams of UTF-16 units and deciding at the first pair that
 * differs. CompareNoCase and CompareOrdinal share that loop and differ only in the fold they hand
 * it.
 */
#include "Support/IniText.h"

#include "Support/TextUtilities.h"

#include <cstdint>
#include <cwctype>

namespace Halvorn::IniText {

namespace {

// Reads a text as a sequence of UTF-16 units, splitting characters outside
// the BMP into their surrogate pairs.
class Utf16Units {
public:
    // Keeps iterators into text, so text must outlive the reader unchanged.
    explicit Utf16Units(const wxString& text) : it_(text.begin()), end_(text.end()) {}

    // Stores the next unit and returns true, or returns false at the end.
    bool Next(std::uint32_t& unit)
    {
        // Comes before the end test, or a final character outside the BMP would lose its second
        // half.
        if (low_ != 0) {
            unit = low_;
            low_ = 0;
            return true;
        }
        if (it_ == end_)
            return false;
        const std::uint32_t c = static_cast<std::uint32_t>((*it_).GetValue());
        ++it_;
        // U+1F600 gives v = 0xF600, so the units are 0xD83D and then 0xDE00.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            const std::uint32_t v = c - 0x10000;
            unit = 0xD800 + (v >> 10);
            low_ = 0xDC00 + (v & 0x3FF);
        } else {
            unit = c & 0xFFFF;
        }
        return true;
    }

private:
    wxString::const_iterator it_;
    wxString::const_iterator end_;
    std::uint32_t low_ = 0; // the pending low surrogate, 0 when none
};

std::uint32_t Lowered(std::uint32_t unit)
{
    const std::wint_t lowered = std::towlower(static_cast<std::wint_t>(unit));
    // A lowered value above 0xFFFF would not fit one unit, so the unit then stays as it was.
    return lowered <= 0xFFFF ? static_cast<std::uint32_t>(lowered) : unit;
}

template <typename Fold>
int CompareUnits(const wxString& a, const wxString& b, Fold fold)
{
    Utf16Units left(a);
    Utf16Units right(b);
    for (;;) {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        const bool hasX = left.Next(x);
        const bool hasY = right.Next(y);
        // A text that is the beginning of the other sorts first: "ab" against "abc" gives -1.
        if (!hasX || !hasY)
            return hasX ? 1 : (hasY ? -1 : 0);
        x = fold(x);
        y = fold(y);
        if (x != y)
            return x < y ? -1 : 1;
    }
}

} // namespace

bool IsAsciiSpace(wxUniChar c)
{
    switch (c.GetValue()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

wxString StripAsciiSpace(const wxString& text)
{
    wxString stripped = text;
    return TrimW(stripped);
}

int CompareNoCase(const wxString& a, const wxString& b)
{
    return CompareUnits(a, b, Lowered);
}

// Surrogates lie below U+E000, so U+1F600 sorts before U+FFFD here, unlike in code point order.
int CompareOrdinal(const wxString& a, const wxString& b)
{
    return CompareUnits(a, b, [](std::uint32_t unit) { return unit; });
}

} // namespace Halvorn::IniText
