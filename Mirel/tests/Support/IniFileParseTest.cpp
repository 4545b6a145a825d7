/*
 * Feeds INI texts to the loader and checks the model that results. One table compares sections and
 * values through a one-line dump; a second one expects errors and also checks what had been read
 * before the bad line. The remaining tests look at the blanks and comments that the model keeps
 * around headers and entries, which the dump does not show, and at loading into a model that
 * already has contents.
 */
#include "IniTestSupport.h"

#include "Support/Goof.h"

using Halvorn::IniFile;
using IniTest::Dump;
using IniTest::Parse;

namespace {

struct ParseCase {
    // Becomes part of the test name, so it must be unique in its table and made of letters and
    // digits only.
    const char* name;
    std::string text;
    std::string dump; // IniTest::Dump of the model
};

class IniParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IniParseTest, BuildsTheModel)
{
    EXPECT_EQ(Dump(Parse(GetParam().text)), GetParam().dump);
}

// The rows fix how similar lines are told apart. A line starting with "#" is an entry if it has an
// equals sign, but one starting with ";" is a comment either way. "[a] b=c" is an entry with the
// key "[a] b", not a header. A value that is one lone quote reads as empty. A repeated key keeps
// its first place and spelling but takes the last value, so a=1, b=2, A=3 gives a=3, b=2.
INSTANTIATE_TEST_SUITE_P(
    Lines, IniParseTest,
    ::testing::Values(ParseCase{"OnlyCommentsAndBlanks", "; a\n\n# b\n   \n", ""},
                      ParseCase{"RepeatedSectionMerges", "[A]\nx=1\n[a]\nx=2\ny=3\n", "[A]|x=2|y=3"},
                      ParseCase{"FirstEqualsEndsTheKey", "[S]\nk=a=b\n", "[S]|k=a=b"},
                      ParseCase{"SpacingAroundKeyAndValue", "[S]\n  key  =  v w  \n", "[S]|key=v w"},
                      ParseCase{"EmptyValue", "[S]\nk=\n", "[S]|k="},
                      ParseCase{"QuotedValueKeepsInnerBlanks", "[S]\nk=\"  v  \"\n", "[S]|k=  v  "},
                      ParseCase{"SingleQuoteIsEmpty", "[S]\nk=\"\n", "[S]|k="},
                      ParseCase{"TranslatableValueUnescapesQuotes", "[S]\nk=_(\"Ab\\\"c\")\n", "[S]|k=Ab\"c*"},
                      ParseCase{"QuotedTranslatableValue", "[S]\nk=\"_(\"x\")\"\n", "[S]|k=x*"},
                      ParseCase{"TranslatableSectionName", "[_(\"Allgemein\")]\nk=v\n", "[Allgemein]*|k=v"},
                      ParseCase{"HashKeyIsAnEntry", "[S]\n#key=value\n", "[S]|#key=value"},
                      ParseCase{"SemicolonKeyIsAComment", "[S]\n;key=value\n", "[S]"},
                      ParseCase{"HeaderLookalikeKey", "[S]\n[a] b=c\n", "[S]|[a] b=c"},
                      ParseCase{"NoInlineComments", "[S]\nk=v ; note\n", "[S]|k=v ; note"},
                      ParseCase{"ByteOrderMarkIsLeadingSpace", "\xEF\xBB\xBF[A]\n\xEF\xBB\xBFk=1\n", "[A]|k=1"},
                      ParseCase{"CrLfAndCrLineEnds", "[A]\r\nx=1\ry=2\r\n", "[A]|x=1|y=2"},
                      ParseCase{"RepeatedKeyKeepsFirstPlace", "[S]\na=1\nb=2\nA=3\n", "[S]|a=3|b=2"},
                      ParseCase{"SectionsInFirstOrder", "[B]\n[A]\n[b]\nz=1\n", "[B]|z=1|[A]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::string text;
    // JoinTexts puts the error itself first and the location last, although the location is at the
    // front of Messages().
    std::string messages; // JoinTexts with "|"
    std::string before;   // IniTest::Dump of what was read before the error
};

class IniParseFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(IniParseFailureTest, ThrowsLocatedFormatErrorAndKeepsEarlierLines)
{
    // The model is declared outside the try block and loaded directly, not through Parse, because
    // the part read before the error is examined afterwards.
    IniFile ini;
    wxMemoryInputStream in(GetParam().text.data(), GetParam().text.size());
    try {
        ini.Load(&in, wxConvUTF8, true);
        FAIL() << "no error";
    } catch (const Halvorn::FormatError& e) {
        EXPECT_EQ(Halvorn::JoinTexts(e, "|").utf8_string(), GetParam().messages);
    }
    EXPECT_EQ(Dump(ini), GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IniParseFailureTest,
    ::testing::Values(FailureCase{"EntryBeforeFirstSection", "x=1\n[A]\n", "Sectionless values not supported|:1", ""},
                      FailureCase{"TextAfterHeader", "[A]\nk=1\n[a]x\n", "Invalid line: [a]x|:3", "[A]|k=1"},
                      FailureCase{"SemicolonInKey", "[A]\na;b=1\n", "Invalid line: a;b=1|:2", "[A]"},
                      FailureCase{"UnclosedHeader", "[A\n", "Invalid line: [A|:1", ""},
                      FailureCase{"UndecodableLine", "[A]\nx=1\ny=\xFF\nz=2\n", "Line cannot be decoded|:3", "[A]|x=1"},
                      FailureCase{"LaterLineInvalidBeforeUndecodable", "[A]\nbad\ny=\xFF\n", "Invalid line: bad|:2",
                                  "[A]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileParse, LocationNamesTheLoadedFile)
{
    const wxString path = IniTest::Path(IniTest::DataDir() / "sectionless.ini");
    try {
        IniFile ini(path);
        FAIL() << "no error";
    } catch (const Halvorn::FormatError& e) {
        EXPECT_EQ(e.Message(), "Sectionless values not supported");
        // The same form as ":1" in the table above, now with the path in front because the model
        // was loaded from a file.
        EXPECT_EQ(e.Messages().front(), path + ":1");
        EXPECT_EQ(e.FileName(), path);
        EXPECT_EQ(e.LineNumber(), 1);
    }
}

TEST(IniFileParse, CommentsAttachToTheEntryAboveUntilABlankLine)
{
    const IniFile ini = Parse("[S]\nk=1\n; about k\n   \n\n; about m\nm=2\n");
    const IniFile::Section& s = ini.GetSection("S");
    // The line of three blanks still belongs to k; only the really empty line ends its trailing
    // text. That empty line then opens the prefix of m. The line break between the two parts is
    // stored in neither.
    EXPECT_EQ(s.Entries().at("k").trailing, "\n; about k\n   ");
    EXPECT_EQ(s.Entries().at("m").prefix, "\n; about m\n");
}

TEST(IniFileParse, HeaderLayoutIsKept)
{
    const IniFile ini = Parse("; top\n  [ S ]  ; note\n");
    const IniFile::HeaderLayout& layout = ini.GetSection("S").Layout();
    // Comment lines above the header and its indentation share one prefix; the tail holds the rest
    // of the line without its line break.
    EXPECT_EQ(layout.prefix, "; top\n  ");
    EXPECT_EQ(layout.spaceAfterOpen, " ");
    EXPECT_EQ(layout.spaceBeforeClose, " ");
    EXPECT_EQ(layout.tail, "  ; note");
}

TEST(IniFileParse, EntryLayoutIsKept)
{
    const IniFile ini = Parse("[S]\n; c\n\t key \t=  v  \n");
    const IniFile::Entry& e = ini.GetSection("S").Entries().at("key");
    // Put together as prefix, key, blanks, "=", blanks, value and trailing, the parts give back
    // the source line, which is why the value itself can be stored stripped.
    EXPECT_EQ(e.prefix, "; c\n\t ");
    EXPECT_EQ(e.spaceBeforeEquals, " \t");
    EXPECT_EQ(e.spaceAfterEquals, "  ");
    EXPECT_EQ(e.trailing, "  ");
}

TEST(IniFileParse, RepeatedSectionKeepsFirstHeaderLayout)
{
    const IniFile ini = Parse("; first\n[A] ; one\nx=1\n[a] ; two\ny=2\n");
    const IniFile::Section& a = ini.GetSection("A");
    EXPECT_EQ(a.Name(), "A");
    // The comment above the second header and the one behind it are both discarded, as the section
    // already has a layout.
    EXPECT_EQ(a.Layout().prefix, "; first\n");
    EXPECT_EQ(a.Layout().tail, " ; one");
    EXPECT_EQ(ini.SectionOrder().size(), 1u);
}

TEST(IniFileParse, RepeatedKeyTakesLastLayout)
{
    const IniFile ini = Parse("[S]\nk = 1\nK=2 \n");
    const IniFile::Section& s = ini.GetSection("S");
    ASSERT_EQ(s.KeyOrder().size(), 1u);
    // The key keeps the spelling of the first line, while value and spacing come from the second:
    // "K=2 " has no blank before the equals sign and one after the value.
    EXPECT_EQ(s.KeyOrder().front(), "k");
    const IniFile::Entry& e = s.Entries().at("k");
    EXPECT_EQ(e.value, "2");
    EXPECT_EQ(e.spaceBeforeEquals, "");
    EXPECT_EQ(e.trailing, " ");
}

TEST(IniFileParse, EntryFromValueTextIsStripped)
{
    const IniFile::Entry e(" \t v w \n");
    EXPECT_EQ(e.value, "v w");
    EXPECT_TRUE(e.prefix.empty());
    EXPECT_FALSE(e.translatable);
}

TEST(IniFileParse, StreamLoadAddsOrClears)
{
    IniFile ini = Parse("[A]\nx=1\n");
    const std::string more = "[B]\ny=2\n";
    // The stream reads from the string's own buffer, so the string must outlive it.
    wxMemoryInputStream in(more.data(), more.size());
    ini.Load(&in, wxConvUTF8, false);
    EXPECT_EQ(Dump(ini), "[A]|x=1|[B]|y=2");
    // A null stream is accepted without an error; with true as the last argument it just empties
    // the model.
    ini.Load(static_cast<wxInputStream*>(nullptr), wxConvUTF8, true);
    EXPECT_EQ(Dump(ini), "");
}

} // namespace
