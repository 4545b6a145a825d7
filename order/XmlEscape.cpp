/*
 * Maps the text one UTF-16 unit at a time in a single pass, so what is appended is not looked at
 * again: "<" becomes "&lt;" and the ampersand of that entity stays.
 */
#include "XmlEscape.h"

std::u16string EscapeXml(const std::u16string& text)
{
    std::u16string escaped;
    escaped.reserve(text.size());
    for (char16_t unit : text) {
        switch (unit) {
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
        // Must not stay as it is: a backslash and n of the text would read like a line feed.
        case u'\\':
            escaped += u"&#92;";
            break;
        case u'\t':
        case u'\r':
            escaped += unit;
            break;
        default:
            // Units are judged singly, so a character above U+FFFF, a surrogate pair, gives two
            // U+FFFD.
            if (unit < 0x20 || (unit >= 0xD800 && unit <= 0xDFFF) || unit == 0xFFFE || unit == 0xFFFF)
                escaped += u'\uFFFD';
            else
                escaped += unit;
            break;
        }
    }
    return escaped;
}
