/*
 * Escapes a text in one pass. Each & is first checked by looking ahead for a reference that it
 * already begins, so escaping a result again leaves it unchanged.
 */
#include "Drawing/XmlText.h"

#include <string>

namespace Halvorn {

namespace {

bool IsHexDigit(wxUniChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether a character reference or one of the five entities of XML starts
// at the & at position at.
bool StartsEntity(const wxString& text, std::size_t at)
{
    std::size_t i = at + 1;
    const std::size_t n = text.length();
    if (i < n && text[i] == '#') {
        ++i;
        const bool hex = i < n && (text[i] == 'x' || text[i] == 'X');
        if (hex)
            ++i;
        const std::size_t first = i;
        while (i < n && (hex ? IsHexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9')))
            ++i;
        // At least one digit and the closing semicolon are required: &#65; passes, &#; and &#65 do
        // not.
        return i > first && i < n && text[i] == ';';
    }
    // The semicolon is part of each name, so a bare &amp becomes &amp;amp.
    for (const char* name : {"amp;", "lt;", "gt;", "quot;", "apos;"})
        if (text.Mid(i, std::char_traits<char>::length(name)) == name)
            return true;
    return false;
}

} // namespace

wxString EscapeXmlText(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (std::size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        // Only the & is written here; the rest of a kept entity follows as ordinary characters in
        // later rounds.
        if (c == '&')
            result += StartsEntity(text, i) ? "&" : "&amp;";
        else if (c == '<')
            result += "&lt;";
        else if (c == '>')
            result += "&gt;";
        else if (c == '"')
            result += "&quot;";
        else
            result += c;
    }
    return result;
}

} // namespace Halvorn
