#include "Support/TextUtilities.h"

#include "Support/Goof.h"

#include <cctype>
#include <cwctype>
#include <sstream>

#include <wx/strconv.h>

namespace Halvorn {

namespace {

bool IsNarrowSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsWideSpace(wxUniChar c)
{
    const auto code = c.GetValue();
    return code < 127 && std::iswspace(static_cast<wint_t>(code)) != 0;
}

// A field longer than this ends the list of SplitToList.
constexpr std::size_t kMaxFieldLength = 253;

} // namespace

void TrimLeft(std::string& s)
{
    std::size_t first = 0;
    while (first < s.size() && IsNarrowSpace(s[first]))
        ++first;
    s.erase(0, first);
}

std::size_t Trim(std::string& s)
{
    TrimLeft(s);
    std::size_t end = s.size();
    while (end > 0 && IsNarrowSpace(s[end - 1]))
        --end;
    s.erase(end);
    return s.size();
}

wxString& TrimLeftW(wxString& s)
{
    auto it = s.begin();
    while (it != s.end() && IsWideSpace(*it))
        ++it;
    s.erase(s.begin(), it);
    return s;
}

wxString& TrimW(wxString& s)
{
    std::size_t end = s.length();
    while (end > 0 && IsWideSpace(s[end - 1]))
        --end;
    s.erase(end);
    return TrimLeftW(s);
}

std::pair<std::string, std::string> SplitAtChar(const std::string& s, char c)
{
    const std::size_t pos = s.find(c);
    if (pos == std::string::npos)
        return {s, std::string()};
    return {s.substr(0, pos), s.substr(pos + 1)};
}

std::pair<wxString, wxString> SplitAtCharW(const wxString& s, wxUniChar c)
{
    const std::size_t pos = s.find(c);
    if (pos == wxString::npos)
        return {s, wxString()};
    return {s.substr(0, pos), s.substr(pos + 1)};
}

bool WildcardMatch(const wxString& pattern, const wxString& text)
{
    // A star takes one text character of its own and then any run of further
    // ones. On a mismatch the most recent star takes one more character and
    // matching goes on after it; earlier stars need not be revisited, because
    // a longer run for them can only be matched by the later star as well.
    const std::size_t m = pattern.length();
    const std::size_t n = text.length();
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starP = wxString::npos; // pattern position after the last star
    std::size_t starT = 0;              // text position where its open run ends
    while (t < n) {
        if (p < m && pattern[p] == '*') {
            ++t; // the character the star takes in any case
            starP = ++p;
            starT = t;
        } else if (p < m && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starP != wxString::npos) {
            p = starP;
            t = ++starT;
        } else {
            return false;
        }
    }
    return p == m;
}

std::vector<std::string> SplitToList(const std::string& text, char delim)
{
    std::vector<std::string> fields;
    std::istringstream in(text);
    std::string field;
    while (std::getline(in, field, delim)) {
        if (field.size() > kMaxFieldLength)
            break;
        fields.push_back(field);
    }
    return fields;
}

std::string NarrowWithReplacement(const wxString& s, const wxMBConv& conv, int throwOnFailure, char repl)
{
    std::string result;
    for (wxUniChar c : s) {
        const wchar_t wide = static_cast<wchar_t>(c.GetValue());
        const std::size_t needed = conv.FromWChar(nullptr, 0, &wide, 1);
        if (needed == wxCONV_FAILED) {
            if (throwOnFailure != 0)
                throw ValueError(wxString(c));
            result += repl;
            continue;
        }
        std::string bytes(needed, '\0');
        conv.FromWChar(bytes.data(), needed, &wide, 1);
        result += bytes;
    }
    return result;
}

} // namespace Halvorn
