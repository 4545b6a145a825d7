/*
 * Format predicates that only read their argument and leave at the first length or character that
 * breaks a rule. The one state they share is a locale object, built on first use. The IBAN test
 * cleans and rearranges the text here and leaves the modulo arithmetic to IbanRemainder.
 */
#include "ui/validation/FieldRules.h"
#include "ui/validation/IbanRemainder.h"

#include <locale>
#include <stdexcept>
#include <string>

#include <wx/crt.h>

namespace {

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// Whether the character is a letter of any script or a digit, by the
// Unicode classes whatever locale the program runs in.
bool IsLetterOrDigit(wxUniChar c)
{
    // Built once, at the first call. The constructor throws when the system has no C.UTF-8 locale;
    // the classic locale then stands in, so the exception does not reach the caller.
    static const std::locale unicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return std::isalnum(static_cast<wchar_t>(c.GetValue()), unicode);
}

} // namespace

bool IsValidIban(const wxString& text)
{
    wxString compact;
    for (wxUniChar c : text)
        if (!wxIsspace(c))
            compact += c;
    if (compact.length() < 15 || compact.length() > 34)
        return false;
    compact.MakeUpper();
    // After this loop the text is plain ASCII, so the narrowing to char16_t further down loses
    // nothing.
    for (wxUniChar c : compact)
        if (!IsDigit(c) && !(c >= 'A' && c <= 'Z'))
            return false;
    // The country and check digits moved to the end.
    std::u16string moved;
    for (wxUniChar c : compact.Mid(4) + compact.Left(4))
        moved += static_cast<char16_t>(c.GetValue());
    return IbanRemainder(moved) == 1;
}

bool IsValidCardNumber(const wxString& text)
{
    const std::size_t length = text.length();
    if (length < 13 || length > 19)
        return false;
    int sum = 0;
    bool doubled = false;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (!IsDigit(*it))
            return false;
        int digit = static_cast<int>((*it).GetValue() - '0');
        // Counted from the right, the last digit stays single and every second one is doubled. A
        // doubled 7 gives 14, and 14 - 9 = 5 is the same as 1 + 4.
        if (doubled) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

bool IsValidBic(const wxString& text)
{
    int count = 0;
    for (wxUniChar c : text) {
        if (wxIsspace(c))
            continue;
        if (!IsLetterOrDigit(c))
            return false;
        ++count;
    }
    return count == 8 || count == 11;
}

bool IsValidEmailAddress(const wxString& text)
{
    // Written as i + 1 < length because the length is unsigned: length - 1 would wrap round for an
    // empty text. "a@b" passes at i = 1, while "a@" never enters the loop.
    for (std::size_t i = 1; i + 1 < text.length(); ++i)
        if (text[i] == '@')
            return true;
    return false;
}

// A length of 0 accepts just the empty text, and a negative length accepts nothing.
bool IsValidCheckNumber(const wxString& text, long length)
{
    if (static_cast<long>(text.length()) != length)
        return false;
    for (wxUniChar c : text)
        if (!IsDigit(c))
            return false;
    return true;
}
