/*
 * Checks how a loaded INI model answers lookups: sections and keys by name, sections by pattern or
 * by value, and typed getters with defaults. The fixture loads lookup.ini afresh for each test, so
 * the names, orders and values expected in those tests depend on the contents of that data file.
 * Where an error is expected, the last statement of the try block is FAIL(), so a call that
 * returns normally cannot pass unnoticed. The tests at the end parse short inline texts instead,
 * and those on letter case first pin the C locale, because key comparison depends on it.
 */
#include "IniTestSupport.h"

#include <wx/arrstr.h>

#include "Support/Goof.h"

using Halvorn::IniFile;
using IniTest::Parse;

namespace {

// The separator is added only once there is text before it, so leading empty elements leave no
// trace: {"", "a"} gives "a", while {"a", ""} gives "a|".
std::string Joined(const wxArrayString& list)
{
    std::string joined;
    for (const wxString& text : list)
        joined += (joined.empty() ? "" : "|") + text.utf8_string();
    return joined;
}

class IniLookupTest : public ::testing::Test {
protected:
    IniLookupTest() : ini_(IniTest::Path(IniTest::DataDir() / "lookup.ini")) {}

    IniFile ini_;
};

TEST_F(IniLookupTest, MissingSectionNamesFileAndSection)
{
    try {
        ini_.GetSection("Nope");
        FAIL() << "no error";
    } catch (const Halvorn::KeyError& e) {
        EXPECT_EQ(e.Message(), ini_.FileName() + ": INI-Abschnitt nicht gefunden: Nope");
        EXPECT_TRUE(e.CustomerMessage().empty());
    }
}

TEST_F(IniLookupTest, MissingValueNamesSectionAndKey)
{
    // Section and key are both written in another case than in the file (ToolB, Durchmesser), and
    // the lookup still has to find them.
    EXPECT_EQ(ini_.GetSection("toolb").GetValue("DURCHMESSER"), "3");
    try {
        ini_.GetSection("ToolB").GetValue("Nope");
        FAIL() << "no error";
    } catch (const Halvorn::KeyError& e) {
        EXPECT_EQ(e.Message(), "ToolB.Nope: value not found");
    }
}

TEST_F(IniLookupTest, GetEntryCopiesEntryOrDefault)
{
    const IniFile::Section& tool = ini_.GetSection("ToolB");
    EXPECT_EQ(tool.GetEntry("Name", IniFile::Entry("x")).value, "Bohrer");
    EXPECT_TRUE(tool.GetEntry("Name", IniFile::Entry("x")).translatable);
    // The default passes through the Entry constructor, which strips blanks, hence "x" and not " x
    // ".
    EXPECT_EQ(tool.GetEntry("Nope", IniFile::Entry(" x ")).value, "x");
}

TEST_F(IniLookupTest, KeysComeInCaseInsensitiveOrder)
{
    wxArrayString keys;
    // The old element shows that GetKeys replaces the list instead of appending to it. An unknown
    // section then empties the list and does not throw, unlike GetSection.
    keys.Add("stale");
    ini_.GetKeys("toolb", keys);
    EXPECT_EQ(Joined(keys), "art|Durchmesser|ID|Name");
    ini_.GetKeys("Nope", keys);
    EXPECT_TRUE(keys.empty());
}

TEST_F(IniLookupTest, SectionNamesInFileOrderFilteredByPattern)
{
    wxArrayString names;
    ini_.GetSectionNames(names);
    EXPECT_EQ(Joined(names), "ToolB|Global|ToolA|toolC");
    // Patterns are case-sensitive, so toolC drops out here. The next pattern has no anchor at its
    // start and therefore matches both ToolA and toolC.
    ini_.GetSectionNames(names, "^Tool");
    EXPECT_EQ(Joined(names), "ToolB|ToolA");
    ini_.GetSectionNames(names, "o{2}l[AC]$");
    EXPECT_EQ(Joined(names), "ToolA|toolC");
}

TEST_F(IniLookupTest, BadPatternThrowsAndLeavesTheList)
{
    wxArrayString names;
    names.Add("kept");
    try {
        ini_.GetSectionNames(names, "(");
        FAIL() << "no error";
    } catch (const Halvorn::FormatError& e) {
        EXPECT_EQ(e.Message(), "Regular expression syntax error");
    }
    // The list must be unchanged after the error, so the pattern has to be compiled before the
    // list is cleared.
    EXPECT_EQ(Joined(names), "kept");
}

TEST_F(IniLookupTest, FindSectionMatchesValueExactlyInNameOrder)
{
    // ToolA and ToolB both have ID=7: ToolA comes first by name.
    EXPECT_EQ(ini_.FindSection("id", "7").Name(), "ToolA");
    // The key is matched without regard to case, but the value is not: "x9" is found and "X9"
    // below is an error.
    EXPECT_EQ(ini_.FindSection("ID", "x9").Name(), "toolC");
    try {
        ini_.FindSection("ID", "X9");
        FAIL() << "no error";
    } catch (const Halvorn::KeyError& e) {
        EXPECT_EQ(e.Message(), ini_.FileName() + ": INI-Abschnitt nicht gefunden: <ID:X9>");
    }
}

struct GetterCase {
    const char* section;
    const char* key;
    std::int32_t intValue;       // GetInt with default -5
    std::uint32_t unsignedValue; // GetUnsigned with default 5
    bool boolValue;              // GetBool with default true
    const char* stringValue;     // GetString with default "dflt"
};

// GoogleTest prints a failing parameter with this operator; without it the report would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const GetterCase& c)
{
    return out << c.section << "." << c.key;
}

class IniGetterTest : public ::testing::TestWithParam<GetterCase> {};

TEST_P(IniGetterTest, DefaultsForMissingOrBadValues)
{
    const IniFile ini(IniTest::Path(IniTest::DataDir() / "lookup.ini"));
    const GetterCase& c = GetParam();
    EXPECT_EQ(ini.GetInt(c.section, c.key, -5), c.intValue);
    EXPECT_EQ(ini.GetUnsigned(c.section, c.key, 5u), c.unsignedValue);
    EXPECT_EQ(ini.GetBool(c.section, c.key, true), c.boolValue);
    // A string default comes back with its blanks, unlike a default given as an Entry.
    EXPECT_EQ(ini.GetString(c.section, c.key, " dflt "), c.stringValue);
}

// Each row reads one key through all four getters, so a text that is bad for one type shows that
// getter's default beside the good results. "-1" is -1 as int but 4294967295 as unsigned, as it
// wraps modulo 2^32. "nein" is no bool word and gives the default true; only the "false" row
// differs from that default. Leer exists with an empty value: the string getter returns "", while
// the numeric ones fall back.
INSTANTIATE_TEST_SUITE_P(Values, IniGetterTest,
                         ::testing::Values(GetterCase{"Global", "Zahl", 0x1F, 31u, true, "0x1F"},
                                           GetterCase{"global", "NEGATIV", -1, 4294967295u, true, "-1"},
                                           GetterCase{"Global", "Aus", -5, 5u, true, "nein"},
                                           GetterCase{"Global", "Falsch", -5, 5u, false, "false"},
                                           GetterCase{"Global", "Text", -5, 5u, true, "abc"},
                                           GetterCase{"Global", "Leer", -5, 5u, true, ""},
                                           GetterCase{"Global", "Nope", -5, 5u, true, " dflt "},
                                           GetterCase{"Nope", "Zahl", -5, 5u, true, " dflt "}));

TEST_F(IniLookupTest, TranslatedStringOfMissingValueIsTheDefault)
{
    EXPECT_EQ(ini_.GetTranslatedString("ToolB", "Name", "x"), "Bohrer");
    EXPECT_EQ(ini_.GetTranslatedString("ToolB", "Nope", "Vorgabe"), "Vorgabe");
    EXPECT_EQ(ini_.GetTranslatedString("Global", "Leer", "x"), "");
}

TEST(IniSections, GetOrAddSectionCreatesOrThrows)
{
    IniFile ini = Parse("[A]\nx=1\n");
    // Comparing addresses proves that the existing section itself is returned, not a copy. The
    // flag matters only for a missing name: true throws, false creates the section.
    EXPECT_EQ(&ini.GetOrAddSection("a", true), &ini.GetSection("A"));
    try {
        ini.GetOrAddSection("B", true);
        FAIL() << "no error";
    } catch (const Halvorn::KeyError& e) {
        // The model came from a stream and has no file name, so nothing stands before the colon.
        EXPECT_EQ(e.Message(), ": Section not found: B");
    }
    ini.GetOrAddSection("B", false).SetEntry("y", IniFile::Entry("2"));
    EXPECT_EQ(IniTest::Dump(ini), "[A]|x=1|[B]|y=2");
    EXPECT_EQ(&ini.CreateSection("b"), &ini.GetSection("B"));
}

TEST(IniSections, GetOrAddEntryKeepsExistingEntry)
{
    IniFile ini = Parse("[A]\nx=1\n");
    IniFile::Section& a = ini.GetSection("A");
    EXPECT_EQ(a.GetOrAddEntry("X", IniFile::Entry("9")).value, "1");
    // A missing key is appended at the end of the key order with the given entry; for an existing
    // key the given entry is ignored.
    EXPECT_EQ(a.GetOrAddEntry("y", IniFile::Entry("9")).value, "9");
    EXPECT_EQ(IniTest::Dump(ini), "[A]|x=1|y=9");
}

// Names fold with the C library's towlower, unit by unit in UTF-16.
TEST(IniNames, CaseFoldingFollowsTheLocale)
{
    const std::string text = "[S]\n\xC3\x84rger=1\n\xC3\xA4rger=2\n";
    {
        // In the C locale towlower leaves non-ASCII letters alone, so the two spellings stay
        // separate keys. Under the German locale below they are one key, which keeps its first
        // spelling and takes the last value.
        IniTest::ScopedLocale c("C");
        EXPECT_EQ(IniTest::Dump(Parse(text)), "[S]|\xC3\x84rger=1|\xC3\xA4rger=2");
    }
    IniTest::ScopedLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.ok());
    EXPECT_EQ(IniTest::Dump(Parse(text)), "[S]|\xC3\x84rger=2");
}

TEST(IniNames, CharactersOutsideTheBmpCompareAsSurrogates)
{
    IniTest::ScopedLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.ok());
    // U+1F600 is D83D DE00 in UTF-16 and sorts before U+E000; the Deseret
    // letters U+10400 and U+10428 are a case pair that towlower of a
    // surrogate does not fold.
    const IniFile ini = Parse("[S]\n\xEE\x80\x80=1\n\xF0\x9F\x98\x80=2\n"
                              "\xF0\x90\x90\x80=3\n\xF0\x90\x90\xA8=4\n");
    wxArrayString keys;
    ini.GetKeys("S", keys);
    // As UTF-16 the keys begin with D801 DC00, D801 DC28, D83D and E000, which is the order
    // expected here. By code point U+E000 would come first.
    EXPECT_EQ(Joined(keys), "\xF0\x90\x90\x80|\xF0\x90\x90\xA8|\xF0\x9F\x98\x80|\xEE\x80\x80");
}

} // namespace
