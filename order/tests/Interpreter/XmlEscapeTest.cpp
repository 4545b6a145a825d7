/*
 * Checks the escaping pair EscapeXml() and UnescapeXml() on literal texts, along with the UTF-8
 * check and the white space remover. A table of inputs and expected outputs drives the escaping,
 * while unescaping is tested by round trips and by two fixed inputs.
 */
#include "Interpreter/Text/XmlEscape.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct EscapeCase {
    std::u16string text;
    std::u16string escaped;
};

class XmlEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(XmlEscapeTest, Escapes)
{
    EXPECT_TRUE(EscapeXml(GetParam().text) == GetParam().escaped);
}

// A backslash in the text becomes &#92;, so it cannot be taken for the backslash that stands for
// an escaped line feed. The control character case passes its length, 5, because the string would
// otherwise end at the leading NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlEscapeTest,
    ::testing::Values(EscapeCase{u"", u""}, EscapeCase{u"plain text 123", u"plain text 123"},
                      EscapeCase{u"a\nb", u"a\\nb"}, EscapeCase{u"\"&'<>", u"&quot;&amp;&apos;&lt;&gt;"},
                      EscapeCase{u"a\\nb", u"a&#92;nb"}, EscapeCase{u"&amp;", u"&amp;amp;"},
                      EscapeCase{u"\t\r", u"\t\r"},
                      EscapeCase{std::u16string(u"\0\x01\x1F x", 5), u"\uFFFD\uFFFD\uFFFD x"},
                      EscapeCase{u"\u00E4\u20AC\uD7FF\uE000\uFFFD", u"\u00E4\u20AC\uD7FF\uE000\uFFFD"},
                      // A character above U+FFFF is two surrogate units, each replaced.
                      EscapeCase{u"\U0001F600", u"\uFFFD\uFFFD"}, EscapeCase{u"\xFFFE\xFFFF", u"\uFFFD\uFFFD"}));

TEST(XmlUnescapeTest, UndoesTheEscaping)
{
    for (const std::u16string text :
         {u"", u"Line 1\nA&B", u"a\\nb \" ' < >", u"&lt; typed by the customer", u"&amp;amp; &#92;", u"\u00E4\t\r"})
        EXPECT_TRUE(UnescapeXml(EscapeXml(text)) == text);
    // Unescaping makes one pass: &amp; becomes & and the lt; behind it is not read again.
    EXPECT_TRUE(UnescapeXml(u"&amp;lt;") == u"&lt;");
    EXPECT_TRUE(UnescapeXml(u"07&#92;27 a\\nb") == u"07\\27 a\nb");
}

TEST(XmlUnescapeTest, Utf8AndWhiteSpace)
{
    // A sequence cut short by the end of the text counts as valid, one broken by a wrong byte does
    // not. \xC3 and a are separate literals because the hex escape would take the a as a digit.
    const std::vector<std::pair<const char*, bool>> cases = {{"plain", true},
                                                             {"\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
                                                             {"\x80", false},
                                                             {"\xC3"
                                                              "a",
                                                              false},
                                                             {"cut \xE2\x82", true},
                                                             {"\xFF", false}};
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ(IsValidUtf8(bytes), valid) << bytes;
    EXPECT_TRUE(RemoveWhiteSpace(u" DE12 3456\t7890\n\r\v\f") == u"DE1234567890");
}

} // namespace
