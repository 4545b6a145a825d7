// The infill colours of engravings: the colours of the template "Gravur.ini"
// of the configuration folder (with its drop-in folder), followed by the
// special RAL and NCS infill colours that the user selected. Engravings store
// only a colour number; the list gives it a colour value, a name and an ID.
//
// The program keeps one list per configuration and user data folder
// (Instance). It only grows while the program runs: a special colour that a loaded panel uses and the user's selection
// lacks is selected and appended. Appending may move the entries in memory,
// so callers keep positions, numbers or copies, never references to entries.
//
// The template's sections are the colours in file order, keys Nummer (0),
// Farbe (0, 0xBBGGRR), Name, NameKurz and ID (each the section name). The
// program relies on the entries numbered -1 (for numbers that no entry has),
// 0 (engravings on light panels) and 5 (on dark panels).
#pragma once

#include "IO/ColorValue.h"
#include "Support/MultiLangString.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {

class ColorDatabasePaths;

struct EngraveColor {
    std::int32_t Nummer = 0; // a special colour's number is its special colour number
    ColorValue Farbe;        // alpha always 255
    Halvorn::MultiLangString Name;
    Halvorn::MultiLangString NameKurz;
    wxString ID; // the colour property's value and the suffix of attribute texts
};

class EngraveColors {
public:
    EngraveColors() = default;

    // The list of the record's configuration and user data folders, built
    // on the first call for them with LoadTemplate and kept for the run. A
    // build that throws leaves none and passes the error on; the next call
    // tries again.
    static EngraveColors& Instance(const GlobalSettingsRecord& settings);

    // A list of the template's colours of the record's configuration folder
    // and the user's selected special colours. A template that cannot be
    // read goes to ReportConfigurationFailure and gives an empty list; a
    // template that is missing or has no section throws Halvorn::IOError "A
    // valid Gravur.ini was expected in " and the configuration folder.
    static EngraveColors LoadTemplate(const GlobalSettingsRecord& settings);

    // The colour value of the number in the record's list (Instance). A
    // number the list lacks is first offered to makeSpecialColorAvailable;
    // when that does not bring it, the colour of the entry numbered -1, or
    // opaque black (with a warning in the log) when there is none.
    static ColorValue GetRgb(const GlobalSettingsRecord& settings, std::int32_t number);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    EngraveColor& operator[](std::size_t index) { return entries_[index]; }
    const EngraveColor& operator[](std::size_t index) const { return entries_[index]; }

    // The position of the first entry of the number, -1 when there is none.
    std::int32_t IndexOfNumber(std::int32_t number) const;

    // The first entry whose colour equals all four bytes, or null.
    const EngraveColor* FindByRgb(const ColorValue& color) const;

    // The position of the colour that contrasts with the background: of the
    // entry numbered 5 when the luminance 0.3 R + 0.59 G + 0.11 B (truncated)
    // is below 70 and there is one, else of the entry numbered 0; -1 when
    // there is neither.
    std::int32_t DefaultIndexFor(const ColorValue& background) const;

    // With -1 brings the special colours of the list in line with the user's
    // selected infill colours of the databases (unselected ones removed, missing ones appended
    // in ascending order) and gives false. With a number of 1 or above appends
    // the selected colour of that number and gives true, false when none is
    // selected. Any other number is logged ("Unzulässige Farb-Nr=%d.") and
    // gives false.
    bool UpdateSpecialColors(const ColorDatabasePaths& databases, std::int32_t number);

    // Takes the available special colour of the number into the user's
    // selection of the databases and appends it, announcing it in the log as a warning ("Die
    // verwendete Sonderfarbe '%s' wurde ihrem Profil hinzugefügt.").
    void makeSpecialColorAvailable(const ColorDatabasePaths& databases, std::int32_t number);

private:
    std::vector<EngraveColor> entries_;
};

} // namespace Halvorn::PWCore
