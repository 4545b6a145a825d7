// What the exchange file's writer and reader share: the filter, the tags,
// the attribute names and the value texts.
#include "Exchange/PlwxFile.h"

#include "Panel/Elements/GravurItem.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"

#include <wx/intl.h>

wxString PlwxFileFilter()
{
    return _("PLW-XML (*.plwx)|*.plwx|Alle Dateien (*.*)|*");
}

// The tag follows the type number, except for engraved shapes, where one type has three tags. A
// type without a tag gives an empty string, which the caller has to check for.
wxString PlwxTagOf(const Halvorn::PWCore::Element& element)
{
    namespace Type = Halvorn::PWCore::ElementTypeNumber;
    switch (element.GetType()) {
    case Type::Group:
        return L"Group";
    case Type::Border:
        return L"Border";
    case Type::Hole:
        return L"DrillHole";
    case Type::RectHole:
        return L"RectHole";
    case Type::Plane:
        return L"Cavity";
    case Type::TextGravur:
        return L"TextEngraving";
    case Type::HPGLGravur:
        return L"HPGLEngraving";
    case Type::DHole:
        return L"DHole";
    case Type::GravurItem: {
        const auto* shape = dynamic_cast<const Halvorn::PWCore::GravurItem*>(&element);
        if (shape != nullptr && shape->GetGravurShape() == Halvorn::PWCore::GravurShape::Rectangle)
            return L"Rectangle";
        if (shape != nullptr && shape->GetGravurShape() == Halvorn::PWCore::GravurShape::Ellipse)
            return L"Ellipse";
        // Stands for each remaining shape, and also for an element whose cast failed.
        return L"Line";
    }
    case Type::SlotCircle:
        return L"CurvedSlot";
    case Type::DXFContour:
        return L"DXFContour";
    case Type::Bolt:
        return L"Bolt";
    case Type::GraphItem:
        return L"GraphicItem";
    default:
        return wxString();
    }
}

// A slash is not allowed in an XML name, so a key such as "a/b" becomes "a.b".
wxString PlwxAttributeName(const wxString& key)
{
    wxString name = key;
    if (name.find(L'/') != wxString::npos)
        name.Replace(L"/", L".");
    return name;
}

namespace {

// Whether XML 1.0 allows the character in a document.
bool IsXmlCharacter(wxUniChar::value_type c)
{
    // The gaps between the ranges shut out the other control characters below 0x20, the surrogates
    // from 0xD800 to 0xDFFF, and 0xFFFE and 0xFFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The character's escaped form, empty for one written as itself; a
// character XML forbids gives a null.
const char* EscapeOf(wxUniChar::value_type code)
{
    // Null and the empty string mean different things to both callers: null drops the character,
    // empty writes it unchanged.
    if (!IsXmlCharacter(code))
        return nullptr;
    switch (code) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '"':
        return "&quot;";
    case '\t':
        // Written raw in an attribute, a tab or line break would be turned into a space by the XML
        // parser; as a reference it survives reading.
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return "";
    }
}

} // namespace

void AppendPlwxEscapedValue(std::string& out, const wxString& text)
{
    // The length is passed along, so a null character inside the text does not cut it short; it is
    // dropped later as forbidden.
    AppendPlwxEscapedValue(out, std::wstring_view(text.wc_str(), text.length()));
}

// Appends the text as UTF-8 and leaves what out already holds in place.
void AppendPlwxEscapedValue(std::string& out, std::wstring_view text)
{
    // A wide character is a whole code point here, as the toolkit's
    // characters are.
    static_assert(sizeof(wchar_t) == sizeof(wxUniChar::value_type));
    // Must accept only characters for which EscapeOf gives an empty string, since the fast path
    // below does not ask it.
    const auto plain = [](wxUniChar::value_type code) {
        return code < 0x80 && code >= 0x20 && code != '&' && code != '<' && code != '"';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A run of characters written as themselves goes over at once.
        std::size_t end = i;
        while (end < text.size() && plain(static_cast<wxUniChar::value_type>(text[end])))
            ++end;
        if (end > i) {
            const std::size_t start = out.size();
            out.resize(start + (end - i));
            for (char* to = out.data() + start; i < end; ++i)
                *to++ = static_cast<char>(text[i]);
            // The run may have used up the text, and then there is no character left to read
            // below.
            if (i == text.size())
                break;
        }
        const auto code = static_cast<wxUniChar::value_type>(text[i]);
        const char* escaped = EscapeOf(code);
        if (escaped == nullptr)
            continue;
        if (*escaped != '\0') {
            out += escaped;
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes: U+00E9 gives 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Three bytes: U+20AC gives 0xE2 0x82 0xAC.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Four bytes: U+1F600 gives 0xF0 0x9F 0x98 0x80.
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
}

// Follows the same rules through EscapeOf but returns wide text, without encoding it as UTF-8. An
// ampersand already in the text is escaped again, so a value must pass through here just once.
wxString PlwxEscapeValue(const wxString& text)
{
    wxString escaped;
    // A first guess: each escape makes the result longer than the text, and the string then grows
    // as needed.
    escaped.reserve(text.length());
    for (const wxUniChar c : text) {
        const char* form = EscapeOf(c.GetValue());
        if (form == nullptr)
            continue;
        if (*form != '\0')
            escaped += form;
        else
            escaped += c;
    }
    return escaped;
}
