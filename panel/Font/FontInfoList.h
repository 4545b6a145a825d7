// The installed engraving fonts: every font file of the font folder that
// the font INI file "Schrift" describes, with its tool factors, sorted by
// id, with one default. The list is built once, on first use, and shared by
// the whole program.
#pragma once

#include "Font/EngraveFont.h"
#include "Support/Goof.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn {
class IniFile;
}

namespace Halvorn::PWCore {

// A file in the font folder that is no font: the translated "Ungültiger
// Schrifttyp: " and the text given.
class InvalidFontType : public Halvorn::FormatError {
public:
    explicit InvalidFontType(const wxString& text);
};

class FontInfo {
public:
    FontInfo() = default;
    FontInfo(const FontInfo&) = delete;
    FontInfo& operator=(const FontInfo&) = delete;

    // The record of the font file with the values of its section of the
    // INI (the first whose "IDFontName", trimmed, is the font's id).
    // Throws what Load throws, Halvorn::KeyError without a section and
    // Halvorn::FormatError for a value that is no number.
    FontInfo(const wxString& path, const Halvorn::IniFile& ini);

    // Loads the font file, its kind chosen by the extension (any case):
    // "shx" an SHX font (id: its font name), "pwf" an own glyph font (id:
    // the file name without folder and extension). Halvorn::NotAvailableError
    // "Kann Schriftart nicht laden: " and the path for a file that is not
    // there; InvalidFontType for a name without extension ("???") and for
    // any other extension (the extension). Errors of reading the glyph
    // font's index (TLoadError) pass through.
    void Load(const wxString& path);

    const wxString& GetIDFontName() const { return IDFontName; }
    const wxString& GetDisplayName() const { return DisplayName; }
    const wxString& GetName() const { return Name; }
    const wxString& GetFilePath() const { return FilePath; }
    std::int32_t GetSpezial() const { return Spezial; }
    double GetAutoFraesA() const { return AutoFraesA; }
    double GetAutoFraesB() const { return AutoFraesB; }
    double GetDoppelFraesA() const { return DoppelFraesA; }
    double GetDoppelFraesB() const { return DoppelFraesB; }
    TEngraveFont* GetFont() const { return Font.get(); }
    bool IsDefault() const { return Default; }

    wxString IDFontName;
    wxString DisplayName;
    wxString Name;
    wxString FilePath;
    std::int32_t Spezial = 2;
    double AutoFraesA = 0.0;
    double AutoFraesB = 0.0;
    double DoppelFraesA = 0.0;
    double DoppelFraesB = 0.0;
    std::unique_ptr<TEngraveFont> Font;
    bool Default = false;
    // The font object is shared by every text that uses it and set up
    // anew (height, factors) for every use: whoever draws or reads glyphs
    // holds this from setting it up until the last glyph is read.
    mutable std::mutex Use;
};

class FontInfoList {
public:
    // Builds the list of the font folder with the INI file "Schrift" of the
    // configuration folder. Files are taken in the order of their names;
    // files of no font kind are skipped. Throws Halvorn::IOError "Font-Ordner
    // nicht vorhanden: " (or "Fonts-Ordner vorhanden, aber nicht verfügbar: ")
    // and the folder; any error of a font file is logged as "Fontfehler: "
    // and the file name and passed on.
    FontInfoList(const wxString& fontFolder, const wxString& configFolder);
    FontInfoList(const FontInfoList&) = delete;
    FontInfoList& operator=(const FontInfoList&) = delete;

    // The shared list of the font and configuration folders, built on the
    // first call for them under a lock and kept for the run; later calls for
    // the same folders give the same list. A build that throws leaves no list
    // and passes the error on, so that the next call tries again.
    static FontInfoList& Get(const wxString& fontFolder, const wxString& configFolder);
    // The shared list of the record's font and configuration folders.
    static FontInfoList& Get(const GlobalSettingsRecord& settings);

    std::int32_t Count() const { return static_cast<std::int32_t>(fonts_.size()); }
    // The record at the index; Halvorn::ValueError outside the list.
    const FontInfo& At(std::int32_t index) const;
    // The default record: the last font file marked "Default", else the
    // first record; null for an empty list.
    const FontInfo* GetDefault() const { return default_; }
    // The first record of the id exactly; null when none.
    const FontInfo* FindByName(const wxString& id) const;

private:
    std::vector<std::unique_ptr<FontInfo>> fonts_;
    const FontInfo* default_ = nullptr;
};

} // namespace Halvorn::PWCore
