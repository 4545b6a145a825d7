// The exchange file's reader: expat reads the file's tags in one pass
// (PlwxXmlTags); each panel and element is then built through the panel
// library's classes, its properties set from the attributes' display
// texts. Nothing is built from a file that is not well-formed.
#include "Exchange/PlwxFile.h"
#include "Exchange/PlwxKeyTable.h"
#include "Exchange/PlwxLengthTexts.h"
#include "Exchange/PlwxTextSource.h"
#include "Exchange/PlwxXmlTags.h"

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

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;

namespace {

// The tag's name upper-cased as UTF-8: letter by letter for an ASCII name
// (as the toolkit upper-cases those), through the toolkit's case mapping
// for any other.
std::string UpperName(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper) {
        if ((c & 0x80) != 0)
            return wxString::FromUTF8(name.data(), name.size()).Upper().utf8_string();
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The element a tag names, built for the panel; none for an unknown tag.
// The names are compared upper-cased.
std::unique_ptr<Element> CreateElementForTag(std::string_view upper, const std::shared_ptr<Platte>& panel)
{
    using namespace Halvorn::PWCore;
    if (upper == "DRILLHOLE")
        return std::make_unique<Hole>(panel);
    if (upper == "RECTHOLE")
        return std::make_unique<RectHole>(panel);
    if (upper == "DHOLE")
        return std::make_unique<DHole>(panel);
    if (upper == "CURVEDSLOT")
        return std::make_unique<SlotCircle>(panel);
    if (upper == "CAVITY")
        return std::make_unique<Plane>(panel);
    if (upper == "DXFCONTOUR")
        return std::make_unique<DXFContour>(panel);
    if (upper == "TEXTENGRAVING")
        return std::make_unique<TextGravur>(panel);
    if (upper == "HPGLENGRAVING")
        return std::make_unique<HPGLGravur>(panel);
    if (upper == "LINE" || upper == "RECTANGLE" || upper == "ELLIPSE")
        return std::make_unique<GravurItem>(panel);
    if (upper == "GROUP")
        return std::make_unique<Group>(panel);
    if (upper == "GRAPHICITEM")
        return std::make_unique<GraphItem>(panel);
    if (upper == "BOLT")
        return std::make_unique<Bolt>(panel);
    return nullptr;
}

// The text as ParsePlwxInteger reads it, from its UTF-8 bytes.
std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    const std::string narrow(text);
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

void ReadPanelOptions(Platte& panel, const PlwxXmlTags& tags, std::size_t tag)
{
    Halvorn::PWCore::PanelSettings& settings = panel.GetSettings();
    const auto integer = [&](const char* name, auto&& store) {
        if (const std::string_view* text = tags.Find(tag, name))
            if (const std::optional<std::int32_t> value = ParseInteger(*text))
                store(*value);
    };
    const auto flag = [&](const char* name, bool& target) {
        if (const std::string_view* text = tags.Find(tag, name))
            target = IsTrueText(PlwxText(*text));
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
    if (const std::string_view* text = tags.Find(tag, "SNr"))
        settings.SerialText = PlwxText(*text);
}

void ApplyAttributes(Element& element, const PlwxXmlTags& tags, std::size_t tag, PlwxLengthTexts& lengths,
                     Halvorn::PWCore::ExchangeLabels& labels)
{
    const std::vector<wxString>* list = element.GetPropertyNames(true);
    if (list == nullptr)
        return;
    const PlwxKeyTable& table = PlwxKeyTable::Of(element.GetType(), *list);
    if (const std::string_view* flagsText = tags.Find(tag, "Flags"))
        if (const std::optional<std::int32_t> flags = ParseInteger(*flagsText))
            element.Element::SetFlags(-1, *flags);
    PlwxTextSource source(table, tags, tag, lengths, labels);
    element.ReadExchangeTexts(source);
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

// What one run of sibling tags is read with: the tags, the file's path for
// the messages, the messages, and the lengths and choice labels read so
// far.
struct RunReading {
    const PlwxXmlTags& tags;
    const wxString& path;
    wxString& errorText;
    wxString& warningText;
    PlwxLengthTexts& lengths;
    Halvorn::PWCore::ExchangeLabels& labels;
};

bool ReadElements(const RunReading& reading, const std::shared_ptr<Platte>& panel, std::size_t parent, bool borderSeen,
                  bool panelOptionsSeen, Halvorn::PWCore::Group* group, int depth);

// Reads the children of the parent tag into the list (the panel's outline
// straight into the panel); the flags say whether a border or panel
// options were met at the enclosing levels, depth counts the group levels.
bool ReadRun(const RunReading& reading, const std::shared_ptr<Platte>& panel, std::size_t parent, bool borderSeen,
             bool panelOptionsSeen, Halvorn::PWCore::Group* group, int depth,
             std::vector<std::unique_ptr<Element>>& read)
{
    if (depth > MaxPlwxGroupDepth)
        return SetInvalidPlwxFileError(reading.errorText, reading.path);
    const PlwxXmlTags& tags = reading.tags;
    for (std::size_t tag = tags.FirstChild(parent); tag < tags.End(parent); tag = tags.End(tag)) {
        const std::string upper = UpperName(tags.Name(tag));
        if (upper == "PANELOPTIONS") {
            if (panelOptionsSeen)
                return SetInvalidPlwxFileError(reading.errorText, reading.path);
            ReadPanelOptions(*panel, tags, tag);
            panelOptionsSeen = true;
            continue;
        }
        std::unique_ptr<Element> element;
        if (upper == "BORDER") {
            if (borderSeen)
                return SetInvalidPlwxFileError(reading.errorText, reading.path);
            element = std::make_unique<Halvorn::PWCore::Border>(panel);
            borderSeen = true;
        } else {
            element = CreateElementForTag(upper, panel);
        }
        if (!element) {
            reading.warningText += wxString::Format(_("Nicht erkanntes Element: %s"), PlwxText(tags.Name(tag)));
            continue;
        }
        element->SyncUnits();
        ApplyAttributes(*element, tags, tag, reading.lengths, reading.labels);
        if (auto* inner = dynamic_cast<Halvorn::PWCore::Group*>(element.get())) {
            if (!ReadElements(reading, panel, tag, borderSeen, panelOptionsSeen, inner, depth + 1))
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

// Reads the children of the parent tag into the panel, or into the group
// when one is given. True when the whole run was read.
bool ReadElements(const RunReading& reading, const std::shared_ptr<Platte>& panel, std::size_t parent, bool borderSeen,
                  bool panelOptionsSeen, Halvorn::PWCore::Group* group, int depth)
{
    std::vector<std::unique_ptr<Element>> read;
    if (!ReadRun(reading, panel, parent, borderSeen, panelOptionsSeen, group, depth, read))
        return false;
    if (group != nullptr) {
        for (std::unique_ptr<Element>& element : read)
            group->AddMember(std::move(element));
    } else {
        AppendToPanel(panel, std::move(read));
    }
    return true;
}

// Whether the elements of the text nest deeper than the limit, counted
// from the tags alone: a start tag opens a level, an end tag or an empty
// element's "/>" closes it, quoted attribute values are skipped (a "/>" in
// a value closes nothing). A "<" in a comment or a character-data section
// counts too, which only errs towards refusing. A file nested too deep is
// refused before it is parsed.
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
    const wxScopedCharBuffer bytes = text.utf8_str();
    return ParseInteger(std::string_view(bytes.data(), bytes.length()));
}

bool SetInvalidPlwxFileError(wxString& errorText, const wxString& path)
{
    errorText = wxString::Format(_(wxString::FromUTF8("Datei %s ist keine gültige PLW XML-Datei.")), path);
    return false;
}

bool ReadPlwxFile(const GlobalSettingsRecord& settings, const wxString& path, wxString& errorText,
                  wxString& warningText, PlwxPanels* panels)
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
    PlwxXmlTags tags;
    if (!tags.Read(bytes)) {
        errorText = wxString::Format(_("Konnte XML Dokument %s nicht laden."), path);
        return false;
    }
    constexpr std::size_t root = 0;
    if (UpperName(tags.Name(root)) != "PLW")
        return SetInvalidPlwxFileError(errorText, path);
    PlwxLengthTexts lengths;
    Halvorn::PWCore::ExchangeLabels labels;
    const RunReading reading{tags, path, errorText, warningText, lengths, labels};
    PlwxPanels read;
    for (std::size_t child = tags.FirstChild(root); child < tags.End(root); child = tags.End(child)) {
        if (UpperName(tags.Name(child)) != "PANEL")
            return SetInvalidPlwxFileError(errorText, path);
        auto panel = std::make_shared<Platte>(settings);
        if (!ReadElements(reading, panel, child, false, false, nullptr, 0))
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
