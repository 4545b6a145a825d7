// Special colour numbers, RAL and NCS notation both ways, hue positions,
// groups, labels, short names, keys and the price texts.
#include "IoFixtures.h"
#include "ScopedLocale.h"
#include "TestSettings.h"

#include "IO/SpecialColorNames.h"
#include "IO/SpecialColorPrices.h"
#include "IO/SpecialColors.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Halvorn::PWCore;
using namespace Halvorn::PWCore::SpecialColors;

namespace {

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// The text of the invalid-argument error the call throws; "<none>" when it
// throws nothing.
template <typename Call>
std::string RefusalOf(Call call)
{
    // Only invalid_argument is turned into text. Another exception type leaves the function and
    // fails the calling test.
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "<none>";
}

// Builds a colour without a database. The number is filled in for NCS infill colours alone; a RAL
// colour keeps the default number, so what the tests read from it comes from its id and name.
SpecialColor Colour(std::int32_t system, const char* name, std::int32_t id = 0)
{
    SpecialColor color;
    color.colorSystem = system;
    color.name = wxString::FromUTF8(name);
    color.id = id;
    if (system == ColorSystem::NCS_INFILL)
        color.number = ParseNcs(color.name, system);
    return color;
}

TEST(SpecialColorNumbers, NonNegativeWithBit27)
{
    // -1 has bit 27 set like every other bit, but is negative and so no special colour. 0x88000000
    // fails for the same reason: its bit 31 is the sign.
    EXPECT_FALSE(IsSpecialColor(-1));
    EXPECT_FALSE(IsSpecialColor(0));
    EXPECT_TRUE(IsSpecialColor(0x08000000));
    EXPECT_FALSE(IsSpecialColor(static_cast<std::int32_t>(0x88000000u)));
}

TEST(SpecialColorNumbers, RalNumbersKeepOnlyTheirBits)
{
    // The RAL number fills the low 14 bits, the coating starts at bit 14, bit 27 marks a special
    // colour and the system starts at bit 28. Here 5010 + 16384 + 134217728 = 134239122.
    EXPECT_EQ(CheckRalNumber(5010, 0, 1), 134239122);
    EXPECT_EQ(CheckRalNumber(1000, 0, 0), 1000 | 0x08000000);
    EXPECT_EQ(CheckRalNumber(9999, 1, 0), 9999 | 0x08000000 | 0x10000000);
    // Only the low bits of coating and system count: 5 is 1, 9 is 1.
    EXPECT_EQ(CheckRalNumber(5010, 9, 5), CheckRalNumber(5010, 1, 1));
    std::int32_t ral = 0, system = 0, coating = 0;
    // The coating is the return value; RAL number and system come back through the references.
    EXPECT_EQ(DecodeRal(CheckRalNumber(7035, 1, 3), ral, system, coating), 3);
    EXPECT_EQ(ral, 7035);
    EXPECT_EQ(system, 1);
}

TEST(SpecialColorNumbers, RalNumbersOutsideTheRangeAreRefused)
{
    // The refusal text is narrowed to the character set of the locale, while the literals here are
    // UTF-8. Under another locale the umlauts would not compare equal.
    PW_USE_LOCALE("en_US.UTF-8");
    for (const std::int32_t ral : {999, 10000, 0, -5010})
        EXPECT_EQ(RefusalOf([&] { CheckRalNumber(ral, 0, 1); }), "RAL-Wert muss zwischen 1000 und 9999 liegen") << ral;
}

TEST(SpecialColorNumbers, SetCoatingReplacesOnlyTheCoating)
{
    PW_USE_LOCALE("en_US.UTF-8");
    SpecialColor color;
    color.number = CheckRalNumber(5010, 0, 1);
    color.SetCoating(2);
    EXPECT_EQ(color.number, CheckRalNumber(5010, 0, 2));
    // The number has its special colour bit but a RAL part below 1000, so SetCoating refuses it
    // and must leave the old value in place.
    color.number = 0x08000000; // RAL number 0
    EXPECT_NE(RefusalOf([&] { color.SetCoating(1); }), "<none>");
    EXPECT_EQ(color.number, 0x08000000);
}

TEST(NcsNotation, EveryWritingGivesTheSameNumber)
{
    PW_USE_LOCALE("en_US.UTF-8");
    // The NCS prefix, the S, the blanks and the hyphen may be left out, and the S may be small.
    // Text behind the second hue letter is ignored, as in Y90R2.
    for (const char* text : {"NCS S 1050-Y90R", "S 1050-Y90R", "s1050-Y90R", "1050-Y90R", "1050Y90R", "NCS S1050-Y90R",
                             "NCS  S 1050-Y90R", "S 1050-Y90R2"})
        EXPECT_EQ(ParseNcs(text, 2), 682907914) << text;
    EXPECT_EQ(ParseNcs("S 0500-N", 2), 751239173);
    // The system is masked to three bits like a RAL number's.
    EXPECT_EQ(ParseNcs("S 1050-Y90R", 10), ParseNcs("S 1050-Y90R", 2));
}

TEST(NcsNotation, BadNotationIsRefusedWithItsText)
{
    PW_USE_LOCALE("en_US.UTF-8");
    // Each text breaks one rule, and the message tells which part was refused. The NCS prefix and
    // the hue letters must be capitals, the hue share needs two digits and may not be 00, and N
    // stands alone: it mixes with no other letter on either side.
    const std::pair<const char*, const char*> cases[] = {
        {"ncs S 1050-Y90R", "Ungültiger S-Wert im NCS-String"},
        {"S 1050-Y9R", "Ungültiger Farbton"},
        {"S 1050-Y00R", "Wert außerhalb des gültigen Bereichs"},
        {"", "Ungültiger NCS-String"},
        {"S", "Ungültiger NCS-String"},
        {"S 1050", "Ungültiger NCS-String"},
        {"S 10x0-Y90R", "Ungültiger C-Wert im NCS-String"},
        {"S 1050-YXXR", "Ungültiger Farbanteil"},
        {"S 1050-y90r", "Ungültiger Farbbuchstabe: y"},
        {"S 1050-Q", "Ungültiger Farbbuchstabe: Q"},
        {"S 1050-N20Y", "Ungültiger Farbbuchstabe: N"},
        {"S 1050-Y90N", "Ungültiger Farbbuchstabe: N"},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_EQ(RefusalOf([&] { ParseNcs(wxString::FromUTF8(text), 2); }), refusal) << text;
}

TEST(NcsNotation, RefusalsUseTheLocalesCharacterSet)
{
    // Under the C locale the umlaut has no narrow form; the rest of the text stays.
    PW_USE_LOCALE("C");
    EXPECT_EQ(RefusalOf([] { ParseNcs("", 2); }), "Ung?ltiger NCS-String");
}

TEST(NcsNotation, FormattingWritesTheCompactNotationAndTheSystem)
{
    PW_USE_LOCALE("en_US.UTF-8");
    const std::pair<const char*, const char*> cases[] = {
        {"S 1050-Y90R", "NCS S1050-Y90R"}, {"S 0500-N", "NCS S0500-N"},       {"S 0505-Y05R", "NCS S0505-Y05R"},
        {"S 1050-Y", "NCS S1050-Y"},       {"S 2030-R50B", "NCS S2030-R50B"},
    };
    for (const auto& [text, written] : cases) {
        // Starts at a value no colour system has, so the 2 below proves that FormatNcs wrote it.
        std::int32_t system = -1;
        const std::int32_t number = ParseNcs(text, 2);
        EXPECT_EQ(Utf8(FormatNcs(number, system)), written) << text;
        EXPECT_EQ(system, 2);
        // The compact form must be readable again and give the same number, or a colour would
        // change when its text is parsed once more.
        EXPECT_EQ(ParseNcs(FormatNcs(number, system), 2), number) << text;
    }
}

TEST(NcsNotation, FormattingRefusesFieldsOutsideTheirRange)
{
    PW_USE_LOCALE("en_US.UTF-8");
    const std::int32_t number = ParseNcs("S 1050-Y90R", 2);
    std::int32_t system = -1;
    // The low seven bits hold the blackness, two digits in the notation. 10 becomes 100 here,
    // which still fits the bits but not the text.
    const std::int32_t blackness100 = (number & ~0x7F) | 100;
    EXPECT_EQ(RefusalOf([&] { FormatNcs(blackness100, system); }), "Ungültiger Farbcode");
    EXPECT_EQ(system, 2); // set before the check
    // Bits 14 to 16 hold the first hue letter. They have room for 5, but no letter belongs to it,
    // and the message names the value.
    const std::int32_t firstLetter5 = (number & ~(7 << 14)) | (5 << 14);
    EXPECT_EQ(RefusalOf([&] { FormatNcs(firstLetter5, system); }), "Ungültiger Farbcode: 5");
}

TEST(NcsNotation, HuePositionsAndGroups)
{
    PW_USE_LOCALE("en_US.UTF-8");
    // The hue circle has forty steps, ten from each letter to the next: Y at 0, R at 10, B at 20,
    // G at 30, plus a tenth of the share. R50B gives 10 + 5 = 15. N and Y both give 0, so the
    // position alone cannot tell neutral from yellow.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"S 0500-N", 0, "Neutrale Töne"},  {"S 2030-Y30R", 3, "Gelbtöne"},    {"S 2030-Y40R", 4, "Orangetöne"},
        {"S 2030-Y90R", 9, "Rottöne"},     {"S 2030-R50B", 15, "Violettöne"}, {"S 2030-B", 20, "Blautöne"},
        {"S 2030-B50G", 25, "Türkistöne"}, {"S 2030-G", 30, "Grüntöne"},      {"S 2030-G50Y", 35, "Limetöne"},
        {"S 2030-Y", 0, "Gelbtöne"},
    };
    for (const auto& [text, position, group] : cases) {
        const SpecialColor color = Colour(2, text);
        EXPECT_EQ(DecodeNcs(color.number).huePosition, position) << text;
        EXPECT_EQ(Utf8(GetColorGroup(color)), group) << text;
    }
}

TEST(SpecialColorNames, RalGroupsByTheThousands)
{
    // The group follows from id / 1000: 2004 gives 2, orange. Ids without a group of their own,
    // such as 0 and negative ones, land in the white and black group with the 9000s.
    const std::pair<std::int32_t, const char*> cases[] = {
        {1000, "Gelbtöne"},          {2004, "Orangetöne"},     {8999, "Brauntöne"},
        {9005, "Weiß-/Schwarztöne"}, {0, "Weiß-/Schwarztöne"}, {-1000, "Weiß-/Schwarztöne"},
    };
    for (const auto& [id, group] : cases)
        EXPECT_EQ(Utf8(GetColorGroup(Colour(0, "RAL", id))), group) << id;
    // Every group a colour gets is one of its system's list.
    EXPECT_EQ(GetRalGroups().size(), 9u);
    EXPECT_EQ(GetNcsGroups().size(), 9u);
    EXPECT_EQ(GetGroupColour(wxString::FromUTF8("Türkistöne")), (ColorValue{0, 192, 192, 255}));
    // An unknown group name gets a medium grey and raises no error.
    EXPECT_EQ(GetGroupColour("no group"), (ColorValue{128, 128, 128, 255}));
}

TEST(SpecialColorNames, FinishNames)
{
    EXPECT_EQ(Utf8(GetFinishName(1)), "glatt, seidenglänzend");
    EXPECT_EQ(Utf8(GetFinishName(2)), "Feinstruktur, matt");
    // A finish number without a name gives an empty text, also below zero.
    EXPECT_TRUE(GetFinishName(4).empty());
    EXPECT_TRUE(GetFinishName(-1).empty());
}

TEST(SpecialColorNames, LabelsShortNamesAndKeys)
{
    PW_USE_LOCALE("en_US.UTF-8");
    struct Case {
        int system;
        const char* name;
        const char* label;
        const char* shortName;
        const char* key;
    };
    // With a comma in a RAL name, the part behind it becomes label and short name. Its leading
    // blank stays and trailing ones go, which is why the first two labels differ by a space. The
    // key uses the digits, or the whole name if there are none. NCS keys are lower case and come
    // out the same with or without the prefix. System 5 is unknown: its name passes through
    // unchanged and its key is empty.
    const Case cases[] = {
        {0, "RAL 5010, Enzianblau", "* Enzianblau (RAL5010)", " Enzianblau", "ral_5010"},
        {1, "RAL 5010,Enzianblau  ", "*Enzianblau (RAL5010)", "Enzianblau", "ral_5010"},
        {0, "RAL 5010", "RAL 5010", "RAL 5010", "ral_5010"},
        {1, "Sonderton", "Sonderton", "Sonderton", "Sonderton"},
        {2, "NCS S 1050-Y90R", "* NCS S 1050-Y90R", "S 1050-Y90R", "ncs_s 1050-y90r"},
        {2, "S 1050-Y90R", "* S 1050-Y90R", "S 1050-Y90R", "ncs_s 1050-y90r"},
        {5, "RAL 5010, Enzianblau", "RAL 5010, Enzianblau", "RAL 5010, Enzianblau", ""},
    };
    for (const Case& c : cases) {
        const SpecialColor color = Colour(c.system, c.name);
        EXPECT_EQ(Utf8(GetLabel(color)), c.label) << c.name;
        EXPECT_EQ(Utf8(GetShortName(color)), c.shortName) << c.name;
        EXPECT_EQ(Utf8(MakeColorKey(color)), c.key) << c.name;
    }
    // The digits need not open the text: the first run of them counts, and it ends at the first
    // other character.
    EXPECT_EQ(Utf8(GetLeadingDigits("RAL-Ton 12a34")), "12");
    EXPECT_TRUE(GetLeadingDigits("ohne").empty());
}

// The price texts with the price base of the fixture (none when the text is
// empty).
SpecialPriceInfo PricesWith(const std::string& priceBase)
{
    // The folder lives until the return, so the prices must be read inside this function; the
    // returned texts no longer need it.
    IoTest::ConfigFolder folder;
    if (!priceBase.empty())
        folder.Write("Preise.ini", priceBase);
    folder.Use();
    return getPriceInformation(PanelTest::TestSettings().IniPath);
}

TEST(SpecialColorPrices, DefaultsWithoutPriceBase)
{
    PW_USE_LOCALE("en_US.UTF-8");
    IoTest::LogRecorder log;
    const SpecialPriceInfo info = PricesWith("");
    EXPECT_EQ(Utf8(info.infillCaption), "Auslegefarbe (RAL/NCS): ");
    // The default tax is 19 percent: 55.20 * 1.19 = 65.688, shown as 65.69. The double spaces
    // belong to the default currency text.
    EXPECT_EQ(Utf8(info.infillPrices), "55.20  EUR  netto / 65.69  EUR  brutto.");
    EXPECT_EQ(Utf8(info.powderCaption), "\nPulverlack: ");
    EXPECT_EQ(Utf8(info.powderPrices), "83.05  EUR  netto / 98.83  EUR  brutto.");
    EXPECT_EQ(Utf8(info.storageNote), "\nLagerung: 3 Jahre, danach erneute Gebühr. Mehr Infos in unserer Hilfe.");
    EXPECT_TRUE(log.entries.empty());
}

TEST(SpecialColorPrices, PriceBaseValues)
{
    PW_USE_LOCALE("en_US.UTF-8");
    // Prices are in hundredths and the tax in thousandths of a percent: 5520 is 55.20, 7000 is 7
    // percent, and 55.20 * 1.07 = 59.064 gives 59.06. The semicolon behind EUR does not reach the
    // text.
    const SpecialPriceInfo info =
        PricesWith("[Company]\nSteuer=7000\nWaehrung=EUR;\n[Price]\nSonderAuslegeFarbe=5520\nSonderPulverFarbe=x\n");
    EXPECT_EQ(Utf8(info.infillPrices), "55.20 EUR netto / 59.06 EUR brutto.");
    // A value that is no number keeps its default.
    EXPECT_EQ(Utf8(info.powderPrices), "83.05 EUR netto / 88.86 EUR brutto.");
}

TEST(SpecialColorPrices, UnreadablePriceBaseIsLoggedAndTheDefaultsStand)
{
    PW_USE_LOCALE("en_US.UTF-8");
    IoTest::LogRecorder log;
    const SpecialPriceInfo info = PricesWith("[Price]\nthis line is no entry\n");
    // The double spaces show that the currency, too, is the default and nothing was taken from the
    // broken file.
    EXPECT_EQ(Utf8(info.infillPrices), "55.20  EUR  netto / 65.69  EUR  brutto.");
    ASSERT_EQ(log.At(wxLOG_Error).size(), 1u);
    // Only the start is compared, as the rest depends on where the fixture put its folder.
    EXPECT_TRUE(log.At(wxLOG_Error)[0].StartsWith("Fehler beim Laden der Preise aus ")) << log.At(wxLOG_Error)[0];
    EXPECT_EQ(log.entries[0].function, "getPriceInformation");
}

} // namespace
