/*
 * Checks a postcode against its country's patterns, character by character and over the whole
 * length. The country picks one table entry, and one matching pattern of that entry is enough.
 */
#include "Shipping/PostcodeForm.h"

#include <initializer_list>

namespace {

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// Whether the text has the form of the pattern: '9' a digit, 'A' a letter
// A to Z of either case, any other character itself.
bool HasForm(const wxString& text, const char* pattern)
{
    std::size_t i = 0;
    for (; pattern[i] != '\0'; ++i) {
        // Text shorter than the pattern fails here, before it would be indexed past its end.
        if (i >= text.length())
            return false;
        const wxUniChar c = text[i];
        const bool fits = pattern[i] == '9'   ? IsDigit(c)
                          : pattern[i] == 'A' ? (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                                              : c == wxUniChar(pattern[i]);
        if (!fits)
            return false;
    }
    // Text left over fails too: "123456" fits all of "99999", but i is 5 and the length 6.
    return i == text.length();
}

} // namespace

bool IsValidPostcode(const wxString& country, const wxString& postcode)
{
    static const struct {
        const char* country;
        std::initializer_list<const char*> forms;
    } kForms[] = {
        {"DE", {"99999"}},
        {"FR", {"99999"}},
        {"IT", {"99999"}},
        {"ES", {"99999"}},
        {"AT", {"9999"}},
        {"CH", {"9999"}},
        {"LI", {"9999"}},
        {"BE", {"9999"}},
        {"LU", {"9999"}},
        {"DK", {"9999"}},
        {"NL", {"9999 AA", "9999AA"}},
        {"PL", {"99-999"}},
        {"US", {"99999", "99999-9999"}},
    };
    wxString text = postcode;
    text.Trim(true).Trim(false);
    for (const auto& entry : kForms) {
        if (country != entry.country)
            continue;
        for (const char* form : entry.forms)
            if (HasForm(text, form))
                return true;
        // The country was found, so the answer for unlisted countries below must not apply.
        return false;
    }
    return true;
}
