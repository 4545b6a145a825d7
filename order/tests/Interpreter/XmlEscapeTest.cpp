#include "Interpreter/Text/XmlEscape.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Cases, XmlEscapeTest, ::testing::Values(
    EscapeCase{u"", u""},
    EscapeCase{u"plain text 123", u"plain text 123"},
    EscapeCase{u"a\nb", u"a\\nb"},
    EscapeCase{u"\"&'<>", u"&quot;&amp;&apos;&lt;&gt;"},
    EscapeCase{u"a\\nb", u"a&#92;nb"},
    EscapeCase{u"&amp;", u"&amp;amp;"},
    EscapeCase{u"\t\r", u"\t\r"},
    EscapeCase{std::u16string(u"\0\x01\x1F x", 5), u"\uFFFD\uFFFD\uFFFD x"},
    EscapeCase{u"\u00E4\u20AC\uD7FF\uE000\uFFFD", u"\u00E4\u20AC\uD7FF\uE000\uFFFD"},
    // A character above U+FFFF is two surrogate units, each replaced.
    EscapeCase{u"\U0001F600", u"\uFFFD\uFFFD"},
    EscapeCase{u"\xFFFE\xFFFF", u"\uFFFD\uFFFD"}));

} // namespace
