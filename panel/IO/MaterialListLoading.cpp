// Reading the substance file and the material file into the material list.
#include "IO/MaterialList.h"

#include "Other/ConfigurationFailure.h"
#include "Other/GlobalSettings.h"
#include "Other/TextLists.h"
#include "Support/Expression.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

namespace Halvorn::PWCore {

namespace {

const wxString CorruptedText = "Material config files are corrupted";

// An INI file of the configuration folder; none after its failure was
// reported to the notices.
std::optional<Halvorn::IniFile> OpenConfiguration(const wxString& folder, const wxString& name, UserNotices* notices)
{
    try {
        return Halvorn::IniFile(folder, name, wxConvUTF8);
    } catch (const Halvorn::Error& error) {
        ReportConfigurationFailure(notices, error);
        return std::nullopt;
    }
}

// A colour text with automatic base: "0x" hexadecimal, a leading "0" octal,
// otherwise decimal; 0 when it is no number, held at the 32-bit range.
std::uint32_t AutomaticBaseValue(const wxString& text)
{
    const std::wstring wide = text.ToStdWstring();
    // The end of the number is not checked, so text after the digits is ignored: "255abc" and
    // "0xFF" both give 255, and "010" gives 8.
    const unsigned long long value = std::wcstoull(wide.c_str(), nullptr, 0);
    return static_cast<std::uint32_t>(std::min<unsigned long long>(value, UINT32_MAX));
}

// Micrometres of a length in millimetres written with a point: the value
// times 1000 rounded half away from zero; 0 for a text that is no number or a
// length beyond the 32-bit range of micrometres.
std::int32_t MicrometresOf(const wxString& millimetres)
{
    const double value = std::round(Halvorn::ParseDecimal(millimetres.utf8_string().c_str()) * 1000.0);
    // Written as a negated range so that NaN, which fails both comparisons, also gives 0. The cast
    // below would be undefined for a value outside the range.
    if (!(value >= INT32_MIN && value <= INT32_MAX))
        return 0;
    return static_cast<std::int32_t>(value);
}

// The micrometres of the entries of a comma-separated list.
std::vector<std::int32_t> LengthList(const wxString& text)
{
    std::vector<wxString> entries;
    SplitString(text, entries, ',');
    std::vector<std::int32_t> lengths;
    for (const wxString& entry : entries)
        lengths.push_back(MicrometresOf(entry));
    return lengths;
}

// Whether the section's key list, as the file spells its keys, holds RefMat.
bool IsColorSection(const Halvorn::IniFile& ini, const wxString& section)
{
    wxArrayString keys;
    ini.GetKeys(section, keys);
    // Load asks this in both of its passes, so each section counts either as a material or as a
    // colour. The comparison is case-sensitive: a key spelled "refmat" leaves the section a
    // material.
    return keys.Index("RefMat", true) != wxNOT_FOUND;
}

} // namespace

MaterialList::MaterialList(const GlobalSettingsRecord& settings) : colorDatabases_(settings)
{
    Load(settings.IniPath, settings.Notices);
}

// Creates a substance with default values for a name not met before, which is why a colour's Stoff
// is never null. The map holds the objects through unique_ptr, so pointers handed out stay valid
// while it grows.
MaterialSubstance* MaterialList::Substance(const wxString& name)
{
    std::unique_ptr<MaterialSubstance>& substance = substances_[name];
    if (!substance)
        substance = std::make_unique<MaterialSubstance>();
    return substance.get();
}

// Reads substances, then materials, then colours in a second pass over the same sections, so a
// colour may stand before its material in the file. UpdateSpecialColors follows once all colours
// are in, because it copies the last colour of a material.
void MaterialList::Load(const wxString& folder, UserNotices* notices)
{
    std::optional<Halvorn::IniFile> substances = OpenConfiguration(folder, "Stoff", notices);
    // Without the substance file the material file is not opened either, and the list stays empty.
    if (!substances)
        return;
    wxArrayString sections;
    substances->GetSectionNames(sections);
    for (const wxString& section : sections) {
        MaterialSubstance* substance = Substance(section);
        substance->Dichte = substances->GetInt(section, "Dichte", 0);
        const std::uint32_t color = AutomaticBaseValue(substances->GetString(section, "Farbe", "0"));
        substance->Farbe = OpaqueColor(color);
        // The top byte runs opposite to alpha: 0x00 gives 255, fully opaque, and 0x80 gives 127.
        // This has to follow OpaqueColor, which sets alpha to 255.
        substance->Farbe.alpha = static_cast<std::uint8_t>(~(color >> 24) & 0xFF);
        substance->Glanz = substances->GetInt(section, "Glanz", 0);
    }

    std::optional<Halvorn::IniFile> ini = OpenConfiguration(folder, "Material", notices);
    if (!ini)
        return;
    ini->GetSectionNames(sections);
    std::map<wxString, MaterialInfo*> bySection;
    for (const wxString& section : sections) {
        if (IsColorSection(*ini, section))
            continue;
        auto material = std::make_unique<MaterialInfo>();
        material->Key = section;
        material->Name.Set(ini->GetString(section, "Name", section));
        material->NameKurz.Set(ini->GetString(section, "NameKurz", material->Name.get()));
        material->Nummer = ini->GetInt(section, "Nummer", -1);
        material->Textur = ini->GetString(section, "Textur", wxString());
        material->DruckenFlags = static_cast<std::uint16_t>(ini->GetInt(section, "DruckenFlags", 0) & 0xFFFF);
        material->Beschichtet = ini->GetInt(section, "Beschichtet", 0);
        material->Gerichtet = ini->GetBool(section, "Gerichtet", false);
        material->Glanz = ini->GetInt(section, "Glanz", 0);
        material->Stoff = ini->GetString(section, "Stoff", wxString());
        material->Ersetzen = ini->GetInt(section, "Ersetzen", -1);
        material->OhneGarantie = ini->GetBool(section, "OhneGarantie", false);
        // Depends on Beschichtet having been read above: without the key, uncoated materials get
        // true and coated ones false.
        material->KdMat = ini->GetBool(section, "KdMat", material->Beschichtet == 0);
        // The plain pointer stays good after the move below, which moves the unique_ptr and not
        // the material.
        bySection[section] = material.get();
        materials_.push_back(std::move(material));
    }
    for (const wxString& section : sections) {
        if (!IsColorSection(*ini, section))
            continue;
        // A RefMat that names no material section, for instance one naming another colour, leads
        // to null; LoadColor then throws and the list is not constructed.
        const auto found = bySection.find(ini->GetString(section, "RefMat", wxString()));
        LoadColor(found == bySection.end() ? nullptr : found->second, *ini, section);
    }

    UpdateSpecialColors();
    // Stable, so numbers 3, 1, 3 become 1, 3, 3 with the two 3s in file order. Materials without
    // Nummer have -1 and come before those numbered 0 or more.
    std::stable_sort(materials_.begin(), materials_.end(),
                     [](const auto& a, const auto& b) { return a->Nummer < b->Nummer; });
}

void MaterialList::LoadColor(MaterialInfo* material, const Halvorn::IniFile& ini, const wxString& section)
{
    if (material == nullptr)
        throw Halvorn::Error(CorruptedText, wxString());
    // After two stored colours the default is 3. Replacement sections do not raise it, as they
    // return before anything is stored in Colors.
    const std::int32_t number = ini.GetInt(section, "Nummer", static_cast<std::int32_t>(material->Colors.size()) + 1);
    const std::int32_t replacement = ini.GetInt(section, "Ersetzen", -1);
    if (replacement != -1) {
        // No colour is created here, and a later replacement of the same number overwrites the
        // earlier one.
        material->ColorReplacements[number] = replacement;
        return;
    }
    auto color = std::make_unique<MaterialColor>();
    color->Nummer = number;
    // The fallback is the section name of the material, not of the colour; the same text then
    // serves as the default short name.
    const wxString name = ini.GetString(section, "Name", material->Key);
    color->Name.Set(name);
    color->Farbe = OpaqueColor(ini.GetUnsigned(section, "Farbe", 0));
    color->PreisBasis = ini.GetInt(section, "PreisBasis", 0);
    color->PreisVolumen = ini.GetInt(section, "PreisVolumen", 0);
    color->PreisFlaeche = ini.GetInt(section, "PreisFlaeche", 0);
    color->NameKurz.Set(ini.GetTranslatedString(section, "NameKurz", name));
    color->Warnung1.Set(ini.GetTranslatedString(section, "Warnung1", wxString()));
    color->DruckenFarbFlags = static_cast<std::uint16_t>(ini.GetInt(section, "DruckenFarbFlags", 1) & 0xFFFF);
    color->Stoff = Substance(ini.GetString(section, "Stoff", material->Stoff));
    LoadThicknesses(*color, ini, section);
    material->Colors.push_back(std::move(color));
}

void MaterialList::LoadThicknesses(MaterialColor& color, const Halvorn::IniFile& ini, const wxString& section)
{
    const std::vector<std::int32_t> thicknesses = LengthList(ini.GetString(section, "Dicken", "2"));
    const std::vector<std::int32_t> small = LengthList(ini.GetString(section, "MaxKlein", wxString()));
    const std::vector<std::int32_t> large = LengthList(ini.GetString(section, L"MaxGroß", wxString()));
    // The n-th limit, the last one for a shorter list, -1 for an empty one.
    auto limit = [](const std::vector<std::int32_t>& limits, std::size_t n) {
        // With Dicken "2,3,5" and MaxKlein "500,800" the limits are 500000, 800000 and 800000
        // micrometres. The empty test also keeps size() - 1 from wrapping round.
        return limits.empty() ? -1 : limits[std::min(n, limits.size() - 1)];
    };
    color.Dicken.clear();
    // The thicknesses set the number of entries; surplus limits are ignored.
    for (std::size_t n = 0; n < thicknesses.size(); ++n)
        color.Dicken.push_back({thicknesses[n], limit(small, n), limit(large, n)});
}

} // namespace Halvorn::PWCore
