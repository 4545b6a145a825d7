/*
 * Converts one property value between its stored number and the integers, doubles and texts that
 * callers use, with the kind deciding how the number is read. Choices are stored as positions into
 * newline-separated strings, so the labels, value names and values of one choice must keep the
 * same order. Text input runs from SetText through ParseLengthText to SplitValueAndUnit, whose
 * exceptions end in ParseLengthText. The choice factories build parallel lists and meet in
 * MakeMapChoiceProperty, which selects the current entry. The flag hasValue steers the text
 * getters, while the numeric getters ignore it.
 */
#include "Panel/Model/PropertyInfo.h"

#include "Geometry/Point.h"
#include "IO/EngraveColors.h"
#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Other/TextLists.h"
#include "Support/Expression.h"
#include "Support/Goof.h"
#include "Support/TextUtilities.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <map>

namespace Halvorn::PWCore {

namespace {

// The order matters: the stored 0 or 1 doubles as the position in this list.
const wxString BooleanNames = "false\ntrue";

std::vector<wxString> Split(const wxString& text)
{
    std::vector<wxString> pieces;
    SplitString(text, pieces, '\n');
    return pieces;
}

// The piece at the position, empty outside the list: the pieces as
// SplitString gives them, told without a copy of the others.
wxString PieceAt(const wxString& text, std::int32_t position)
{
    // A choice without selection holds -1 and so reads as an empty text.
    if (position < 0)
        return wxString();
    std::size_t start = 0;
    for (std::int32_t i = 0;; ++i) {
        const std::size_t end = text.find('\n', start);
        if (end == wxString::npos) // the last part is a piece when it is not empty
            return i == position && start < text.length() ? text.substr(start) : wxString();
        if (i == position)
            return text.substr(start, end - start);
        start = end + 1;
    }
}

// The first position of the piece, -1 when absent.
std::int32_t FirstPositionOf(const wxString& text, const wxString& piece)
{
    std::size_t start = 0;
    for (std::int32_t i = 0;; ++i) {
        const std::size_t end = text.find('\n', start);
        if (end == wxString::npos)
            return start < text.length() && text.compare(start, wxString::npos, piece) == 0 ? i : -1;
        // The length test spares the comparison for most pieces. An empty piece can match between
        // two separators: in "a\n\nb" it is found at position 1.
        if (end - start == piece.length() && text.compare(start, end - start, piece) == 0)
            return i;
        start = end + 1;
    }
}

// The last position holding the value, -1 when none does.
std::int32_t LastPositionOf(const std::vector<std::int32_t>& values, std::int32_t value)
{
    // Counts down with an unsigned index, so the test comes before the decrement and an empty list
    // never enters the loop. For 300 in {300, 500, 300} the result is 2.
    for (std::size_t i = values.size(); i-- > 0;)
        if (values[i] == value)
            return static_cast<std::int32_t>(i);
    return -1;
}

bool IsFixedPoint(std::int32_t kind)
{
    return kind == PropertyKind::Thousandths || kind == PropertyKind::TenThousandths ||
           kind == PropertyKind::IntegerValue;
}

// Integers get the factor 1, which lets them share the arithmetic of the fixed-point kinds.
double Scale(std::int32_t kind)
{
    switch (kind) {
    case PropertyKind::Thousandths:
        return 1000.0;
    case PropertyKind::TenThousandths:
        return 10000.0;
    default:
        return 1.0;
    }
}

// ValueChoice is left out because its number is a position that must first be looked up in values.
bool HasPlainValue(std::int32_t kind)
{
    return IsFixedPoint(kind) || kind == PropertyKind::BooleanValue || kind == PropertyKind::IndexChoice ||
           kind == PropertyKind::LengthValue;
}

// Separators go only between pieces, so an index in the vector stays the same position in the
// string as long as no piece contains a newline itself.
wxString JoinLines(const std::vector<wxString>& pieces)
{
    wxString joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += '\n';
        joined += pieces[i];
    }
    return joined;
}

} // namespace

// For a ValueChoice the values list is still empty after this, and the number is taken as a
// position; MakeMapChoiceProperty fills in both.
PropertyInfo::PropertyInfo(const wxString& key, std::int32_t kind, std::int32_t value, const wxString& unitOrLabels,
                           const wxString& valueNames)
    : key(key), kind(kind), unitOrLabels(unitOrLabels), valueNames(valueNames), value(value)
{
}

PropertyInfo::PropertyInfo(const wxString& key, bool value, const wxString& unitOrLabels)
    : key(key), kind(PropertyKind::BooleanValue), unitOrLabels(unitOrLabels), valueNames(BooleanNames),
      value(value ? 1 : 0)
{
}

PropertyInfo::PropertyInfo(const wxString& key, std::int32_t kind, const wxString& text, const wxString& unitOrLabels)
    : key(key), kind(kind), unitOrLabels(unitOrLabels), text(text)
{
}

std::int32_t PropertyInfo::GetUnit() const
{
    long unit = 0;
    // The range test matters where long is wider than 32 bits; without it the cast could turn a
    // huge number into some other unit.
    return unitOrLabels.ToLong(&unit) && unit >= std::numeric_limits<std::int32_t>::min() &&
                   unit <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(unit)
               : 0;
}

std::int32_t PropertyInfo::GetInt() const
{
    if (HasPlainValue(kind))
        return value;
    if (kind == PropertyKind::ValueChoice) {
        // Covers both the -1 of no selection and a position beyond the list. With values {300,
        // 500}, position 1 gives 500.
        if (value < 0 || static_cast<std::size_t>(value) >= values.size())
            return -1;
        return values[static_cast<std::size_t>(value)];
    }
    return 0;
}

void PropertyInfo::SetInt(std::int32_t v)
{
    if (HasPlainValue(kind))
        value = v;
    else if (kind == PropertyKind::ValueChoice)
        value = LastPositionOf(values, v);
}

double PropertyInfo::GetDouble() const
{
    if (IsFixedPoint(kind))
        return value / Scale(kind);
    if (kind == PropertyKind::LengthValue)
        return FromMicrometers(GetUnit(), value);
    return 0.0;
}

void PropertyInfo::SetDouble(double x)
{
    // 12.5 in Thousandths is stored as 12500.
    if (IsFixedPoint(kind))
        value = Halvorn::Detail::RoundToInt32(x * Scale(kind));
    else if (kind == PropertyKind::LengthValue)
        value = ToMicrometers(GetUnit(), x);
}

wxString PropertyInfo::GetText(bool withUnit) const
{
    if (!hasValue)
        return wxString();
    switch (kind) {
    case PropertyKind::Thousandths:
    case PropertyKind::TenThousandths:
        // Two decimals can show less than is stored: 12345 in TenThousandths gives "1.23", and
        // setting that text again stores 12300.
        return wxString::Format("%.2f", value / Scale(kind)) + (withUnit ? unitOrLabels : wxString());
    case PropertyKind::IntegerValue:
        return wxString::Format("%d", value) + (withUnit ? unitOrLabels : wxString());
    case PropertyKind::BooleanValue:
        return wxString::Format("%d", value);
    case PropertyKind::IndexChoice:
    case PropertyKind::ValueChoice:
        return PieceAt(unitOrLabels, value);
    case PropertyKind::LengthValue:
        return FormatLength(GetUnit(), value, withUnit);
    default:
        return text;
    }
}

wxString PropertyInfo::GetDisplayText() const
{
    if (!hasValue)
        return wxString();
    // These are the kinds whose text can carry a decimal comma from the locale, as in "2,50"; the
    // other kinds go on to the choice names or the plain text.
    if (kind == PropertyKind::Thousandths || kind == PropertyKind::TenThousandths ||
        kind == PropertyKind::LengthValue) {
        wxString shown = GetText(true);
        if (shown.find(L',') != wxString::npos)
            shown.Replace(L",", L".");
        return shown;
    }
    const bool choice =
        kind == PropertyKind::BooleanValue || kind == PropertyKind::IndexChoice || kind == PropertyKind::ValueChoice;
    // A boolean of 1 becomes the piece at position 1, "true". Without value names the text falls
    // back to the label, or to the digit for a boolean.
    if (choice && !valueNames.empty())
        return PieceAt(valueNames, value);
    return GetText(true);
}

void PropertyInfo::SetText(const wxString& newText)
{
    // Assumes success, and the failing branches take it back, so a cleared descriptor regains a
    // value here. A choice with an unknown label keeps hasValue true and holds position -1.
    hasValue = true;
    switch (kind) {
    case PropertyKind::Thousandths:
    case PropertyKind::TenThousandths:
    case PropertyKind::IntegerValue:
        // Empty text must be caught before parsing, because ParseLengthText returns NaN for it and
        // reports success.
        if (newText.empty())
            hasValue = false;
        else
            value = Halvorn::Detail::RoundToInt32(ParseLengthText(newText) * Scale(kind));
        return;
    case PropertyKind::BooleanValue: {
        long number = 0;
        // Numbers are tried before words, and anything but zero counts as true: "5" is stored as
        // 1. Unrecognised text leaves the old number in place and only drops hasValue.
        if (newText.ToLong(&number)) {
            value = number != 0 ? 1 : 0;
            return;
        }
        hasValue = false;
        const wxString lower = newText.Lower();
        if (lower == L"true" || lower == L"false") {
            hasValue = true;
            value = lower == L"true" ? 1 : 0;
        }
        return;
    }
    case PropertyKind::IndexChoice:
    case PropertyKind::ValueChoice:
        value = FirstPositionOf(unitOrLabels, newText);
        return;
    case PropertyKind::LengthValue: {
        if (newText.empty()) {
            hasValue = false;
            return;
        }
        wxString unit;
        bool ok = false;
        const double x = ParseLengthText(newText, &unit, &ok);
        // The flag is needed because a failed parse returns 0.0, which is also a valid length.
        if (!ok) {
            hasValue = false;
            return;
        }
        unit.MakeLower();
        // The typed unit affects only the conversion; the descriptor keeps its own unit for
        // display. "0.5 inch" is stored as 12700 micrometres even when the descriptor shows
        // millimetres.
        if (unit == L"mm")
            value = ToMicrometers(UnitMillimeter, x);
        else if (unit == L"\"" || unit == L"inch" || unit == L"inches" || unit == L"zoll")
            value = ToMicrometers(UnitInch, x);
        else if (unit == L"pt")
            value = ToMicrometers(UnitPoint, x);
        else if (unit.empty())
            value = ToMicrometers(GetUnit(), x);
        else
            hasValue = false;
        return;
    }
    default:
        text = newText;
        return;
    }
}

void PropertyInfo::SetChoiceText(const wxString& newText)
{
    // Mirrors GetDisplayText, so a name written by that method selects the same position again
    // when the names are distinct.
    const bool choice =
        kind == PropertyKind::BooleanValue || kind == PropertyKind::IndexChoice || kind == PropertyKind::ValueChoice;
    if (choice && !valueNames.empty())
        value = FirstPositionOf(valueNames, newText);
    else
        SetText(newText);
}

bool PropertyInfo::Equals(const PropertyInfo& other) const
{
    if (kind != other.kind)
        return false;
    // Comparing the numbers catches differences that two decimals would hide, and treats equal
    // lengths in different display units as equal. Choices are compared by label instead, since
    // the same label may sit at different positions in two lists.
    if (IsFixedPoint(kind) || kind == PropertyKind::BooleanValue || kind == PropertyKind::LengthValue)
        return value == other.value;
    return GetText(true) == other.GetText(true);
}

void PropertyInfo::Clear()
{
    hasValue = false;
    text.clear();
    // Leaves a choice with no selection. Key, kind, labels and values stay, so SetText can fill
    // the descriptor again.
    value = -1;
}

PropertyInfo MakeChoiceProperty(const wxString& key, std::int32_t current, std::span<const std::int32_t> values,
                                const wxString& labels, const wxString& valueNames)
{
    // The smaller count keeps the copied range inside the span: three labels with five values use
    // the first three values.
    const std::size_t n = std::min(Split(labels).size(), values.size());
    return MakeMapChoiceProperty(key, current, std::vector<std::int32_t>(values.begin(), values.begin() + n), labels,
                                 valueNames);
}

PropertyInfo MakeMapChoiceProperty(const wxString& key, std::int32_t current, const std::vector<std::int32_t>& values,
                                   const wxString& labels, const wxString& valueNames)
{
    PropertyInfo info(key, PropertyKind::ValueChoice, 0, labels, valueNames);
    info.values = values;
    // Must follow the assignment of values, as the position is searched there.
    info.value = LastPositionOf(info.values, current);
    return info;
}

PropertyInfo MakeToolProperty(const wxString& key, const ToolTable& tools, std::uint32_t kindMask,
                              std::int32_t currentDiameter, std::int32_t minimumDepth)
{
    // The three lists grow together, one entry per accepted tool. The selected position therefore
    // counts accepted tools and is not an index into the table.
    std::vector<wxString> labels;
    std::vector<wxString> names;
    std::vector<std::int32_t> diameters;
    for (std::int32_t i = 0; i < tools.GetCount(); ++i) {
        const ToolInfo& tool = tools.GetTool(i);
        // One shared bit is enough: with mask 6 a tool of kind 2 passes and one of kind 1 is
        // skipped.
        if ((static_cast<std::uint32_t>(tool.Art) & kindMask) == 0 || tool.MaxTiefe < minimumDepth)
            continue;
        Halvorn::MultiLangString name = tool.Name;
        labels.push_back(name.get());
        names.push_back(tool.ID);
        diameters.push_back(tool.Durchmesser);
    }
    return MakeMapChoiceProperty(key, currentDiameter, diameters, JoinLines(labels), JoinLines(names));
}

PropertyInfo MakeColorProperty(const wxString& key, const EngraveColors& colors, std::int32_t currentNumber)
{
    std::vector<wxString> labels;
    std::vector<wxString> names;
    std::vector<std::int32_t> numbers;
    // Nothing is filtered, so a selected position is also the index in the colour list.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const EngraveColor& color = colors[i];
        Halvorn::MultiLangString name = color.Name;
        labels.push_back(name.get());
        names.push_back(color.ID);
        numbers.push_back(color.Nummer);
    }
    return MakeMapChoiceProperty(key, currentNumber, numbers, JoinLines(labels), JoinLines(names));
}

std::pair<double, std::string> SplitValueAndUnit(const std::string& text)
{
    if (text.empty())
        return {std::numeric_limits<double>::quiet_NaN(), std::string()};
    std::size_t unitStart = 0;
    // Searches backwards for the end of the number. In "3*2.5 mm" it stops at the blank, index 5,
    // so the unit starts at 6 and "3*2.5 " is evaluated.
    for (std::size_t i = text.size(); i-- > 0;) {
        // isdigit is undefined for negative values, which the bytes of a non-ASCII UTF-8 character
        // can have where char is signed.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c) || c == ' ' || c == ')' || c == ',' || c == '.') {
            unitStart = i + 1;
            break;
        }
    }
    std::string unit = text.substr(unitStart);
    Halvorn::TrimLeft(unit);
    // Only ASCII letters change, so multi-byte characters in the unit stay intact.
    for (char& c : unit)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const double number = Halvorn::EvaluateNarrowExpression(text.substr(0, unitStart), {});
    return {number, unit};
}

double ParseLengthText(const wxString& text, wxString* unitName, bool* ok)
{
    try {
        // UTF-8 whatever the locale: a unit such as the degree sign must not
        // make the whole text unconvertible.
        const auto [number, unit] = SplitValueAndUnit(std::string(text.utf8_str()));
        if (unitName)
            *unitName = wxString::FromUTF8(unit);
        if (ok)
            *ok = true;
        return number;
    } catch (...) {
        if (ok)
            *ok = false;
        return 0.0;
    }
}

double ConvertNamedUnit(double x, const std::string& unitName, std::int32_t defaultUnit)
{
    static const std::map<std::string, LengthUnit> units = [] {
        std::map<std::string, LengthUnit> byName;
        // Runs once, on the first call. emplace keeps an existing entry, so a word listed under
        // two units belongs to the one that comes first in the table.
        for (const auto& [unit, info] : GetUnitTable())
            for (const std::string& word : info.words)
                byName.emplace(word, unit);
        return byName;
    }();
    if (unitName.empty())
        return ToMillimeters(defaultUnit, x);
    const auto found = units.find(unitName);
    if (found == units.end())
        throw Halvorn::NotAvailableError("Bad unit");
    return ToMillimeters(found->second, x);
}

} // namespace Halvorn::PWCore
