/*
 * Loads the bolt catalogue from Bolt.ini into four ordered maps and answers lookups from them. The
 * CBoltList constructor goes through the section names once, splits each at its colon and hands it
 * to the loader of its kind. Types look up their system and bolts their type while loading, so a
 * section naming something not yet loaded is logged as not found, yet stored all the same. Each
 * bolt keeps a pointer back to its catalogue, through which it later finds its system. GetBoltList
 * holds one catalogue per folder, and the remaining functions parse lists, build group keys and
 * format lengths.
 */
#include "Panel/Elements/BoltList.h"

#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <memory>

namespace Halvorn::PWCore {

namespace {

// White space as the C library counts it, among the characters up to 126.
bool IsBlank(wxUniChar c)
{
    // The limit leaves out wider blanks such as the no-break space (160), which therefore stays
    // part of an id.
    const auto code = c.GetValue();
    return code <= 126 && std::iswspace(static_cast<wint_t>(code));
}

wxString Trimmed(const wxString& text)
{
    std::size_t start = 0;
    std::size_t end = text.length();
    while (start < end && IsBlank(text[start]))
        ++start;
    // For a text of blanks alone, start has already reached end, and the result is empty. The
    // constructor relies on that to find missing ids.
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

void LogCatalogueError(const wxString& text)
{
    // The text is passed as an argument, not as the format, because a percent sign in a section
    // name would otherwise be read as a format code.
    wxLogError("%s", text);
}

// One list item as a whole decimal integer (leading blanks and a sign
// allowed); false when anything else is in it. The value is then the
// leading integer, or 0 without one.
bool ParseListItem(const wxString& item, std::int32_t& value)
{
    const std::wstring text = item.ToStdWstring();
    wchar_t* stop = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look out of range.
    errno = 0;
    const long long parsed = std::wcstoll(text.c_str(), &stop, 10);
    const bool inRange = errno != ERANGE && parsed >= INT32_MIN && parsed <= INT32_MAX;
    // "12x" gives 12 and "5000000000" gives 0, both reported as false. Blanks after the number
    // fail too: "3000 " keeps the value 3000 but is logged.
    value = stop != text.c_str() && inRange ? static_cast<std::int32_t>(parsed) : 0;
    return stop != text.c_str() && *stop == L'\0' && inRange;
}

// The items of a list between commas, in order; an empty value gives none
// and a comma at the very end no further item. Each item that is not a whole
// integer is logged with the section name and keeps its place.
std::vector<std::int32_t> ReadLengthList(const wxString& text, const wxString& failure, const wxString& section)
{
    std::vector<std::int32_t> values;
    if (text.empty())
        return values;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(',', start);
        if (end == wxString::npos)
            end = text.length();
        std::int32_t value = 0;
        if (!ParseListItem(text.substr(start, end - start), value))
            LogCatalogueError(failure + section);
        // Added even after a failure, because thread lengths are paired with lengths by position
        // and a dropped item would shift all that follow. "3000,,5000," gives 3000, 0 and 5000,
        // with the middle item logged.
        values.push_back(value);
        // The last item, or a comma at the very end that starts none.
        if (end + 1 >= text.length())
            break;
        start = end + 1;
    }
    return values;
}

} // namespace

wxString BoltTypeGroup::GetType(const wxString& system) const
{
    // Uses find because operator[] would add an empty entry for a system that is only asked about.
    const auto found = TypesBySystem.find(system);
    return found == TypesBySystem.end() ? wxString() : found->second;
}

wxString BoltInfo::GetTypeGroupKey() const
{
    return BoltTypeGroupKey(Type);
}

wxString BoltInfo::GetSystemId() const
{
    if (!Catalogue)
        return wxString();
    // Searches the map directly instead of calling GetSpecBoltType, so an unknown type gives an
    // empty text without a log entry.
    const auto found = Catalogue->TypesById().find(Type);
    return found == Catalogue->TypesById().end() ? wxString() : found->second.System;
}

wxString BoltInfo::GetLengthsText() const
{
    wxString text;
    for (std::size_t i = 0; i < Lengths.size(); ++i) {
        const wxString millimetres = FormatLength(UnitMillimeter, Lengths[i], true);
        const wxString inches = FormatInchFraction(Lengths[i]);
        if (i != 0)
            text += '\n';
        text += InchUnit ? inches + " (" + millimetres + ")" : millimetres + " (" + inches + ")";
    }
    return text;
}

CBoltList::CBoltList(const wxString& folder)
{
    const Halvorn::IniFile ini(folder, "Bolt", wxConvUTF8);
    wxArrayString sections;
    ini.GetSectionNames(sections);
    if (sections.empty())
        throw Halvorn::IOError("A valid Bolt.ini was expected under '" + folder + "'",
                               wxGetTranslation(L"Fehler: Die Vorlagendatei für Bolzentypen ist leer oder nicht "
                                                L"vorhanden. Bitte installieren Sie den Platewright neu."));
    for (const wxString& section : sections) {
        const std::size_t colon = section.find(':');
        // A section without a colon is passed over without a log entry. The split is at the first
        // colon, so an id may contain more of them: "Bolt:A:B" has the id "A:B".
        if (colon == wxString::npos)
            continue;
        const wxString kind = section.substr(0, colon);
        const wxString id = Trimmed(section.substr(colon + 1));
        if (id.empty())
            LogCatalogueError("CBoltList: ID is empty: " + section);
        else if (kind == "System")
            LoadSystem(ini, section, id);
        else if (kind == "Type")
            LoadSpecType(ini, section, id);
        else if (kind == "Bolt")
            LoadBolt(ini, section, id);
        else
            LogCatalogueError("CBoltList: Type not defined: " + kind);
    }
}

void CBoltList::LoadSystem(const Halvorn::IniFile& ini, const wxString& section, const wxString& id)
{
    // The first section of an id wins. The test must come before operator[], which creates the
    // entry.
    if (systems_.count(id) != 0) {
        LogCatalogueError("CBoltList: System doubled: " + section);
        return;
    }
    BoltSystemInfo& system = systems_[id];
    system.Id = id;
    system.Price = ini.GetInt(section, "Price", 0);
    system.Name.Set(ini.GetString(section, "Name", wxString()));
}

void CBoltList::LoadSpecType(const Halvorn::IniFile& ini, const wxString& section, const wxString& id)
{
    const wxString system = Trimmed(ini.GetString(section, "System", wxString()));
    // Called just for its log entry; a type with an unknown system is still stored.
    GetSystem(system);
    const wxString key = BoltTypeGroupKey(id);
    const auto group = groups_.find(key);
    if (group == groups_.end()) {
        BoltTypeGroup& made = groups_[key];
        made.Key = key;
        made.TypesBySystem[system] = id;
    } else if (!group->second.GetType(system).empty()) {
        LogCatalogueError("CBoltList: Type doubled: " + section);
        return;
    } else {
        group->second.TypesBySystem[system] = id;
    }
    BoltType& type = types_[id];
    type.Name.Set(ini.GetString(section, "Name", wxString()));
    type.Id = id;
    type.System = system;
    type.Price = ini.GetInt(section, "Price", 0);
    type.SocketHeight = ini.GetInt(section, "SocketHeight", 1100);
    type.ThreadPitch = ini.GetInt(section, "ThreadPitch", 0);
    type.Standoff = ini.GetInt(section, "Standoff", 0) != 0;
    type.DrawPath = ini.GetString(section, "DrawPath", wxString());
    type.DrawPathDotted = ini.GetString(section, "DrawPathDotted", wxString());
    type.DrawPathPanel = ini.GetString(section, "DrawPathPanel", wxString());
    type.MillAfterwards = ini.GetInt(section, "MillAfterwards", 1) != 0;
}

void CBoltList::LoadBolt(const Halvorn::IniFile& ini, const wxString& section, const wxString& id)
{
    const wxString typeId = Trimmed(ini.GetString(section, "Type", wxString()));
    // Also called just for the log entry. A bolt of unknown type is kept, and its GetSystemId is
    // then empty.
    GetSpecBoltType(typeId);
    if (bolts_.count(id) != 0) {
        LogCatalogueError("CBoltList: Bolt doubled: " + section);
        return;
    }
    BoltInfo& bolt = bolts_[id];
    // The pointer stays valid because the list cannot be copied and so stays where it was built.
    bolt.Catalogue = this;
    bolt.Id = id;
    bolt.Type = typeId;
    bolt.Price = ini.GetInt(section, "Price", 0);
    bolt.ThreadSize = ini.GetInt(section, "ThreadSize", 0);
    bolt.PlateDiameter = ini.GetInt(section, "PlateDiameter", 2000);
    bolt.InchUnit = ini.GetInt(section, "InchUnit", 0) != 0;
    // The default needs ThreadSize to be read already: 3000 gives 2700. MillDiameter below depends
    // on PlateDiameter in the same way.
    bolt.P1 = ini.GetInt(section, "P1", bolt.ThreadSize - 300);
    // The bolt is already in the map, hence the minus one: the first gets 0. A doubled bolt
    // returned earlier and uses up no index.
    bolt.Index = static_cast<std::int64_t>(bolts_.size()) - 1;
    bolt.Lengths =
        ReadLengthList(ini.GetString(section, "Lengths", wxString()), "CBoltList: Bolt length invalid: ", section);
    bolt.SocketHeight = ini.GetInt(section, "SocketHeight", 0);
    bolt.ThreadLengths = ReadLengthList(ini.GetString(section, "ThreadLengths", wxString()),
                                        "CBoltList: Bolt ThreadLength invalid: ", section);
    bolt.Name.Set(ini.GetString(section, "Name", wxString()));
    bolt.MinMatThick = ini.GetInt(section, "MinMatThick", 0);
    bolt.MillDiameter = ini.GetInt(section, "MillDiameter", bolt.PlateDiameter);
}

const BoltSystemInfo* CBoltList::GetSystem(const wxString& id) const
{
    const auto found = systems_.find(id);
    if (found != systems_.end())
        return &found->second;
    LogCatalogueError("CBoltList: System not found: " + id);
    return nullptr;
}

const BoltType* CBoltList::GetSpecBoltType(const wxString& id) const
{
    const auto found = types_.find(id);
    if (found != types_.end())
        return &found->second;
    LogCatalogueError("CBoltList: Type not found: " + id);
    return nullptr;
}

const BoltInfo* CBoltList::GetBolt(const wxString& id) const
{
    const auto found = bolts_.find(id);
    if (found != bolts_.end())
        return &found->second;
    LogCatalogueError("CBoltList: Bolt not found: " + id);
    return nullptr;
}

const BoltTypeGroup* CBoltList::GetTypeGroup(const wxString& key) const
{
    const auto found = groups_.find(key);
    return found == groups_.end() ? nullptr : &found->second;
}

const CBoltList& GetBoltList(const GlobalSettingsRecord& settings)
{
    // Being static, the memo keeps the catalogues alive, and with them the returned references and
    // the Catalogue pointers of their bolts.
    static Halvorn::FolderMemo<const CBoltList> catalogues;
    return catalogues.Get(settings.IniPath, [&] { return std::make_unique<const CBoltList>(settings.IniPath); });
}

wxString BoltTypeGroupKey(const wxString& typeId)
{
    // The length is unsigned, so subtracting 4 from a shorter one would wrap round to a huge
    // number.
    if (typeId.length() < 4)
        return wxString();
    // "ABCDEF" and "ABXYEF" both give "ABEF" and so fall into one group; "ABCD" gives "CD".
    return typeId.substr(0, typeId.length() - 4) + typeId.substr(typeId.length() - 2);
}

wxString FormatInchFraction(std::int32_t micrometres)
{
    const std::int64_t sixteenths = std::llround(micrometres * 16.0 / 25400.0);
    // Whole-number division drops the half micrometre of odd sixteenths, which the tolerance of 50
    // absorbs. For 8000 the nearest is 5 sixteenths or 7937, 63 away, so the decimal text is used;
    // 3200 is 25 away from 3175 and gives 1/8.
    const std::int64_t nearest = sixteenths * 25400 / 16;
    if (std::llabs(micrometres - nearest) > 50)
        return FormatLength(UnitInch, micrometres, true);
    std::int64_t numerator = sixteenths;
    std::int64_t denominator = 16;
    // 9525 is 6/16 and reduces to 3/8. The test for zero keeps 0/16 as it is, and the one on the
    // denominator stops 32/16 at 2/1 before the denominator becomes 0.
    while (numerator % 2 == 0 && numerator != 0 && denominator > 1) {
        numerator /= 2;
        denominator /= 2;
    }
    return wxString::Format("%lld/%lld\"", static_cast<long long>(numerator), static_cast<long long>(denominator));
}

} // namespace Halvorn::PWCore
