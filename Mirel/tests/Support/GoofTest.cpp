/*
 * Pins down how the exception types collect and print their messages. An error holds a list
 * ordered from oldest to newest; JoinTexts and stream output go through it backwards, so the
 * latest addition is read first. The tests build errors directly or by appending to Messages(),
 * then compare the joined text and the accessors.
 */
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Halvorn;

namespace {

// Needs at least one message, since the test builds the error from the first and appends the rest.
struct JoinCase {
    std::vector<wxString> messages; // oldest first
    wxString separator;
    wxString expected;
};

class JoinTextsTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinTextsTest, JoinsNewestFirstAndSkipsEmptyEntries)
{
    const JoinCase& c = GetParam();
    Error e(c.messages.front());
    for (size_t i = 1; i < c.messages.size(); ++i)
        e.Messages().push_back(c.messages[i]);
    EXPECT_EQ(JoinTexts(e, c.separator), c.expected);
}

// An empty entry brings no separator with it: "A", "", "B" gives "B|A", not "B||A".
INSTANTIATE_TEST_SUITE_P(Cases, JoinTextsTest,
                         ::testing::Values(JoinCase{{"word"}, "|", "word"}, JoinCase{{"A", "", "B"}, "|", "B|A"},
                                           JoinCase{{"", "B"}, "|", "B"}, JoinCase{{"", ""}, "|", ""},
                                           JoinCase{{"A", "B", "C"}, "\n---", "C\n---B\n---A"}));

TEST(GoofTest, ErrorCaughtAsGoofKeepsMessageAndEmptyCustomerMessage)
{
    try {
        throw Error("word");
    } catch (const Goof& g) {
        // With a single message no separator is used, so its text does not matter.
        EXPECT_EQ(JoinTexts(g, "anything"), "word");
        EXPECT_EQ(g.Message(), "word");
        EXPECT_TRUE(g.CustomerMessage().empty());
    }
}

TEST(GoofTest, CustomerMessageIsKept)
{
    const ValueError e("internal", "Bitte neu installieren.");
    EXPECT_EQ(e.CustomerMessage(), "Bitte neu installieren.");
    EXPECT_EQ(e.Message(), "internal");
}

TEST(GoofTest, LocatedFormatErrorAddsLocationBeforeMessage)
{
    // The location is stored first, as "x:7", which makes "m" the newest message and the first one
    // printed.
    const FormatError e({"x", 7}, "m");
    ASSERT_EQ(e.Messages().size(), 2u);
    EXPECT_EQ(e.Messages().front(), "x:7");
    EXPECT_EQ(e.Message(), "m");
    EXPECT_EQ(JoinTexts(e, "\n"), "m\nx:7");
    EXPECT_EQ(e.FileName(), "x");
    EXPECT_EQ(e.LineNumber(), 7);
}

TEST(GoofTest, PlainFormatErrorHasNoLocation)
{
    const FormatError e("bad number");
    EXPECT_EQ(e.Messages().size(), 1u);
    EXPECT_TRUE(e.FileName().empty());
    EXPECT_EQ(e.LineNumber(), 0);
}

TEST(GoofTest, CopyIsIndependent)
{
    const Error original("A");
    Error copy = original;
    copy.Messages().push_back("B");
    EXPECT_EQ(original.Messages().size(), 1u);
    EXPECT_EQ(JoinTexts(copy, "|"), "B|A");
}

TEST(GoofTest, StreamOutputIsUtf8WithoutLineEnd)
{
    Error e(wxString::FromUTF8("Größe"));
    e.Messages().push_back("neu");
    std::ostringstream out;
    out << e;
    // The literal is split because the e after \x9f would otherwise be read as another hex digit.
    EXPECT_EQ(out.str(), "neu\nGr\xc3\xb6\xc3\x9f"
                         "e");
}

} // namespace
