#include "Interpreter/Text/XmlEscape.h"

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
            escaped.push_back(allowed ? c : u'\uFFFD');
            break;
        }
        }
    }
    return escaped;
}
