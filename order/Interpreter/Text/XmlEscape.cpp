/*
 * EscapeXml replaces units in a single pass, while UnescapeXml makes one pass over the whole text
 * for each escape. Because a later pass sees what the earlier ones produced, the order of those
 * passes decides whether escaped text comes back unchanged.
 */
#include "Interpreter/Text/XmlEscape.h"

#include "PWOrder/Crypto.h"

#include <cwctype>

std::u16string EscapeXml(std::u16string_view text)
{
    std::u16string escaped;
    escaped.reserve(text.size());
    for (const char16_t c : text) {
        switch (c) {
        case u'\n':
            escaped += u"\\n";
            break;
        case u'"':
            escaped += u"&quot;";
            break;
        case u'&':
            escaped += u"&amp;";
            break;
        case u'\'':
            escaped += u"&apos;";
            break;
        case u'<':
            escaped += u"&lt;";
            break;
        case u'>':
            escaped += u"&gt;";
            break;
        case u'\\':
            escaped += u"&#92;";
            break;
        case u'\t':
        case u'\r':
            escaped.push_back(c);
            break;
        default: {
            // Characters that XML does not allow, a lone half of a surrogate
            // pair included, become the replacement character.
            const bool allowed = c >= 0x20 && (c < 0xD800 || c > 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
            // The test sees one unit at a time, so both halves of a complete pair are replaced
            // too, and UnescapeXml cannot bring them back.
            escaped.push_back(allowed ? c : u'\uFFFD');
            break;
        }
        }
    }
    return escaped;
}

namespace {

// The search goes on behind each match and never looks at inserted text. The searched text must
// not be empty, since the position would then stand still and the loop never end.
void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to)
{
    std::u16string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        if (found == std::u16string::npos)
            break;
        result.append(text, at, found - at);
        result.append(to);
        at = found + from.size();
    }
    result.append(text, at, std::u16string::npos);
    text = std::move(result);
}

} // namespace

std::u16string UnescapeXml(std::u16string_view text)
{
    std::u16string result(text);
    // Must run before "&#92;" is undone: a backslash followed by "n" was escaped as "&#92;n" and
    // would otherwise turn into a line feed.
    ReplaceAll(result, u"\\n", u"\n");
    ReplaceAll(result, u"&apos;", u"'");
    ReplaceAll(result, u"&lt;", u"<");
    ReplaceAll(result, u"&gt;", u">");
    ReplaceAll(result, u"&quot;", u"\"");
    ReplaceAll(result, u"&#92;", u"\\");
    // Must run last: "&amp;lt;" has to end as "&lt;", not go on to "<".
    ReplaceAll(result, u"&amp;", u"&");
    return result;
}

bool IsValidUtf8(const char* bytes)
{
    return IsUtf8(bytes);
}

std::u16string RemoveWhiteSpace(std::u16string_view text)
{
    std::u16string result;
    result.reserve(text.size());
    for (const char16_t c : text)
        if (!std::iswspace(static_cast<wint_t>(c)))
            result.push_back(c);
    return result;
}
