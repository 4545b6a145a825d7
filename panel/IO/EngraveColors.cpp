/*
 * Builds the list of engraving colours and answers lookups by number, by colour value and by
 * contrast with a background. LoadTemplate reads the INI template and then has UpdateSpecialColors
 * append the selected special colours; Instance keeps the result per pair of folders. GetRgb works
 * on that shared list and may extend it: a number it lacks goes through makeSpecialColorAvailable,
 * which changes the user's selection first and the list after.
 */
#include "IO/EngraveColors.h"

#include "IO/ColorDatabases.h"
#include "IO/SpecialColorNames.h"
#include "IO/SpecialColors.h"
#include "Other/ConfigurationFailure.h"
#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace Halvorn::PWCore {

namespace {

// The user's selected RAL and NCS infill colours in one set.
SpecialColorSet SelectedInfillColors(const ColorDatabasePaths& paths)
{
    SpecialColorSet colors = SpecialColors::getUserSelectedColors(paths, ColorSystem::RAL_INFILL);
    colors.merge(SpecialColors::getUserSelectedColors(paths, ColorSystem::NCS_INFILL));
    return colors;
}

// Gives a special colour the same shape as a template entry, so the searches need not tell them
// apart.
EngraveColor EntryOf(const SpecialColor& color)
{
    EngraveColor entry;
    entry.Nummer = color.number;
    entry.Farbe = OpaqueColor(static_cast<std::uint32_t>(color.rgb));
    entry.Name.Set(SpecialColors::GetLabel(color));
    entry.NameKurz.Set(SpecialColors::GetShortName(color));
    entry.ID = SpecialColors::MakeColorKey(color);
    return entry;
}

} // namespace

EngraveColors& EngraveColors::Instance(const GlobalSettingsRecord& settings)
{
    static Halvorn::FolderMemo<EngraveColors, std::pair<wxString, wxString>> lists;
    return lists.Get({settings.IniPath, settings.UserDataPath},
                     [&] { return std::make_unique<EngraveColors>(LoadTemplate(settings)); });
}

EngraveColors EngraveColors::LoadTemplate(const GlobalSettingsRecord& settings)
{
    EngraveColors colors;
    std::unique_ptr<Halvorn::IniFile> ini;
    // Only the opening is guarded: a read failure ends in an empty list that Instance keeps like a
    // full one, while the IOError below passes through to the caller.
    try {
        ini = std::make_unique<Halvorn::IniFile>(settings.IniPath, "Gravur", wxConvUTF8);
    } catch (const Halvorn::Error& error) {
        ReportConfigurationFailure(settings.Notices, error);
        return colors;
    }
    wxArrayString sections;
    ini->GetSectionNames(sections);
    if (sections.empty())
        throw Halvorn::IOError("A valid Gravur.ini was expected in " + settings.IniPath,
                               wxGetTranslation(L"Fehler: Die Vorlagendatei für Gravurfarben ist leer oder nicht "
                                                L"vorhanden. Bitte installieren Sie den Platewright neu."));
    for (const wxString& section : sections) {
        EngraveColor entry;
        entry.Nummer = ini->GetInt(section, "Nummer", 0);
        // For example 16711680 is 0xFF0000, which gives blue 255 with red and green 0.
        entry.Farbe = OpaqueColor(static_cast<std::uint32_t>(ini->GetInt(section, "Farbe", 0)));
        entry.Name.Set(ini->GetString(section, "Name", section));
        entry.NameKurz.Set(ini->GetString(section, "NameKurz", section));
        entry.ID = ini->GetString(section, "ID", section);
        colors.entries_.push_back(std::move(entry));
    }
    ini.reset();
    colors.UpdateSpecialColors(ColorDatabasePaths(settings), -1);
    return colors;
}

ColorValue EngraveColors::GetRgb(const GlobalSettingsRecord& settings, std::int32_t number)
{
    EngraveColors& list = Instance(settings);
    std::int32_t index = list.IndexOfNumber(number);
    if (index < 0) {
        list.makeSpecialColorAvailable(ColorDatabasePaths(settings), number);
        // The call above may have appended an entry, so the number is searched again; the index is
        // still -1 when no such special colour was added.
        index = list.IndexOfNumber(number);
    }
    if (index < 0)
        index = list.IndexOfNumber(-1);
    if (index < 0) {
        wxLogWarning(wxGetTranslation(L"Die Gravurfarben haben keinen Eintrag mit Nr=-1; Farb-Nr=%d wird schwarz "
                                      L"dargestellt."),
                     number);
        return {0, 0, 0, 255};
    }
    return list.entries_[static_cast<std::size_t>(index)].Farbe;
}

std::int32_t EngraveColors::IndexOfNumber(std::int32_t number) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Nummer == number)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The comparison includes alpha, so a colour whose alpha is not 255 matches no entry built here,
// even when red, green and blue agree.
const EngraveColor* EngraveColors::FindByRgb(const ColorValue& color) const
{
    for (const EngraveColor& entry : entries_) {
        if (entry.Farbe == color)
            return &entry;
    }
    return nullptr;
}

std::int32_t EngraveColors::DefaultIndexFor(const ColorValue& background) const
{
    // Pure blue gives 28.05, cut to 28, and prefers entry 5; pure red gives 76.5, cut to 76, and
    // takes entry 0. Alpha plays no part.
    const auto luminance =
        static_cast<std::int32_t>(0.3 * background.red + 0.59 * background.green + 0.11 * background.blue);
    if (luminance < 70) {
        const std::int32_t dark = IndexOfNumber(5);
        if (dark >= 0)
            return dark;
    }
    return IndexOfNumber(0);
}

bool EngraveColors::UpdateSpecialColors(const ColorDatabasePaths& databases, std::int32_t number)
{
    if (number != -1 && number <= 0) {
        wxLogInfo(wxString::FromUTF8("Unzulässige Farb-Nr=%d."), number);
        return false;
    }
    const SpecialColorSet selected = SelectedInfillColors(databases);
    if (number == -1) {
        // Goes by the number alone: an entry with a special colour number stays only while a
        // selected colour has that number. Other entries are left as they are.
        std::erase_if(entries_, [&selected](const EngraveColor& entry) {
            return SpecialColors::IsSpecialColor(entry.Nummer) &&
                   std::none_of(selected.begin(), selected.end(),
                                [&entry](const SpecialColor& color) { return color.number == entry.Nummer; });
        });
        for (const SpecialColor& color : selected) {
            if (IndexOfNumber(color.number) < 0)
                entries_.push_back(EntryOf(color));
        }
        // False even when entries changed; true is kept for the single append below, on which the
        // warning in makeSpecialColorAvailable depends.
        return false;
    }
    const auto found = std::find_if(selected.begin(), selected.end(),
                                    [number](const SpecialColor& color) { return color.number == number; });
    if (found == selected.end())
        return false;
    // Appends without looking for an entry of the same number, so callers check first, as GetRgb
    // does.
    entries_.push_back(EntryOf(*found));
    return true;
}

void EngraveColors::makeSpecialColorAvailable(const ColorDatabasePaths& databases, std::int32_t number)
{
    SpecialColor color;
    // The selection has to be extended first, because UpdateSpecialColors reads it afresh and
    // appends only what it finds there.
    SpecialColors::insertUserSelectedColorByNr(databases, number, color);
    if (UpdateSpecialColors(databases, number))
        wxLogWarning(wxGetTranslation(L"Die verwendete Sonderfarbe '%s' wurde ihrem Profil hinzugefügt."),
                     SpecialColors::GetLabel(color));
}

} // namespace Halvorn::PWCore
