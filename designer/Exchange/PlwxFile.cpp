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

wxString PlwxTagOf(const Halvorn::PWCore::Element& element)
{
    namespace Type = Halvorn::PWCore::ElementTypeNumber;
    switch (element.GetType()) {
    case Type::Group:
        return "Group";
    case Type::Border:
        return "Border";
    case Type::Hole:
        return "DrillHole";
    case Type::RectHole:
        return "RectHole";
    case Type::Plane:
        return "Cavity";
    case Type::TextGravur:
        return "TextEngraving";
    case Type::HPGLGravur:
        return "HPGLEngraving";
    case Type::DHole:
        return "DHole";
    case Type::GravurItem: {
        const auto* shape = dynamic_cast<const Halvorn::PWCore::GravurItem*>(&element);
        if (shape != nullptr && shape->Shape == Halvorn::PWCore::GravurShape::Rectangle)
            return "Rectangle";
        if (shape != nullptr && shape->Shape == Halvorn::PWCore::GravurShape::Ellipse)
            return "Ellipse";
        return "Line";
    }
    case Type::SlotCircle:
        return "CurvedSlot";
    case Type::DXFContour:
        return "DXFContour";
    case Type::Bolt:
        return "Bolt";
    case Type::GraphItem:
        return "GraphicItem";
    default:
        return wxString();
    }
}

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
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

wxString PlwxEscapeValue(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (const wxUniChar c : text) {
        const wxUniChar::value_type code = c.GetValue();
        if (!IsXmlCharacter(code))
            continue;
        switch (code) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\t':
            escaped += "&#9;";
            break;
        case '\n':
            escaped += "&#10;";
            break;
        case '\r':
            escaped += "&#13;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}
