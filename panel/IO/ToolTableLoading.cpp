// Reading the tool file into the table.
#include "IO/ToolTable.h"

#include "Other/ConfigurationFailure.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cwchar>
#include <memory>

#include <wx/arrstr.h>

namespace Halvorn::PWCore {

namespace {

// 8/3 of the diameter, truncated toward zero and held at the 32-bit range.
std::int32_t FinishingDepthOf(std::int32_t diameter)
{
    // The product is formed in 64 bits because eight times a large 32-bit diameter would overflow.
    // A diameter of 10000 gives 80000 / 3 = 26666, and -10 gives -26.
    const std::int64_t depth = static_cast<std::int64_t>(diameter) * 8 / 3;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(depth, INT32_MIN, INT32_MAX));
}

// The machine numbers of a text: the leading decimal integer of each entry
// between commas; entries without one, or with one beyond the 32-bit range,
// are skipped.
std::set<std::int32_t> MachinesOf(const wxString& text)
{
    std::set<std::int32_t> machines;
    std::size_t start = 0;
    // With <= the stretch after the last comma is read too, even when it is empty. The last entry
    // sets end to the length, so start becomes length + 1 and the loop ends.
    while (start <= text.length()) {
        std::size_t end = text.find(',', start);
        if (end == wxString::npos)
            end = text.length();
        const std::wstring entry = text.substr(start, end - start).ToStdWstring();
        wchar_t* stop = nullptr;
        // wcstol sets errno on overflow but never clears it, so an ERANGE left by an earlier entry
        // would reject a good one.
        errno = 0;
        const long value = std::wcstol(entry.c_str(), &stop, 10);
        // stop still at the start means that no digits were read. ERANGE catches overflow of long,
        // and the two comparisons matter where long is wider than 32 bits. "12 a, x,7" gives 12
        // and 7.
        if (stop != entry.c_str() && errno != ERANGE && value >= INT32_MIN && value <= INT32_MAX)
            machines.insert(static_cast<std::int32_t>(value));
        start = end + 1;
    }
    return machines;
}

} // namespace

ToolTable::ToolTable(const wxString& folder, const wxString& name, const wxMBConv& conv, UserNotices* notices)
    : name_(name), folder_(folder)
{
    std::unique_ptr<Halvorn::IniFile> ini;
    try {
        ini = std::make_unique<Halvorn::IniFile>(folder, name, conv);
    } catch (const Halvorn::Error& error) {
        // A file that can't be opened is reported, not thrown on: the constructor ends normally
        // and the table has no tools.
        ReportConfigurationFailure(notices, error);
        return;
    }
    tableId_ = ini->GetString("Global", "ID", "Unbekannt");
    coolant_ = ini->GetInt("Global", "Kuehlmittel", 3);
    LoadTools(*ini);
    // Ranking comes last, since any later section may still change or delete a tool read before
    // it.
    RankMillingPriorities();
}

void ToolTable::LoadTools(const Halvorn::IniFile& ini)
{
    materialList_ = ini.GetString("Global", "MaterialList", wxString());
    minMatThickness_ = static_cast<std::int32_t>(ini.GetUnsigned("Global", "MinMatThickness", 0));
    maxMatThickness_ = static_cast<std::int32_t>(ini.GetUnsigned("Global", "MaxMatThickness", 50000));
    wxArrayString sections;
    ini.GetSectionNames(sections);
    for (const wxString& section : sections) {
        if (section.Upper() != "GLOBAL")
            LoadTool(ini, section);
    }
}

// Applies one section to the table: it adds a tool, changes the one that already has its ID, or
// deletes that one. The order of the sections therefore matters.
void ToolTable::LoadTool(const Halvorn::IniFile& ini, const wxString& section)
{
    const wxString id = ini.GetString(section, "ID", section);
    auto existing = std::find_if(tools_.begin(), tools_.end(), [&](const ToolInfo& tool) { return tool.ID == id; });
    const bool isNew = existing == tools_.end();
    // A deletion for an ID not in the table does nothing. A later section with the same ID starts
    // again as a new tool.
    if (ini.GetInt(section, "Loeschen", 0) != 0) {
        if (!isNew)
            tools_.erase(existing);
        return;
    }
    ToolInfo created;
    ToolInfo& tool = isNew ? created : *existing;
    // The field's present value is the default, so a missing key leaves a known tool as it was and
    // a new one at its initial or derived value.
    auto read = [&](const char* key, std::int32_t& field) { field = ini.GetInt(section, key, field); };

    read("Prioritaet", tool.Prioritaet);
    read("FraesPrioritaet", tool.FraesPrioritaet);
    read("Durchmesser", tool.Durchmesser);
    read("Art", tool.Art);
    read("MaxEintauchTiefe", tool.MaxEintauchTiefe);
    // These defaults need Durchmesser and MaxEintauchTiefe, so both are read above. A known tool
    // keeps its depths even when its diameter changes.
    if (isNew) {
        tool.MaxDurchbruchTiefe = tool.MaxEintauchTiefe;
        tool.MaxEinTiefeSchlicht = FinishingDepthOf(tool.Durchmesser);
    }
    read("MaxDurchbruchTiefe", tool.MaxDurchbruchTiefe);
    read("MaxEinTiefeSchlicht", tool.MaxEinTiefeSchlicht);
    // Taken only now, so that a MaxEinTiefeSchlicht given in the section carries over to this
    // depth as well.
    if (isNew)
        tool.MaxDurchTiefeSchlicht = tool.MaxEinTiefeSchlicht;
    read("MaxDurchTiefeSchlicht", tool.MaxDurchTiefeSchlicht);
    read("MaxTiefe", tool.MaxTiefe);
    read("WerzeugNummer", tool.WerzeugNummer);
    read("VorschubXY", tool.VorschubXY);
    read("VorschubZ", tool.VorschubZ);
    read("VorschubXYZ", tool.VorschubXYZ);
    read("VorschubS", tool.VorschubS);
    read("GravurTiefe", tool.GravurTiefe);
    read("SpezialParameter1", tool.SpezialParameter1);
    read("SpezialParameter2", tool.SpezialParameter2);
    read("SpezialParameter3", tool.SpezialParameter3);
    read("MaxGewSteigung", tool.MaxGewSteigung);
    read("WWZHub", tool.WWZHub);
    read("Drehzahl", tool.Drehzahl);
    read("MinMatDicke", tool.MinMatDicke);

    // A missing or blank entry keeps the present machines. Any other text replaces the whole set,
    // and one without a number, such as "x", empties it.
    wxString machines = ini.GetString(section, "Maschine", wxString());
    machines.Trim(true);
    if (!machines.empty())
        tool.Maschinen = MachinesOf(machines);

    if (isNew) {
        tool.Name.Set(ini.GetTranslatedString(section, "Name", section));
        tool.ID = ini.GetString(section, "ID", section);
    }
    // Only bit 0x10 counts. The present flag is turned back into that bit as the default, so a
    // section without Flags doesn't change it.
    tool.Flag = (ini.GetInt(section, "Flags", tool.Flag ? 0x10 : 0) & 0x10) != 0;
    read("MinDurchAdd", tool.MinDurchAdd);
    read("MaxDurchAdd", tool.MaxDurchAdd);
    read("DurchtauchTiefe", tool.DurchtauchTiefe);

    if (isNew) {
        // The new tool goes before the first one of lower Prioritaet and so behind its equals: a 5
        // added to 9, 5, 1 lands between 5 and 1.
        const auto lower = std::find_if(tools_.begin(), tools_.end(),
                                        [&](const ToolInfo& other) { return other.Prioritaet < tool.Prioritaet; });
        tools_.insert(lower, std::move(created));
    }
}

} // namespace Halvorn::PWCore
