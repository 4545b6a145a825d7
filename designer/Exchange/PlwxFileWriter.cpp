// The exchange file's writer: the text is built piece by piece, every line
// ending with CR LF, as UTF-8 without a byte order mark.
#include "Exchange/PlwxFile.h"

#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Platte.h"
#include "Support/FileReplacement.h"

#include <wx/stream.h>
#include <wx/txtstrm.h>

namespace {

void WriteAttribute(wxTextOutputStream& stream, const wxString& name, const wxString& value)
{
    wxString text;
    text.reserve(name.length() + value.length() + 4);
    text << name << L"=\"" << value << L"\" ";
    stream.WriteString(text);
}

wxString BoolText(bool value)
{
    return value ? "true" : "false";
}

wxString IntText(long value)
{
    return wxString::Format("%ld", value);
}

void WritePanel(wxTextOutputStream& stream, const Halvorn::PWCore::Platte& panel)
{
    const Halvorn::PWCore::PanelSettings& settings = panel.GetSettings();
    stream.WriteString("  <Panel>\n    <PanelOptions ");
    WriteAttribute(stream, "GridSizeX", IntText(settings.GridSize.x));
    WriteAttribute(stream, "GridSizeY", IntText(settings.GridSize.y));
    WriteAttribute(stream, "GridOffsX", IntText(settings.GridOffset.x));
    WriteAttribute(stream, "GridOffsY", IntText(settings.GridOffset.y));
    WriteAttribute(stream, "GridMinDiff", IntText(settings.GridMinDiff));
    WriteAttribute(stream, "GridOn", BoolText(settings.GridOn));
    WriteAttribute(stream, "GridView", BoolText(settings.GridView));
    WriteAttribute(stream, "ViewOrg", BoolText(settings.ViewOrg));
    WriteAttribute(stream, "WireMode", BoolText(settings.WireMode));
    WriteAttribute(stream, "CheckEngrave", BoolText(settings.CheckEngrave));
    WriteAttribute(stream, "CrossWire", BoolText(settings.CrossWire));
    WriteAttribute(stream, "Units", IntText(settings.Units));
    WriteAttribute(stream, "SNr", PlwxEscapeValue(settings.SerialText));
    stream.WriteString("/>\n");
    for (const Halvorn::PWCore::Element* element = panel.GetFirstElement(); element != nullptr;
         element = element->GetNext())
        WritePlwxElement(stream, *element, 4);
    stream.WriteString("  </Panel>\n");
}

} // namespace

void WriteIndent(int count, wxTextOutputStream& stream)
{
    if (count > 0)
        stream.WriteString(wxString(' ', static_cast<std::size_t>(count)));
}

bool WritePlwxElement(wxTextOutputStream& stream, const Halvorn::PWCore::Element& element, int indentation)
{
    const wxString tag = PlwxTagOf(element);
    if (tag.empty())
        return true;
    WriteIndent(indentation, stream);
    stream.WriteString("<" + tag + " ");
    WriteAttribute(stream, "Flags", wxString::Format("%d", element.GetFlags()));
    if (const std::vector<wxString>* keys = element.GetPropertyNames(true)) {
        // A copy: the element's key cache may be rebuilt by GetProperty.
        const std::vector<wxString> names = *keys;
        for (const wxString& key : names) {
            if (key.StartsWith("*"))
                break;
            if (const std::optional<Halvorn::PWCore::PropertyInfo> property = element.GetProperty(key, true))
                WriteAttribute(stream, PlwxAttributeName(key), PlwxEscapeValue(property->GetDisplayText()));
        }
    }
    if (element.GetType() == Halvorn::PWCore::ElementTypeNumber::Group) {
        stream.WriteString(">");
        bool written = true;
        if (const auto* group = dynamic_cast<const Halvorn::PWCore::Group*>(&element))
            group->ForEachDirectMember([&](const Halvorn::PWCore::Element& member) {
                written = written && WritePlwxElement(stream, member, indentation + 2);
            });
        if (!written)
            return false;
        WriteIndent(indentation, stream);
        stream.WriteString("</" + tag + ">");
    } else {
        stream.WriteString("/>");
    }
    stream.WriteString("\n");
    return true;
}

bool WritePlwxFile(const wxString& path, const PlwxPanels& panels)
{
    const Halvorn::FileReplacement result = Halvorn::ReplaceFileContents(path, [&](wxOutputStream& file) {
        // The file's stream writes every piece at once; the text goes to it
        // in blocks.
        wxBufferedOutputStream output(file, 1 << 16);
        wxTextOutputStream stream(output, wxEOL_DOS, wxConvUTF8);
        stream.WriteString("<?xml version=\"1.0\"?>\n<plw>\n");
        for (const std::shared_ptr<Halvorn::PWCore::Platte>& panel : panels)
            if (panel)
                WritePanel(stream, *panel);
        stream.WriteString("</plw>\n");
        stream.Flush();
        output.Sync();
    });
    return result == Halvorn::FileReplacement::Replaced;
}
