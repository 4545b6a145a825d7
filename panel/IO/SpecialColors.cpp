/*
 * Packs RAL and NCS colours into one 32-bit number and unpacks them again. CheckRalNumber and
 * ParseNcs build numbers from checked parts; DecodeRal, FormatNcs and DecodeNcs read them back by
 * the same bit positions, so a change of layout must reach both sides. The layout of the low 27
 * bits depends on the colour system, and the decoders do not test it: the caller picks the one
 * that matches. Bad input leaves through Refuse as an exception, before a number is returned.
 */
#include "IO/SpecialColors.h"

#include "Support/TextUtilities.h"

#include <cwchar>
#include <cwctype>
#include <stdexcept>
#include <string>

#include <wx/strconv.h>
#include <wx/translation.h>

namespace Halvorn::PWCore {

namespace {

constexpr std::uint32_t SpecialBit = 0x08000000u;
// The position of a letter is its value inside NCS numbers. Reordering the letters would change
// the meaning of stored numbers and break the places table in DecodeNcs.
constexpr char HueLetters[] = "RYGBN";

// The index of the character in HueLetters, -1 when it is none of them.
int HueIndex(wxUniChar c)
{
    for (int i = 0; i < 5; ++i) {
        if (c == wxUniChar(HueLetters[i]))
            return i;
    }
    return -1;
}

// The invalid-argument error of a notation error: the translated text in the
// locale's narrow character set.
[[noreturn]] void Refuse(const wxString& translated)
{
    throw std::invalid_argument(Halvorn::NarrowWithReplacement(translated, wxConvLibc, 0, '?'));
}

std::uint32_t Bits(std::int32_t number, int shift, std::uint32_t mask)
{
    // The cast to unsigned makes the shift fill with zeros, so a negative number brings no sign
    // bits into the field.
    return (static_cast<std::uint32_t>(number) >> shift) & mask;
}

// The number of two characters as the wide-string conversion reads it in base
// 10; false unless the conversion consumes both.
bool ReadTwoDigits(const wxString& text, std::size_t at, std::int32_t& value)
{
    const std::wstring part = text.substr(at, 2).ToStdWstring();
    // At the end of the text substr returns fewer characters, which is refused here rather than
    // read as a one-digit number.
    if (part.size() != 2)
        return false;
    wchar_t* end = nullptr;
    const long read = std::wcstol(part.c_str(), &end, 10);
    // "5Y" stops after one character and is refused. The conversion itself takes a leading sign,
    // so "+5" reads as 5; the range check in ParseNcs comes on top of this.
    if (end != part.c_str() + part.size())
        return false;
    value = static_cast<std::int32_t>(read);
    return true;
}

} // namespace

void SpecialColor::SetCoating(std::int32_t coating)
{
    // The colour system is taken from the number, not from the colorSystem field. CheckRalNumber
    // throws before the assignment, which is how a bad number stays unchanged. The availability of
    // the coating is not consulted.
    number = SpecialColors::CheckRalNumber(static_cast<std::int32_t>(Bits(number, 0, 0x3FFF)),
                                           SpecialColors::GetColorSystem(number), coating);
}

namespace SpecialColors {

bool IsSpecialColor(std::int32_t number)
{
    return number >= 0 && (static_cast<std::uint32_t>(number) & SpecialBit) != 0;
}

std::int32_t GetColorSystem(std::int32_t number)
{
    return static_cast<std::int32_t>(Bits(number, 28, 7));
}

std::int32_t CheckRalNumber(std::int32_t ral, std::int32_t colorSystem, std::int32_t coating)
{
    if (ral < 1000 || ral > 9999)
        Refuse(wxGetTranslation(L"RAL-Wert muss zwischen 1000 und 9999 liegen"));
    // The largest RAL number, 9999, fits below bit 14, so the parts do not overlap. Coating and
    // system are masked, not checked: coating 5 is stored as 1. The system mask leaves bit 31
    // clear, keeping the result non-negative as IsSpecialColor requires. RAL 5010 in system 0 with
    // coating 2 gives 5010 + 32768 + 134217728 = 134255506.
    const std::uint32_t value = static_cast<std::uint32_t>(ral) |
                                ((static_cast<std::uint32_t>(coating) * 16384u) & 0xFFFFu) |
                                ((static_cast<std::uint32_t>(colorSystem) * 268435456u) & 0x70000000u) | SpecialBit;
    return static_cast<std::int32_t>(value);
}

std::int32_t DecodeRal(std::int32_t number, std::int32_t& ral, std::int32_t& colorSystem, std::int32_t& coating)
{
    ral = static_cast<std::int32_t>(Bits(number, 0, 0x3FFF));
    colorSystem = GetColorSystem(number);
    coating = static_cast<std::int32_t>(Bits(number, 14, 3));
    return coating;
}

std::int32_t ParseNcs(const wxString& input, std::int32_t colorSystem)
{
    wxString text = input;
    // The prefix must go before the test for "S", because that test looks at the first character
    // only.
    if (text.StartsWith("NCS")) {
        text.erase(0, 3);
        std::size_t blanks = 0;
        while (blanks < text.length() && text[blanks] < 128 && std::iswspace(static_cast<wint_t>(text[blanks])))
            ++blanks;
        text.erase(0, blanks);
    }
    if (text.empty())
        Refuse(wxGetTranslation(L"Ungültiger NCS-String"));
    if (text[0] == 'S' || text[0] == 's') {
        text.erase(0, 1);
        if (text.empty())
            Refuse(wxGetTranslation(L"Ungültiger NCS-String"));
    }
    wxString compact;
    for (const wxUniChar c : text) {
        if (c != ' ' && c != '-')
            compact += c;
    }
    // Four digits and at least one hue letter are needed, so five characters are the minimum.
    if (compact.length() <= 4)
        Refuse(wxGetTranslation(L"Ungültiger NCS-String"));

    std::int32_t blackness = 0;
    std::int32_t chromaticness = 0;
    if (!ReadTwoDigits(compact, 0, blackness))
        Refuse(wxGetTranslation(L"Ungültiger S-Wert im NCS-String"));
    if (!ReadTwoDigits(compact, 2, chromaticness))
        Refuse(wxGetTranslation(L"Ungültiger C-Wert im NCS-String"));

    const wxString hue = compact.substr(4);
    std::int32_t first = 0;
    std::int32_t second = 0;
    // 99 with two equal letters is the stored form of a single-letter hue; FormatNcs recognises it
    // and writes one letter again. "Y99Y" therefore gives the same number as "Y".
    std::int32_t percentage = 99;
    if (hue.length() == 1) {
        // HueIndex accepts N here, while the two-letter form goes through GetNcsLetterIndex, which
        // refuses it. N can thus only stand alone.
        const int at = HueIndex(hue[0]);
        if (at < 0)
            Refuse(wxString::Format(wxGetTranslation(L"Ungültiger Farbbuchstabe: %c"), hue[0]));
        first = second = at;
    } else {
        if (hue.length() < 4)
            Refuse(wxGetTranslation(L"Ungültiger Farbton"));
        if (!ReadTwoDigits(hue, 1, percentage))
            Refuse(wxGetTranslation(L"Ungültiger Farbanteil"));
        first = GetNcsLetterIndex(hue[0]);
        second = GetNcsLetterIndex(hue[3]);
    }
    // Values up to 99 fit their seven-bit fields, so this check also keeps one part from spilling
    // into the next.
    if (blackness < 0 || blackness > 99 || chromaticness < 0 || chromaticness > 99 || percentage < 1 || percentage > 99)
        Refuse(wxGetTranslation(L"Wert außerhalb des gültigen Bereichs"));

    // "1050-Y90R" in system 2 gives 10 + 50 x 128 + 1 x 16384 + 90 x 131072 + 0 for R, plus bit 27
    // and 2 x 268435456: 682907914.
    const std::uint32_t value = static_cast<std::uint32_t>(blackness) | static_cast<std::uint32_t>(chromaticness) << 7 |
                                static_cast<std::uint32_t>(first) << 14 | static_cast<std::uint32_t>(percentage) << 17 |
                                static_cast<std::uint32_t>(second) << 24 | SpecialBit |
                                ((static_cast<std::uint32_t>(colorSystem) * 268435456u) & 0x70000000u);
    return static_cast<std::int32_t>(value);
}

wxString FormatNcs(std::int32_t number, std::int32_t& colorSystem)
{
    colorSystem = GetColorSystem(number);
    const auto blackness = static_cast<std::int32_t>(Bits(number, 0, 0x7F));
    const auto chromaticness = static_cast<std::int32_t>(Bits(number, 7, 0x7F));
    const auto percentage = static_cast<std::int32_t>(Bits(number, 17, 0x7F));
    const auto first = static_cast<std::int32_t>(Bits(number, 14, 7));
    const auto second = static_cast<std::int32_t>(Bits(number, 24, 7));
    // Seven bits can hold up to 127, so a number that ParseNcs did not build may carry shares the
    // notation cannot express.
    if (percentage > 99 || chromaticness > 99 || blackness > 99)
        Refuse(wxGetTranslation(L"Ungültiger Farbcode"));

    wxString text = wxString::Format("%s%d%s%d-", blackness < 10 ? "0" : "", blackness, chromaticness < 10 ? "0" : "",
                                     chromaticness);
    const wxUniChar firstLetter = GetNcsLetter(first);
    const wxUniChar secondLetter = GetNcsLetter(second);
    if (firstLetter == secondLetter && percentage == 99) {
        text += firstLetter;
    } else if (!(first == 4 && second == 4 && percentage == 0)) {
        // Reached by mixed hues such as Y90R. The last branch takes N with percentage 0, a second
        // stored form of neutral beside the 99 that ParseNcs writes.
        text += firstLetter;
        text += wxString::Format("%s%d%c", percentage < 10 ? "0" : "", percentage, secondLetter);
    } else {
        text += "N";
    }
    return "NCS S" + text;
}

wxUniChar GetNcsLetter(std::int32_t index)
{
    if (index < 0 || index > 4)
        Refuse(wxString::Format(wxGetTranslation(L"Ungültiger Farbcode: %d"), index));
    return wxUniChar(HueLetters[index]);
}

std::int32_t GetNcsLetterIndex(wxUniChar letter)
{
    const int at = HueIndex(letter);
    if (at < 0 || at > 3)
        Refuse(wxString::Format(wxGetTranslation(L"Ungültiger Farbbuchstabe: %c"), letter));
    return at;
}

NcsComponents DecodeNcs(std::int32_t number)
{
    NcsComponents components;
    components.blackness = static_cast<std::int32_t>(Bits(number, 0, 0x7F));
    components.chromaticness = static_cast<std::int32_t>(Bits(number, 7, 0x7F));
    // Blackness is already filled in at this point, so a neutral colour still reports it.
    if (components.chromaticness == 0)
        return components;
    // The places of R, Y, G and B on the circle; N and the unused indices count 0.
    static constexpr std::int32_t places[] = {10, 0, 30, 20};
    const auto first = Bits(number, 14, 7);
    const auto second = Bits(number, 24, 7);
    components.huePosition = first < 4 ? places[first] : 0;
    // A single-letter hue carries 99 as its percentage; without this test it would move 9 places
    // on. The division truncates: Y95R gives 0 + 95 / 10 = 9, the same as Y90R.
    if (first != second)
        components.huePosition += static_cast<std::int32_t>(Bits(number, 17, 0x7F)) / 10;
    return components;
}

} // namespace SpecialColors
} // namespace Halvorn::PWCore
