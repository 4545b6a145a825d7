// The exchange file's reader: the toolkit's XML document (expat, which
// bounds entity expansion) gives the tree; each panel and element is built
// through the panel library's classes, its properties set from the
// attributes' display texts.
#include "Exchange/PlwxFile.h"
#include "Exchange/PlwxKeyTable.h"

#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;

namespace {

// The element a tag names, built for the panel; none for an unknown tag.
// The names are compared upper-cased.
std::unique_ptr<Element> CreateElementForTag(const wxString& upper, const std::shared_ptr<Platte>& panel)
{
    using namespace Halvorn::PWCore;
    if (upper == L"DRILLHOLE")
        return std::make_unique<Hole>(panel);
    if (upper == L"RECTHOLE")
        return std::make_unique<RectHole>(panel);
    if (upper == L"DHOLE")
        return std::make_unique<DHole>(panel);
    if (upper == L"CURVEDSLOT")
        return std::make_unique<SlotCircle>(panel);
    if (upper == L"CAVITY")
        return std::make_unique<Plane>(panel);
    if (upper == L"DXFCONTOUR")
        return std::make_unique<DXFContour>(panel);
    if (upper == L"TEXTENGRAVING")
        return std::make_unique<TextGravur>(panel);
    if (upper == L"HPGLENGRAVING")
        return std::make_unique<HPGLGravur>(panel);
    if (upper == L"LINE" || upper == L"RECTANGLE" || upper == L"ELLIPSE")
        return std::make_unique<GravurItem>(panel);
    if (upper == L"GROUP")
        return std::make_unique<Group>(panel);
    if (upper == L"GRAPHICITEM")
        return std::make_unique<GraphItem>(panel);
    if (upper == L"BOLT")
        return std::make_unique<Bolt>(panel);
    return nullptr;
}

// Whether the text is "true" or "false" in any case.
bool IsTrueOrFalse(const wxString& text)
{
    return (text.length() == 4 || text.length() == 5) && (IsTrueText(text) || text.Upper() == L"FALSE");
}

void ReadPanelOptions(Platte& panel, const wxXmlNode& node)
{
    Halvorn::PWCore::PanelSettings& settings = panel.GetSettings();
    wxString text;
    const auto integer = [&](const char* name, auto&& store) {
        if (node.GetAttribute(name, &text))
            if (const std::optional<std::int32_t> value = ParsePlwxInteger(text))
                store(*value);
    };
    const auto flag = [&](const char* name, bool& target) {
        if (node.GetAttribute(name, &text))
            target = IsTrueText(text);
    };
    integer("GridSizeX", [&](std::int32_t v) { settings.GridSize.x = v; });
    integer("GridSizeY", [&](std::int32_t v) { settings.GridSize.y = v; });
    integer("GridOffsX", [&](std::int32_t v) { settings.GridOffset.x = v; });
    integer("GridOffsY", [&](std::int32_t v) { settings.GridOffset.y = v; });
    integer("GridMinDiff", [&](std::int32_t v) { settings.GridMinDiff = v; });
    integer("Units", [&](std::int32_t v) { panel.SetUnitSystem(v); });
    flag("GridOn", settings.GridOn);
    flag("GridView", settings.GridView);
    flag("ViewOrg", settings.ViewOrg);
    flag("WireMode", settings.WireMode);
    flag("CheckEngrave", settings.CheckEngrave);
    flag("CrossWire", settings.CrossWire);
    if (node.GetAttribute("SNr", &text))
        settings.SerialText = text;
}

void ApplyAttributes(Element& element, const wxXmlNode& node)
{
    const std::vector<wxString>* list = element.GetPropertyNames(true);
    if (list == nullptr)
        return;
    const PlwxKeyTable& table = PlwxKeyTable::Of(element.GetType(), *list);
    wxString flagsText;
    if (node.GetAttribute(L"Flags", &flagsText))
        if (const std::optional<std::int32_t> flags = ParsePlwxInteger(flagsText))
            element.Element::SetFlags(-1, *flags);
    std::size_t next = 0;
    for (const wxXmlAttribute* attribute = node.GetAttributes(); attribute != nullptr;
         attribute = attribute->GetNext()) {
        const std::ptrdiff_t index = table.Find(attribute->GetName(), next);
        if (index < 0)
            continue;
        next = static_cast<std::size_t>(index) + 1;
        std::optional<Halvorn::PWCore::PropertyInfo> property =
            element.GetProperty(table.Keys()[static_cast<std::size_t>(index)], false);
        if (!property)
            continue;
        const wxString& value = attribute->GetValue();
        if (property->kind == Halvorn::PWCore::PropertyKind::BooleanValue && IsTrueOrFalse(value)) {
            property->SetInt(IsTrueText(value) ? 1 : 0);
            property->hasValue = true;
        } else {
            property->SetChoiceText(value);
        }
        element.SetProperty(*property);
    }
}

// The elements of one run into the panel's list, after the outline read
// before them; a panel whose run has none, and so is still empty, gets a
// default outline first.
void AppendToPanel(const std::shared_ptr<Platte>& panel, std::vector<std::unique_ptr<Element>> elements)
{
    if (panel->GetBorder() == nullptr) {
        auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
        outline->SetUnitSystem(panel->GetSettings().Units);
        outline->SetDefaultSize();
        outline->Update();
        panel->AppendElement(std::move(outline));
    }
    for (std::unique_ptr<Element>& element : elements)
        panel->AppendElement(std::move(element));
}

bool ReadRun(const std::shared_ptr<Platte>& panel, const wxXmlNode* node, const wxString& path, wxString& errorText,
             wxString& warningText, bool borderSeen, bool panelOptionsSeen, Halvorn::PWCore::Group* group, int depth,
             std::vector<std::unique_ptr<Element>>& read)
{
    if (depth > MaxPlwxGroupDepth)
        return SetInvalidPlwxFileError(errorText, path);
    for (; node != nullptr; node = node->GetNext()) {
        // Text, comments and processing instructions are no part of a run.
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString upper = node->GetName().Upper();
        if (upper == L"PANELOPTIONS") {
            if (panelOptionsSeen)
                return SetInvalidPlwxFileError(errorText, path);
            ReadPanelOptions(*panel, *node);
            panelOptionsSeen = true;
            continue;
        }
        std::unique_ptr<Element> element;
        if (upper == L"BORDER") {
            if (borderSeen)
                return SetInvalidPlwxFileError(errorText, path);
            element = std::make_unique<Halvorn::PWCore::Border>(panel);
            borderSeen = true;
        } else {
            element = CreateElementForTag(upper, panel);
        }
        if (!element) {
            warningText += wxString::Format(_("Nicht erkanntes Element: %s"), node->GetName());
            continue;
        }
        element->SyncUnits();
        ApplyAttributes(*element, *node);
        if (auto* inner = dynamic_cast<Halvorn::PWCore::Group*>(element.get())) {
            if (!ReadPlwxElements(panel, node->GetChildren(), path, errorText, warningText, borderSeen,
                                  panelOptionsSeen, inner, depth + 1))
                return false;
            inner->RecomputeReference();
        }
        element->Update();
        // The panel's outline joins it at once: the elements after it choose
        // their tools and depths for its thickness and material.
        if (group == nullptr && element->GetType() == Halvorn::PWCore::ElementTypeNumber::Border)
            panel->AppendElement(std::move(element));
        else
            read.push_back(std::move(element));
    }
    return true;
}

// Whether the elements of the text nest deeper than the limit, counted
// from the tags alone: a start tag opens a level, an end tag or an empty
// element's "/>" closes it, quoted attribute values are skipped (a "/>" in
// a value closes nothing). A "<" in a comment or a character-data section
// counts too, which only errs towards refusing. The toolkit's XML tree
// frees its nodes recursively, so a file nested too deep must never become
// a tree.
bool NestsDeeperThan(const std::string& text, int limit)
{
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const bool endTag = next == '/';
        const bool declaration = next == '?' || next == '!';
        if (endTag)
            --depth;
        else if (!declaration && ++depth > limit)
            return true;
        // To the tag's closing ">", past quoted values.
        char quote = '\0';
        for (++i; i < text.size(); ++i) {
            const char c = text[i];
            if (quote != '\0') {
                if (c == quote)
                    quote = '\0';
            } else if (c == '"' || c == '\'') {
                quote = declaration ? '\0' : c;
            } else if (c == '>') {
                if (!endTag && !declaration && text[i - 1] == '/')
                    --depth;
                ++i;
                break;
            }
        }
    }
    return false;
}

// Elements nest at most this deep in a file that is read: the root, the
// panel and the group levels with room to spare.
constexpr int MaxPlwxNesting = 1000;

} // namespace

bool IsTrueText(const wxString& text)
{
    return text.Upper() == L"TRUE";
}

std::optional<std::int32_t> ParsePlwxInteger(const wxString& text)
{
    const std::string narrow = text.ToStdString(wxConvUTF8);
    const char* start = narrow.c_str();
    while (*start == ' ' || *start == '\t' || *start == '\n' || *start == '\r' || *start == '\f' || *start == '\v')
        ++start;
    const char* digits = start + ((*start == '+' || *start == '-') ? 1 : 0);
    if (*digits < '0' || *digits > '9')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(start, &end, 10);
    if (errno == ERANGE || end == nullptr || *end != '\0' || value < INT32_MIN || value > INT32_MAX ||
        narrow.size() != std::char_traits<char>::length(narrow.c_str()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool SetInvalidPlwxFileError(wxString& errorText, const wxString& path)
{
    errorText = wxString::Format(_(wxString::FromUTF8("Datei %s ist keine gültige PLW XML-Datei.")), path);
    return false;
}

bool ReadPlwxElements(const std::shared_ptr<Platte>& panel, const wxXmlNode* firstNode, const wxString& path,
                      wxString& errorText, wxString& warningText, bool borderSeen, bool panelOptionsSeen,
                      Halvorn::PWCore::Group* group, int depth)
{
    std::vector<std::unique_ptr<Element>> read;
    if (!ReadRun(panel, firstNode, path, errorText, warningText, borderSeen, panelOptionsSeen, group, depth, read))
        return false;
    if (group != nullptr) {
        for (std::unique_ptr<Element>& element : read)
            group->AddMember(std::move(element));
    } else {
        AppendToPanel(panel, std::move(read));
    }
    return true;
}

bool ReadPlwxFile(const wxString& path, wxString& errorText, wxString& warningText, PlwxPanels* panels)
{
    errorText.clear();
    warningText.clear();
    if (panels != nullptr)
        panels->clear();
    std::string bytes;
    {
        // The failure is reported by the message below.
        const wxLogNull quiet;
        wxFile file;
        if (file.Open(path) && file.Length() >= 0) {
            bytes.resize(static_cast<std::size_t>(file.Length()));
            if (file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                bytes.clear();
        }
    }
    if (NestsDeeperThan(bytes, MaxPlwxNesting))
        return SetInvalidPlwxFileError(errorText, path);
    wxXmlDocument document;
    {
        const wxLogNull quiet;
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        if (!bytes.empty())
            document.Load(stream, "UTF-8");
    }
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr) {
        errorText = wxString::Format(_("Konnte XML Dokument %s nicht laden."), path);
        return false;
    }
    if (root->GetName().Upper() != L"PLW")
        return SetInvalidPlwxFileError(errorText, path);
    PlwxPanels read;
    for (const wxXmlNode* child = root->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName().Upper() != L"PANEL")
            return SetInvalidPlwxFileError(errorText, path);
        auto panel = std::make_shared<Platte>();
        if (!ReadPlwxElements(panel, child->GetChildren(), path, errorText, warningText, false, false))
            return false;
        panel->ClearSelection(0);
        panel->UpdateExtents(Halvorn::Box());
        panel->ClearModified(true);
        read.push_back(std::move(panel));
    }
    if (panels != nullptr)
        *panels = std::move(read);
    return true;
}
