/*
 * Reads the font folder into a list of loaded fonts, each joined with its section of the INI file.
 * The list constructor collects and sorts the file names, then builds one FontInfo per file, whose
 * Load picks the font class by extension and sets the id that finds the section. Files of another
 * kind are skipped, while any other failure ends the build. Records are inserted in order of id,
 * and Get keeps one finished list for each pair of folders.
 */
#include "Font/FontInfoList.h"

#include "Font/ShxFont.h"
#include "Font/SvgFont.h"
#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"
#include "Support/IniFile.h"
#include "Support/IniValues.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

wxString Trimmed(wxString text)
{
    return text.Trim(true).Trim(false);
}

const Halvorn::IniFile::Section& SectionOf(const Halvorn::IniFile& ini, const wxString& id)
{
    const wxString wanted = Trimmed(id);
    for (const auto& [name, section] : ini.Sections()) {
        // Sections without an IDFontName entry are passed over, and of several with the same id
        // the first in the file object's order wins.
        const auto found = section.Entries().find("IDFontName");
        if (found != section.Entries().end() && Trimmed(found->second.value) == wanted)
            return section;
    }
    throw Halvorn::KeyError(ini.FileName() + ": INI-Abschnitt nicht gefunden: IDFontName:" + wanted);
}

// The value of the key, else the default text, as a number.
double Number(const Halvorn::IniFile::Section& section, const wxString& key, const wxString& fallback)
{
    // The fallback is text and goes through the same parser as a value from the file.
    return Halvorn::ParseDouble(section.GetEntry(key, Halvorn::IniFile::Entry(fallback)).value);
}

} // namespace

InvalidFontType::InvalidFontType(const wxString& text)
    : Halvorn::FormatError(wxGetTranslation(wxString::FromUTF8("Ungültiger Schrifttyp: ")) + text)
{
}

void FontInfo::Load(const wxString& path)
{
    // Tested before the extension, so a missing file gives NotAvailableError whatever its name.
    if (!wxFileName::FileExists(path))
        throw Halvorn::NotAvailableError(wxGetTranslation("Kann Schriftart nicht laden: ") + path);
    const wxFileName file(path);
    if (!file.HasExt())
        throw InvalidFontType("???");
    const wxString extension = file.GetExt();
    if (extension.Upper() == "SHX") {
        auto font = std::make_unique<TShxFont>(path);
        // The id is read before the font is moved into the member, as the local pointer is null
        // afterwards.
        IDFontName = font->GetFontName();
        Font = std::move(font);
    } else if (extension.Upper() == "PWF") {
        Font = std::make_unique<TSVGFont>(path);
        IDFontName = file.GetName();
    } else {
        throw InvalidFontType(extension);
    }
    // Reached only once the font is loaded; when the loading throws, the path and display name
    // stay as they were.
    FilePath = path;
    DisplayName = IDFontName;
}

FontInfo::FontInfo(const wxString& path, const Halvorn::IniFile& ini)
{
    // Must come first: it sets IDFontName, by which the section is looked up and which stands in
    // for a missing Name.
    Load(path);
    const Halvorn::IniFile::Section& section = SectionOf(ini, IDFontName);
    // The factors are stored as a thousandth of the INI value: 1500 becomes 1.5.
    AutoFraesA = Number(section, "AutoFraesA", "0") / 1000.0;
    AutoFraesB = Number(section, "AutoFraesB", "0") / 1000.0;
    DoppelFraesA = Number(section, "DoppelFraesA", "0") / 1000.0;
    // Without an entry this upper value becomes 999999.999, while the lower one becomes 0.
    DoppelFraesB = Number(section, "DoppelFraesB", "999999999") / 1000.0;
    Spezial = Halvorn::ParseInt(section.GetEntry("Spezial", Halvorn::IniFile::Entry("0")).value);
    Name = section.GetEntry("Name", Halvorn::IniFile::Entry(IDFontName)).value;
    // Replaces the plain id that Load put there; Name keeps the untranslated text.
    DisplayName = wxGetTranslation(Name);
    const auto defaultEntry = section.Entries().find("Default");
    if (defaultEntry != section.Entries().end())
        Default = Halvorn::ParseInt(defaultEntry->second.value) != 0;
}

FontInfoList::FontInfoList(const wxString& fontFolder, const wxString& configFolder)
{
    const Halvorn::IniFile ini(configFolder, "Schrift");
    const wxString reinstall = wxGetTranslation(
        wxString::FromUTF8("Die Vorlagendatei für Schriftarten konnte nicht gefunden werden. Bitte installieren "
                           "Sie den Platewright neu. "));
    if (!wxDir::Exists(fontFolder))
        throw Halvorn::IOError("Font-Ordner nicht vorhanden: " + fontFolder, reinstall);
    wxArrayString files;
    {
        // Silences the library's own messages while the folder is opened and listed, since the
        // exception below reports the failure. The block ends before the fonts are loaded, so
        // their errors are logged again.
        const wxLogNull quiet;
        wxDir folder(fontFolder);
        if (!folder.IsOpened())
            throw Halvorn::IOError(wxString::FromUTF8("Fonts-Ordner vorhanden, aber nicht verfügbar: ") + fontFolder,
                                   reinstall);
        wxString name;
        for (bool more = folder.GetFirst(&name, "*.*", wxDIR_FILES); more; more = folder.GetNext(&name))
            files.push_back(name);
    }
    // The listing's order is the file system's: by name, so that the
    // default and the order of equal ids are the same everywhere.
    std::sort(files.begin(), files.end());
    for (const wxString& name : files) {
        const wxString path = wxFileName(fontFolder, name).GetFullPath();
        std::unique_ptr<FontInfo> info;
        try {
            info = std::make_unique<FontInfo>(path, ini);
        } catch (const InvalidFontType&) {
            // Only a missing or unknown extension leads here. A font file that loads but has no
            // INI section raises KeyError, and that ends the whole build.
            continue;
        } catch (const Halvorn::Goof&) {
            wxLogError("%s", "Fontfehler: " + name);
            throw;
        }
        // The position after equal ids is taken, so fonts with the same id keep the order of their
        // file names and FindByName returns the first of them.
        const auto before = std::upper_bound(
            fonts_.begin(), fonts_.end(), info->IDFontName,
            [](const wxString& id, const std::unique_ptr<FontInfo>& record) { return id < record->IDFontName; });
        // Taken before the move below empties info. The pointer stays valid when the vector grows,
        // because the records themselves stay where they are on the heap. A later marked file
        // replaces an earlier one.
        if (info->Default)
            default_ = info.get();
        fonts_.insert(before, std::move(info));
    }
    // No file was marked, so the record with the lowest id serves.
    if (!default_ && !fonts_.empty())
        default_ = fonts_.front().get();
}

FontInfoList& FontInfoList::Get(const wxString& fontFolder, const wxString& configFolder)
{
    static Halvorn::FolderMemo<FontInfoList, std::pair<wxString, wxString>> lists;
    // Both folders form the key, so the same fonts with another configuration folder get a list of
    // their own.
    return lists.Get({fontFolder, configFolder},
                     [&] { return std::make_unique<FontInfoList>(fontFolder, configFolder); });
}

FontInfoList& FontInfoList::Get(const GlobalSettingsRecord& settings)
{
    return Get(settings.FontPath, settings.IniPath);
}

const FontInfo& FontInfoList::At(std::int32_t index) const
{
    // The negative case must be caught before the cast, which would turn it into a huge unsigned
    // index.
    if (index < 0 || index >= Count())
        throw Halvorn::ValueError(wxString::Format("Font list: no font %d of %d", index, Count()));
    return *fonts_[static_cast<std::size_t>(index)];
}

const FontInfo* FontInfoList::FindByName(const wxString& id) const
{
    // Compares the id exactly, with case and blanks, unlike the trimmed comparison used for the
    // INI sections.
    for (const std::unique_ptr<FontInfo>& record : fonts_)
        if (record->IDFontName == id)
            return record.get();
    return nullptr;
}

} // namespace Halvorn::PWCore
