/*
 * Turns a special colour into the texts under which lists show and find it: label, short name, key
 * and group. The colour system picks the rule, with both RAL systems sharing one. RAL names are
 * split at their first comma, NCS names lose at most their prefix, and the NCS group comes from
 * the hue that DecodeNcs unpacks from the number. Group names stay untranslated because they
 * double as lookup keys for the display colours, so the group lists and the colour table must
 * spell them alike.
 */
#include "IO/SpecialColorNames.h"

#include "Support/TextUtilities.h"

#include <cwctype>
#include <iterator>
#include <map>

#include <wx/translation.h>

namespace Halvorn::PWCore::SpecialColors {

namespace {

bool IsRal(std::int32_t colorSystem)
{
    return colorSystem == ColorSystem::RAL_POWDER || colorSystem == ColorSystem::RAL_INFILL;
}

// The text without trailing ASCII white space.
wxString TrimmedRight(const wxString& text)
{
    std::size_t end = text.length();
    // The test below 128 comes first, so a non-breaking space or another character beyond ASCII
    // ends the trimming whatever the locale says. Text made of white space alone shrinks to empty.
    while (end > 0 && text[end - 1] < 128 && std::iswspace(static_cast<wint_t>(text[end - 1])))
        --end;
    return text.substr(0, end);
}

// The text after the first comma without trailing white space, or the whole
// text when it has no comma.
wxString AfterComma(const wxString& name)
{
    const std::size_t comma = name.find(',');
    return comma == wxString::npos ? name : TrimmedRight(name.substr(comma + 1));
}

// The name without a leading "NCS ".
wxString WithoutNcsPrefix(const wxString& name)
{
    return name.StartsWith("NCS ") ? name.substr(4) : name;
}

} // namespace

wxString GetFinishName(std::int32_t coating)
{
    switch (coating) {
    case 0:
        return wxGetTranslation(L"glatt, matt");
    case 1:
        return wxGetTranslation(L"glatt, seidenglänzend");
    case 2:
        return wxGetTranslation(L"Feinstruktur, matt");
    case 3:
        return wxGetTranslation(L"glatt, glänzend");
    default:
        return wxString();
    }
}

const std::vector<wxString>& GetRalGroups()
{
    // A group's position is the thousands digit of its RAL numbers minus one; GetColorGroup
    // indexes by that, so reordering would move colours to other groups.
    static const std::vector<wxString> groups{
        wxString(L"Gelbtöne"),   wxString(L"Orangetöne"), wxString(L"Rottöne"),
        wxString(L"Violettöne"), wxString(L"Blautöne"),   wxString(L"Grüntöne"),
        wxString(L"Grautöne"),   wxString(L"Brauntöne"),  wxString(L"Weiß-/Schwarztöne")};
    return groups;
}

const std::vector<wxString>& GetNcsGroups()
{
    // Position 0 is for colours without chromaticness. Positions 1 to 8 follow the hue circle from
    // yellow and must stay in step with the limits in GetColorGroup.
    static const std::vector<wxString> groups{
        wxString(L"Neutrale Töne"), wxString(L"Gelbtöne"),   wxString(L"Orangetöne"),
        wxString(L"Rottöne"),       wxString(L"Violettöne"), wxString(L"Blautöne"),
        wxString(L"Türkistöne"),    wxString(L"Grüntöne"),   wxString(L"Limetöne")};
    return groups;
}

wxString GetColorGroup(const SpecialColor& color)
{
    if (color.colorSystem == ColorSystem::NCS_INFILL) {
        const NcsComponents ncs = DecodeNcs(color.number);
        const std::vector<wxString>& groups = GetNcsGroups();
        // DecodeNcs leaves the hue at 0 here, which the search below would take for yellow.
        if (ncs.chromaticness == 0)
            return groups[0];
        // The upper hue positions of yellow, orange, red, violet, blue,
        // turquoise and green; above them lime.
        static constexpr std::int32_t limits[] = {3, 8, 13, 18, 23, 29, 33};
        std::size_t group = 0;
        // Limits are inclusive. Y90R has hue 9, which passes 3 and 8 and stops at 13, so group is
        // 2 and the result groups[3], "Rottöne". G50Y has hue 35, passes the last limit and ends
        // on groups[8], still inside the list.
        while (group < std::size(limits) && ncs.huePosition > limits[group])
            ++group;
        return groups[group + 1];
    }
    const std::vector<wxString>& groups = GetRalGroups();
    // As an unsigned value a negative id becomes very large and fails the range test, ending in
    // the last group. For 5010 the index is 5010 / 1000 - 1 = 4, "Blautöne".
    const auto id = static_cast<std::uint32_t>(color.id);
    if (id >= 1000 && id <= 8999)
        return groups[id / 1000 - 1];
    return groups[8];
}

ColorValue GetGroupColour(const wxString& group)
{
    // A name found in both group lists, such as "Gelbtöne", has one entry and so one colour for
    // both systems. A group without an entry here shows grey.
    static const std::map<wxString, ColorValue> colours{
        {wxString(L"Gelbtöne"), {255, 255, 0, 255}},
        {wxString(L"Orangetöne"), {255, 165, 0, 255}},
        {wxString(L"Rottöne"), {255, 0, 0, 255}},
        {wxString(L"Violettöne"), {148, 0, 211, 255}},
        {wxString(L"Blautöne"), {0, 0, 255, 255}},
        {wxString(L"Grüntöne"), {0, 128, 0, 255}},
        {wxString(L"Grautöne"), {128, 128, 128, 255}},
        {wxString(L"Brauntöne"), {139, 69, 19, 255}},
        {wxString(L"Weiß-/Schwarztöne"), {200, 200, 200, 255}},
        {wxString(L"Neutrale Töne"), {200, 200, 200, 255}},
        {wxString(L"Türkistöne"), {0, 192, 192, 255}},
        {wxString(L"Limetöne"), {192, 255, 0, 255}},
    };
    const auto found = colours.find(group);
    return found == colours.end() ? ColorValue{128, 128, 128, 255} : found->second;
}

wxString GetLeadingDigits(const wxString& text)
{
    // In "RAL 5010, Enzianblau" start stops at 4 and end at 8. Without a digit both reach the
    // length and the result is empty.
    std::size_t start = 0;
    while (start < text.length() && !(text[start] >= '0' && text[start] <= '9'))
        ++start;
    std::size_t end = start;
    while (end < text.length() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return text.substr(start, end - start);
}

wxString GetRalLabel(const wxString& name)
{
    const std::size_t comma = name.find(',');
    if (comma == wxString::npos)
        return name;
    wxString code = name.substr(0, comma);
    Halvorn::TrimW(code);
    code.Replace(" ", "");
    // The blank after the comma is not trimmed: it makes the gap after the star, which is why the
    // format has none.
    return wxString::Format(wxGetTranslation(L"*%s (%s)"), TrimmedRight(name.substr(comma + 1)), code);
}

wxString GetNcsLabel(const wxString& name)
{
    return wxString::Format(wxGetTranslation(L"* %s"), name);
}

wxString GetLabel(const SpecialColor& color)
{
    if (IsRal(color.colorSystem))
        return GetRalLabel(color.name);
    if (color.colorSystem == ColorSystem::NCS_INFILL)
        return GetNcsLabel(color.name);
    return color.name;
}

wxString GetShortName(const SpecialColor& color)
{
    if (IsRal(color.colorSystem))
        return AfterComma(color.name);
    if (color.colorSystem == ColorSystem::NCS_INFILL)
        return WithoutNcsPrefix(color.name);
    return color.name;
}

wxString MakeColorKey(const SpecialColor& color)
{
    // The key follows the spelling of the name: blanks inside an NCS name are kept, so "NCS S
    // 1050-Y90R" and "NCS S1050-Y90R" give different keys. A RAL name without digits is returned
    // without the prefix and in its own letter case.
    if (IsRal(color.colorSystem)) {
        const wxString digits = GetLeadingDigits(color.name);
        return digits.empty() ? color.name : wxString("ral_" + digits).Lower();
    }
    if (color.colorSystem == ColorSystem::NCS_INFILL)
        return wxString("ncs_" + WithoutNcsPrefix(color.name)).Lower();
    return wxString();
}

} // namespace Halvorn::PWCore::SpecialColors
