/*
 * Checks the text helpers for trimming, splitting, wildcard matching and narrowing, mostly from
 * tables of inputs and expected results. The trimming functions change their argument, so each
 * call works on its own copy. Text outside ASCII is written as escaped UTF-8 bytes, which keeps
 * the cases independent of the encoding of the source. The narrowing tests bring their own
 * converter, AsciiConv, which fails on anything above 127 and so forces the replacement or the
 * exception.
 */
#include "Support/TextUtilities.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>

#include <wx/strconv.h>

using namespace Halvorn;

namespace {

// leftTrimmed keeps the white space at the right end, which only the two-sided functions remove.
struct TextTrimCase {
    std::string input;
    std::string trimmed;
    std::string leftTrimmed;
};

class TextTrimTest : public ::testing::TestWithParam<TextTrimCase> {};

TEST_P(TextTrimTest, RemovesWhiteSpaceAtTheEnds)
{
    const TextTrimCase& c = GetParam();
    std::string both = c.input;
    // Trim edits the string in place and returns the length that is left, not the text.
    EXPECT_EQ(Trim(both), c.trimmed.size());
    EXPECT_EQ(both, c.trimmed);
    std::string alias = c.input;
    TrimString(alias);
    EXPECT_EQ(alias, c.trimmed);
    std::string left = c.input;
    TrimLeft(left);
    EXPECT_EQ(left, c.leftTrimmed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTrimTest,
                         ::testing::Values(TextTrimCase{"  a b  ", "a b", "a b  "}, TextTrimCase{"   ", "", ""},
                                           TextTrimCase{"", "", ""}, TextTrimCase{"\t\n\v\f\rx\r\n", "x", "x\r\n"},
                                           // Bytes of UTF-8 text are never white space, whatever their sign as char.
                                           TextTrimCase{"\xC3\xA4 \xA0", "\xC3\xA4 \xA0", "\xC3\xA4 \xA0"}));

TEST(TrimWTest, TrimsAsciiWhiteSpaceOnly)
{
    // The no-break space U+00A0 is not ASCII white space: trimming stops at it and keeps it at
    // both ends. Unlike Trim, TrimW returns the text.
    wxString s = wxString::FromUTF8(" \t\xC2\xA0x y\xC2\xA0\n ");
    EXPECT_EQ(TrimW(s), wxString::FromUTF8("\xC2\xA0x y\xC2\xA0"));
    wxString left = " \t a ";
    EXPECT_EQ(TrimLeftW(left), "a ");
    wxString blank = " \t ";
    EXPECT_TRUE(TrimW(blank).empty());
}

// The separator belongs to neither part. Without one, the whole text is first and second is empty;
// a later separator stays in second, as in "a=b=c".
struct SplitCase {
    std::string input;
    std::string first;
    std::string second;
};

class SplitAtCharTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtCharTest, SplitsAtTheFirstOccurrence)
{
    const SplitCase& c = GetParam();
    const auto narrow = SplitAtChar(c.input, '=');
    EXPECT_EQ(narrow.first, c.first);
    EXPECT_EQ(narrow.second, c.second);
    // The same case goes through the wide form, so the two cannot drift apart. The inputs are
    // plain ASCII, which converts alike under the usual locales.
    const auto wide = SplitAtCharW(wxString(c.input), '=');
    EXPECT_EQ(wide.first, wxString(c.first));
    EXPECT_EQ(wide.second, wxString(c.second));
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitAtCharTest,
                         ::testing::Values(SplitCase{"key=value", "key", "value"}, SplitCase{"key", "key", ""},
                                           SplitCase{"=x", "", "x"}, SplitCase{"a=b=c", "a", "b=c"}));

TEST(SplitAtCharWTest, FindsACharacterOutsideTheBasicPlaneAsOneCharacter)
{
    // This character lies above U+FFFF. Where wchar_t has 16 bits the string holds it as the two
    // units 0xD83D and 0xDE00, and both have to go with the separator, or half of it would be left
    // at the start of second.
    const wxUniChar smiley(0x1F600);
    const wxString s = wxString("ab") + smiley + wxString::FromUTF8("c\xC3\xA4");
    const auto parts = SplitAtCharW(s, smiley);
    EXPECT_EQ(parts.first, "ab");
    EXPECT_EQ(parts.second, wxString::FromUTF8("c\xC3\xA4"));
    // The surrogates of its UTF-16 form are not searched for.
    EXPECT_EQ(SplitAtCharW(s, wxUniChar(0xD83D)).second, "");
}

struct WildcardCase {
    const char* pattern;
    const char* text;
    bool matches;
};

class WildcardMatchTest : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardMatchTest, MatchesTheWholeText)
{
    const WildcardCase& c = GetParam();
    EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
}

// A question mark takes exactly one character, case counts, and the pattern has to cover the whole
// text, so "*.dxf" does not match "panel.dxf.bak". In "*ab" against "aab" the star takes the first
// a and the rest matches letter by letter.
INSTANTIATE_TEST_SUITE_P(Cases, WildcardMatchTest,
                         ::testing::Values(WildcardCase{"a*c", "abc", true}, WildcardCase{"a*c", "abbbc", true},
                                           WildcardCase{"a*c", "abd", false},
                                           WildcardCase{"a*c", "ac", false}, // a star takes at least one character
                                           WildcardCase{"a?c", "abc", true}, WildcardCase{"a?c", "ac", false},
                                           WildcardCase{"a?c", "abbc", false}, WildcardCase{"*.dxf", "panel.dxf", true},
                                           WildcardCase{"*.dxf", "panel.dxf.bak", false},
                                           WildcardCase{"*b*", "abcbd", true}, // needs backtracking to the last star
                                           WildcardCase{"*ab", "aab", true}, WildcardCase{"*", "", false},
                                           WildcardCase{"", "", true}, WildcardCase{"A", "a", false}));

struct ListCase {
    std::string text;
    std::vector<std::string> fields;
};

class SplitToListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(SplitToListTest, GivesTheFieldsInOrder)
{
    EXPECT_EQ(SplitToList(GetParam().text, ';'), GetParam().fields);
}

// An empty field is kept before a separator but not after the last one: ";" gives one empty field
// and "a;b;" gives two fields. A field of 253 characters is still given, while one of 254 ends the
// list, so the "b" behind it is not given either.
INSTANTIATE_TEST_SUITE_P(Cases, SplitToListTest,
                         ::testing::Values(ListCase{"a;b;;c", {"a", "b", "", "c"}}, ListCase{"a;b;", {"a", "b"}},
                                           ListCase{"", {}}, ListCase{";", {""}},
                                           ListCase{"a;" + std::string(253, 'x') + ";b",
                                                    {"a", std::string(253, 'x'), "b"}},
                                           ListCase{"a;" + std::string(254, 'x') + ";b", {"a"}}));

// Knows the ASCII characters only.
class AsciiConv : public wxMBConv {
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen) const override
    {
        // With wxNO_LEN the text ends at its null, which is converted and counted too; with a
        // given length no null is added.
        if (srcLen == wxNO_LEN)
            srcLen = std::strlen(src) + 1;
        for (size_t i = 0; i < srcLen; ++i) {
            // The cast matters where char is signed: the byte 0xC3 would be negative there and
            // pass as below 127.
            if (static_cast<unsigned char>(src[i]) > 127)
                return wxCONV_FAILED;
            // A null dst only asks for the length. The loop runs over the whole source even when
            // dst is short, so the result is the length needed and a character outside ASCII still
            // fails.
            if (dst && i < dstLen)
                dst[i] = src[i];
        }
        return srcLen;
    }
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen) const override
    {
        if (srcLen == wxNO_LEN)
            srcLen = std::wcslen(src) + 1;
        for (size_t i = 0; i < srcLen; ++i) {
            // wchar_t is signed on some platforms; the cast turns a negative value into a large
            // one, which is refused.
            if (static_cast<unsigned long>(src[i]) > 127)
                return wxCONV_FAILED;
            if (dst && i < dstLen)
                dst[i] = static_cast<char>(src[i]);
        }
        return srcLen;
    }
    // The caller owns the copy. There is no state to carry over, so a new converter will do.
    wxMBConv* Clone() const override { return new AsciiConv; }
};

TEST(NarrowWithReplacementTest, ReplacesWhatTheConverterDoesNotKnow)
{
    const AsciiConv ascii;
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape \xA4.
    const wxString text = wxString::FromUTF8("a\xC3\xA4"
                                             "b");
    // The character has two bytes in UTF-8 but is replaced by a single question mark: the
    // replacement goes by characters, not bytes.
    EXPECT_EQ(NarrowWithReplacement(text, ascii, 0, '?'), "a?b");
    EXPECT_EQ(NarrowWithReplacement(text, wxConvUTF8, 0, '?'), "a\xC3\xA4"
                                                               "b");
    // The euro sign is not in ISO 8859-1, so a library converter takes the replacement path too.
    EXPECT_EQ(NarrowWithReplacement(wxString::FromUTF8("\xE2\x82\xAC"
                                                       "1"),
                                    wxConvISO8859_1, 0, '_'),
              "_1");
    // The third argument is 1 here, which asks for an exception, yet empty text has nothing to
    // refuse and gives an empty result.
    EXPECT_EQ(NarrowWithReplacement(wxString(), ascii, 1, '?'), "");
}

TEST(NarrowWithReplacementTest, ThrowsWithTheCharacterWhenAsked)
{
    const AsciiConv ascii;
    try {
        NarrowWithReplacement(wxString::FromUTF8("a\xC3\xA4"
                                                 "b"),
                              ascii, 1, '?');
        FAIL() << "no exception";
    } catch (const ValueError& e) {
        // The message is the refused character alone, without the letters around it, so a caller
        // can show it.
        EXPECT_EQ(e.Message(), wxString::FromUTF8("\xC3\xA4"));
    }
}

} // namespace
