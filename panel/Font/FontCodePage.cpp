/*
 * Translates between Unicode characters and the one-byte codes of engraving texts. Both directions
 * read one pair of tables, built together on the first call and constant from then on. The way
 * back is not exact: characters the code page lacks become a question mark, and U+00A0 returns
 * from byte 255 as U+20AC.
 */
#include "Font/FontCodePage.h"

#include <array>
#include <map>

namespace Halvorn::PWCore {

namespace {

// The characters of bytes 128 to 255 of IBM code page 850; byte 255 is the
// euro sign in engraving fonts (the code page has the no-break space there).
constexpr std::array<char32_t, 128> UpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x20AC,
};

struct Maps {
    std::map<char32_t, std::uint8_t> toByte;
    std::array<char32_t, 256> toCharacter{};
};

// The function-local static is initialised once even when several threads make the first call
// together.
const Maps& TheMaps()
{
    static const Maps maps = [] {
        Maps m;
        for (std::uint32_t b = 0; b < 256; ++b) {
            // Bytes below 128 are their own character; the others index the table from 0, so byte
            // 132 reads entry 4, U+00E4.
            const char32_t c = b < 128 ? static_cast<char32_t>(b) : UpperHalf[b - 128];
            m.toCharacter[b] = c;
            m.toByte.emplace(c, static_cast<std::uint8_t>(b));
        }
        // The no-break space keeps its byte beside the euro sign.
        m.toByte.emplace(U'\u00A0', 255);
        return m;
    }();
    return maps;
}

} // namespace

std::uint8_t FontCodeFromUnicode(char32_t character)
{
    // A real question mark gives 63 as well; callers that must tell it from a missing character
    // need FindFontCode.
    return FindFontCode(character).value_or(63);
}

std::optional<std::uint8_t> FindFontCode(char32_t character)
{
    const auto& map = TheMaps().toByte;
    const auto found = map.find(character);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

char32_t UnicodeFromFontCode(std::uint8_t byte)
{
    return TheMaps().toCharacter[byte];
}

std::string EncodeFontText(const wxString& text)
{
    std::string bytes;
    for (const wxUniChar c : text)
        bytes += static_cast<char>(FontCodeFromUnicode(static_cast<char32_t>(c.GetValue())));
    return bytes;
}

wxString DecodeFontText(const char* bytes)
{
    wxString text;
    // Stops at the first zero byte. The cast to an unsigned byte matters where char is signed:
    // without it, codes from 128 up would be negative and not reach their table entries.
    for (; *bytes != '\0'; ++bytes)
        text += wxUniChar(static_cast<wxUint32>(UnicodeFromFontCode(static_cast<std::uint8_t>(*bytes))));
    return text;
}

} // namespace Halvorn::PWCore
