// HTMLIFY-STRING and the XML escaping it is built on.
#include "Interpreter.h"

#include "XmlEscape.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

struct HtmlCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

class HtmlifyTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlifyTest, Evaluates)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlifyTest, ::testing::Values(
    HtmlCase{"(htmlify-string \"a\nb\n  \")", "\"a<br>b\""}, HtmlCase{"(htmlify-string \"<\")", "\"&lt;\""},
    HtmlCase{"(htmlify-string \"\")", "\"\""}, HtmlCase{"(htmlify-string \" \t\n\")", "\"\""},
    HtmlCase{"(htmlify-string \"  a \")", "\"  a\""},
    // A backslash and n of the text itself is no line break.
    HtmlCase{"(htmlify-string \"a\\\\nb\")", "\"a&#92;nb\""},
    HtmlCase{"(htmlify-string \"\\\"R&D\\\" 'x' >\")", "\"&quot;R&amp;D&quot; &apos;x&apos; &gt;\""},
    HtmlCase{"(defvar s \"a \") (htmlify-string s) s", "\"a \""},
    HtmlCase{"(string-append! (htmlify-string \"a\") \"b\")", "\"ab\""},
    HtmlCase{"(htmlify-string 'a)", "error: HTMLIFY-STRING wants a string as argument."}));

TEST(XmlEscapeTest, ReplacesWhatXmlCannotHold)
{
    EXPECT_EQ(EscapeXml(u""), u"");
    EXPECT_EQ(EscapeXml(u"a\tb\rc\x01"), u"a\tb\rc\uFFFD");
    EXPECT_EQ(EscapeXml(std::u16string(u"\xD83D\xDE00\xFFFE\xFFFF\x00E4")), u"\uFFFD\uFFFD\uFFFD\uFFFD\u00E4");
}

} // namespace
