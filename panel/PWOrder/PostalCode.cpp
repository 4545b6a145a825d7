/*
 * Turns postcodes into integers that can be compared as ranges. PostalCodeNumber chooses the rule
 * by country and falls back to the leading digits. The result -1 stands for a code that the chosen
 * rule rejects.
 */
#include "PWOrder/PostalCode.h"

#include <limits>

namespace {

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The integer of the digits at the start of the text, saturated; -1 when it
// does not start with a digit.
std::int32_t LeadingDigits(const wxString& text)
{
    if (text.empty() || !IsDigit(text[0]))
        return -1;
    std::int64_t value = 0;
    for (const wxUniChar c : text) {
        if (!IsDigit(c))
            break;
        value = value * 10 + (c.GetValue() - '0');
        // Tested after each digit, so the 64-bit value is at most ten times the 32-bit bound plus
        // nine and cannot overflow.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

int Offset(wxUniChar c, char base)
{
    return static_cast<int>(c.GetValue()) - base;
}

std::int32_t BritishNumber(const wxString& code)
{
    wxString outward = code.Upper().BeforeFirst(' ');
    outward.Truncate(4);
    std::size_t letters = 0;
    while (letters < outward.length() && !IsDigit(outward[letters]))
        ++letters;
    // Unless there is exactly one letter, two characters are required, because the letter value
    // below reads outward[1].
    if (letters > 3 || outward.empty() || (letters != 1 && outward.length() < 2))
        return -1;
    const wxString rest = outward.Mid(letters, 4);
    std::int32_t number = 0;
    if (!rest.empty() && rest.find_first_not_of("0123456789") == wxString::npos)
        number = LeadingDigits(rest);
    const int letterValue =
        letters == 1 ? Offset(outward[0], 'A') : Offset(outward[0], 'A') * 26 + Offset(outward[1], 'A');
    // "M1 1AA" gives 12 * 100 + 1 = 1201. "SW1A 1AA" gives (18 * 26 + 22) * 100 = 49000, its rest
    // "1A" not being all digits.
    return letterValue * 100 + number;
}

} // namespace

std::int32_t PostalCodeNumber(const wxString& country, const wxString& code)
{
    if (country == "CA") {
        if (code.length() < 3)
            return -1;
        // The factor 260 is ten digits times 26 letters: "K1A" gives 10 * 260 + 1 * 26 + 0 = 2626.
        // Letters are taken as written, without upper-casing.
        return Offset(code[0], 'A') * 260 + Offset(code[1], '0') * 26 + Offset(code[2], 'A');
    }
    if (country == "XX") {
        if (code.length() < 2)
            return -1;
        // "DE" gives 3 * 26 + 4 = 82.
        return Offset(code[0], 'A') * 26 + Offset(code[1], 'A');
    }
    if (country == "GB")
        return BritishNumber(code);
    return LeadingDigits(code);
}
