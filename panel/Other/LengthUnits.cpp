/*
 * Converts lengths between micrometres, millimetres and the three display units and writes them as
 * text. The conversions compute straight from the two constants, while names, symbols and decimals
 * come from GetUnitTable; FormatLength goes through FormatValue, which uses FromMillimeters. The
 * table is built once and translates its names at that moment, so the locale has to be set before
 * its first use. Numbers that are no unit give zero or an empty text in some functions and an
 * exception in others, so callers must know which kind they call.
 */
#include "Other/LengthUnits.h"

#include "Geometry/Point.h"
#include "Support/Goof.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <wx/translation.h>

namespace {

constexpr double kMillimetersPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

// Has to agree with the keys of GetUnitTable and with the switches below: a unit added to the
// table alone would still be refused here.
bool IsUnit(LengthUnit unit)
{
    return unit == UnitMillimeter || unit == UnitInch || unit == UnitPoint;
}

// The unit's format suffix, its first word (empty without words), made
// once for each unit of the table.
const wxString& SuffixWord(LengthUnit unit)
{
    static const std::map<LengthUnit, wxString> words = [] {
        std::map<LengthUnit, wxString> made;
        for (const auto& [number, entry] : GetUnitTable())
            made[number] = entry.words.empty() ? wxString() : wxString::FromUTF8(entry.words.front());
        return made;
    }();
    // Static, so that the reference returned for an unknown unit stays valid after the call.
    static const wxString none;
    const auto found = words.find(unit);
    return found != words.end() ? found->second : none;
}

} // namespace

const std::map<LengthUnit, UnitInfo>& GetUnitTable()
{
    // The first number sets the decimals FormatValue shows, and the first word is its suffix, so
    // the order of the words matters. For inches the word suffix is the double quote, while the
    // symbol is two apostrophes.
    static const std::map<LengthUnit, UnitInfo> table = {
        {UnitMillimeter, {0.01, {"mm"}, "mm", wxGetTranslation("Millimeter")}},
        {UnitInch, {0.0001, {"\"", "inch", "inches", "zoll", "''"}, "''", wxGetTranslation("Zoll")}},
        {UnitPoint, {0.01, {"pt"}, "pt", wxGetTranslation("Punkt")}},
    };
    return table;
}

std::int32_t ToMicrometers(LengthUnit unit, double v)
{
    switch (unit) {
    case UnitMillimeter:
        return Halvorn::Detail::RoundToInt32(1000 * v);
    case UnitInch:
        return Halvorn::Detail::RoundToInt32(1000 * (v * kMillimetersPerInch));
    case UnitPoint:
        // One point gives 25400 / 72 = 352.78, rounded to 353 micrometres, so a value in points
        // need not come back exactly through FromMicrometers.
        return Halvorn::Detail::RoundToInt32(((v * kMillimetersPerInch) * 1000) / kPointsPerInch);
    default:
        return 0;
    }
}

double FromMicrometers(LengthUnit unit, std::int32_t n)
{
    switch (unit) {
    case UnitMillimeter:
        // The divisor must stay a floating-point number: an integer division would turn 1500
        // micrometres into 1 mm instead of 1.5.
        return n / 1000.0;
    case UnitInch:
        return (n / kMillimetersPerInch) / 1000;
    case UnitPoint:
        return ((n / kMillimetersPerInch) / 1000) * kPointsPerInch;
    default:
        return 0.0;
    }
}

double ToMillimeters(LengthUnit unit, double v)
{
    switch (unit) {
    case UnitMillimeter:
        return v;
    case UnitInch:
        return v * kMillimetersPerInch;
    case UnitPoint:
        return (v * kMillimetersPerInch) / kPointsPerInch;
    default:
        throw Halvorn::Bug("Unknown unit");
    }
}

double FromMillimeters(LengthUnit unit, double m)
{
    switch (unit) {
    case UnitMillimeter:
        return m;
    case UnitInch:
        return m / kMillimetersPerInch;
    case UnitPoint:
        return (m / kMillimetersPerInch) * kPointsPerInch;
    default:
        throw Halvorn::Bug("Unknown unit");
    }
}

double ConvertUnit(const LengthUnit& source, const LengthUnit& target, double v)
{
    if (!IsUnit(source))
        throw Halvorn::Bug("Bad, BAD unit! Sit!");
    if (!IsUnit(target))
        throw Halvorn::Bug("Bad unit!");
    // Returns the value untouched, without rounding errors, and lets each case below assume that
    // the target is one of the other two units: 25.4 mm becomes 1 inch or else 72 points.
    if (source == target)
        return v;
    switch (source) {
    case UnitMillimeter:
        return target == UnitInch ? v / kMillimetersPerInch : (v / kMillimetersPerInch) * kPointsPerInch;
    case UnitInch:
        return target == UnitMillimeter ? v * kMillimetersPerInch : v * kPointsPerInch;
    default: // point
        return target == UnitMillimeter ? (v / kPointsPerInch) * kMillimetersPerInch : v / kPointsPerInch;
    }
}

const UnitInfo& GetUnitInfo(LengthUnit unit)
{
    const auto& table = GetUnitTable();
    const auto found = table.find(unit);
    if (found == table.end())
        throw Halvorn::NotAvailableError(wxString::Format(wxGetTranslation("Unbekannte Einheit %d"), unit));
    return found->second;
}

wxString GetUnitName(LengthUnit unit, bool symbol)
{
    // Tested first because GetUnitInfo throws for an unknown number, where this function promises
    // an empty text.
    if (!IsUnit(unit))
        return wxString();
    const UnitInfo& info = GetUnitInfo(unit);
    return symbol ? info.symbol : wxGetTranslation(info.name);
}

wxString FormatValue(LengthUnit unit, double millimetres, unsigned suffixKind, double precision)
{
    const UnitInfo& info = GetUnitInfo(unit);
    // The precision coarsens the unit's resolution and must be greater than zero. For millimetres
    // 1 gives -log10(0.01) = 2 decimals and 10 gives 1; 1000 gives -1, which is raised to 0.
    // Rounding absorbs the small error of the logarithm.
    int decimals = static_cast<int>(std::round(-std::log10(precision * info.resolution)));
    if (decimals < 0)
        decimals = 0;

    wxString suffix;
    switch (suffixKind) {
    case UnitSuffixName:
        suffix = wxGetTranslation(info.name);
        break;
    case UnitSuffixSymbol:
        suffix = info.symbol;
        break;
    case UnitSuffixWord:
        suffix = SuffixWord(unit);
        break;
    case UnitSuffixNone:
        break;
    default:
        throw Halvorn::Bug("Einheitsinformation nicht sinnvoll");
    }
    const double value = FromMillimeters(unit, millimetres);
    // The number as the C library prints it in the current locale: "%.Nf".
    // With a decimal point "." (the C locale's) std::to_chars gives the same
    // digits without the locale's machinery.
    char digits[512];
    // Stays -1 when to_chars fails; snprintf also reports failure by a negative number, so one
    // test below serves both ways.
    int written = -1;
    const std::lconv* numeric = std::localeconv();
    if (numeric != nullptr && std::strcmp(numeric->decimal_point, ".") == 0) {
        const std::to_chars_result end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (end.ec == std::errc())
            written = static_cast<int>(end.ptr - digits);
    } else {
        written = std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    }
    wxString text;
    // snprintf returns the length it would have needed, so a result that was cut short is refused
    // here too. A double has at most 309 digits before the point, so the buffer is large enough
    // for up to 200 decimals; beyond that the toolkit formats the number.
    if (written > 0 && static_cast<std::size_t>(written) < sizeof digits) {
        const std::size_t length = static_cast<std::size_t>(written);
        // The decimal point of a locale may be a character outside ASCII. Pure ASCII can be
        // widened byte by byte; anything else needs the conversion of the C library's character
        // set.
        const bool ascii =
            std::all_of(digits, digits + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) {
            wchar_t wide[sizeof digits];
            std::copy(digits, digits + length, wide);
            text.assign(wide, length);
        } else {
            text = wxString(digits, wxConvLibc, length);
        }
    } else {
        text = wxString::Format("%.*f", decimals, value);
    }
    if (suffix.empty())
        return text;
    text.reserve(text.length() + 1 + suffix.length());
    text += L' ';
    text += suffix;
    return text;
}

wxString FormatLength(LengthUnit unit, std::int32_t micrometres, bool withUnit)
{
    if (!IsUnit(unit))
        return wxString();
    // Precision 1.0 keeps the unit's own resolution. For inches 25400 micrometres become 25.4 mm
    // and then 1, shown with four decimals.
    return FormatValue(unit, micrometres / 1000.0, withUnit ? UnitSuffixWord : UnitSuffixNone, 1.0);
}
