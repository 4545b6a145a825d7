// The display units of lengths: the panel model keeps every length in signed
// 32-bit micrometres; the user sees and types millimetres, inches (25.4 mm) or
// points (1/72 inch). Conversions, names, symbols and formatted lengths.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <wx/string.h>

// A unit number: 0 millimetre, 1 inch, 2 point; every other number is no unit.
using LengthUnit = std::int32_t;

inline constexpr LengthUnit UnitMillimeter = 0;
inline constexpr LengthUnit UnitInch = 1;
inline constexpr LengthUnit UnitPoint = 2;

// One display unit.
struct UnitInfo {
    double resolution = 0.0;        // the smallest step worth showing, in the unit
    std::vector<std::string> words; // the texts a value's unit may be written as; the first is the format suffix
    wxString symbol;
    wxString name; // translated when the table was built
};

// The three units by number, built once at the first use.
const std::map<LengthUnit, UnitInfo>& GetUnitTable();

// Micrometres of a value in the unit, rounded half away from zero; 0 for a
// number that is no unit. Values beyond about +-2147 m lie outside the panel
// model and are held at the 32-bit range.
std::int32_t ToMicrometers(LengthUnit unit, double value);

// The value in the unit of a length in micrometres; 0.0 for a number that is no
// unit.
double FromMicrometers(LengthUnit unit, std::int32_t micrometres);

// Millimetres of a value in the unit; Halvorn::Bug "Unknown unit" for a number
// that is no unit.
double ToMillimeters(LengthUnit unit, double value);

// The value in the unit of a length in millimetres; Halvorn::Bug "Unknown
// unit" for a number that is no unit.
double FromMillimeters(LengthUnit unit, double millimetres);

// The value in the source unit expressed in the target unit. Halvorn::Bug
// "Bad unit!" when only the target is no unit, "Bad, BAD unit! Sit!" when the
// source is none.
double ConvertUnit(const LengthUnit& source, const LengthUnit& target, double value);

// The unit's entry; Halvorn::NotAvailableError "Unbekannte Einheit %d"
// (translated) for a number that is no unit.
const UnitInfo& GetUnitInfo(LengthUnit unit);

// The symbol, or else the translated name; empty for a number that is no unit.
wxString GetUnitName(LengthUnit unit, bool symbol);

// Suffix kinds of FormatValue.
inline constexpr unsigned UnitSuffixName = 0;
inline constexpr unsigned UnitSuffixSymbol = 1;
inline constexpr unsigned UnitSuffixWord = 2;
inline constexpr unsigned UnitSuffixNone = 255;

// The millimetre value in the unit with round(-log10(precision x resolution))
// decimals (at least 0; with precision 1: 2 for millimetres and points, 4 for
// inches), in the number format of the current locale, followed by a blank
// and the suffix of the kind: the translated name, the symbol, the first unit
// word, or none. Halvorn::NotAvailableError for a number that is no unit,
// Halvorn::Bug "Einheitsinformation nicht sinnvoll" for another suffix kind.
wxString FormatValue(LengthUnit unit, double millimetres, unsigned suffixKind, double precision);

// FormatValue of the micrometres with the first unit word as suffix or none;
// empty for a number that is no unit. "12.50 mm", "1.0000 \"", "72.00 pt".
wxString FormatLength(LengthUnit unit, std::int32_t micrometres, bool withUnit);
