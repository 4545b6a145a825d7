// Special colours: RAL and NCS colours that a panel can use beside the colours
// of the material and engraving colour configuration. A special colour number
// is the 32-bit colour number the panel model stores; it is one exactly when
// it is non-negative and bit 27 is set. Bits 28-30 hold the colour system.
//
// RAL (systems 0 and 1): bits 0-13 the RAL number 1000..9999, bits 14-15 the
// coating index 0..3. NCS (system 2): bits 0-6 blackness, 7-13 chromaticness
// (0..99 each), 14-16 the first hue letter, 17-23 the hue percentage 1..99,
// 24-26 the second hue letter; the letters are indices into "RYGBN".
//
// Bad notation is reported with std::invalid_argument, whose text is the
// translated message in the narrow character set of the current locale
// (characters that have no form there become '?').
#pragma once

#include <array>
#include <cstdint>
#include <set>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The colour systems; also the number of a colour database and the value of
// its column color_system. Any other value is an unknown system.
namespace ColorSystem {
inline constexpr std::int32_t RAL_POWDER = 0; // RAL colours for powder coating the panel
inline constexpr std::int32_t RAL_INFILL = 1; // RAL colours for the infill of engravings
inline constexpr std::int32_t NCS_INFILL = 2; // NCS colours for the infill of engravings
} // namespace ColorSystem

// One special colour as the colour databases hold it.
struct SpecialColor {
    // RAL: the RAL number; NCS read from an available database: the row's
    // position in the query result from 1; from a user database: the stored id.
    std::int32_t id = 0;
    // RAL: the RAL number as the first run of digits, optionally a comma and
    // the colour's name ("RAL 5010, Enzianblau"); NCS: the notation,
    // optionally after "NCS ".
    wxString name;
    // Infill colours: "RAL Auslegefarbe" or "NCS Auslegefarbe" (translated);
    // powder colours: the finish of the coating asked for.
    wxString description;
    // The display colour: from the lowest byte red, green, blue and 0.
    std::int32_t rgb = 0;
    std::int32_t colorSystem = 0;
    std::int32_t number = 0; // the special colour number
    // Per coating index 0..3: 1 when the powder colour comes with that coating.
    std::array<std::int32_t, 4> availability{};
    // A further number per coating index, carried along unchanged.
    std::array<std::int32_t, 4> colorIds{};

    // Replaces the number by CheckRalNumber of its RAL number and colour
    // system with the coating index. Meant for RAL colours; a number whose RAL
    // part lies outside 1000..9999 throws and stays as it was.
    void SetCoating(std::int32_t coating);
};

// Orders special colours by number, then by colour system.
struct SpecialColorOrder {
    bool operator()(const SpecialColor& a, const SpecialColor& b) const
    {
        return a.number != b.number ? a.number < b.number : a.colorSystem < b.colorSystem;
    }
};

// Special colours ordered by number and colour system; a colour whose pair is
// already present is not added (the first one stays).
using SpecialColorSet = std::set<SpecialColor, SpecialColorOrder>;

// An NCS colour's place on the hue circle and its two shares.
struct NcsComponents {
    std::int32_t huePosition = 0;
    std::int32_t blackness = 0;
    std::int32_t chromaticness = 0;
};

namespace SpecialColors {

// Whether the number is non-negative and has bit 27 set.
bool IsSpecialColor(std::int32_t number);

// Bits 28-30 of the number.
std::int32_t GetColorSystem(std::int32_t number);

// The special colour number of a RAL number: the RAL number, the low two bits
// of the coating index at bit 14, the low three bits of the colour system at
// bit 28 and bit 27. Throws "RAL-Wert muss zwischen 1000 und 9999 liegen"
// for a RAL number outside 1000..9999.
std::int32_t CheckRalNumber(std::int32_t ral, std::int32_t colorSystem, std::int32_t coating);

// Splits a RAL special colour number into RAL number (bits 0-13), colour
// system (bits 28-30) and coating index (bits 14-15); gives the coating index.
std::int32_t DecodeRal(std::int32_t number, std::int32_t& ral, std::int32_t& colorSystem, std::int32_t& coating);

// The special colour number of NCS notation in the colour system. Accepts an
// optional "NCS" (upper case) with blanks after it, an optional "S" or "s",
// blanks and hyphens anywhere: "NCS S 1050-Y90R", "s1050-Y90R" and "1050Y90R"
// give one number; a neutral colour is written with the single letter N
// ("S 0500-N"). Throws "Ungültiger NCS-String", "Ungültiger S-Wert im
// NCS-String", "Ungültiger C-Wert im NCS-String", "Ungültiger Farbbuchstabe:
// %c", "Ungültiger Farbton", "Ungültiger Farbanteil" or "Wert außerhalb des
// gültigen Bereichs".
std::int32_t ParseNcs(const wxString& text, std::int32_t colorSystem);

// The NCS notation of a number, "NCS S1050-Y90R" or "NCS S0500-N"; the colour
// system is set to bits 28-30 before any check. Throws "Ungültiger Farbcode"
// when blackness, chromaticness or percentage is above 99, "Ungültiger
// Farbcode: %d" for a hue letter index above 4.
wxString FormatNcs(std::int32_t number, std::int32_t& colorSystem);

// The letter of a hue letter index of "RYGBN"; throws "Ungültiger Farbcode:
// %d" for an index outside 0..4.
wxUniChar GetNcsLetter(std::int32_t index);

// The index of R, Y, G or B (0 to 3); throws "Ungültiger Farbbuchstabe: %c"
// for any other character, N and lower case included.
std::int32_t GetNcsLetterIndex(wxUniChar letter);

// Blackness, chromaticness and hue position of an NCS number. The position
// is 0 without chromaticness; otherwise the first letter's place on the
// circle (Y 0, R 10, B 20, G 30; N and indices above 4 count 0) plus, when
// the two letters differ, the percentage / 10: Y90R 9, R50B 15, G50Y 35.
NcsComponents DecodeNcs(std::int32_t number);

} // namespace SpecialColors
} // namespace Halvorn::PWCore
