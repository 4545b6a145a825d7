/*
 * Pins down the Base64 routines through their two-step use: a call with a null buffer returns the
 * room needed, and a second call with a real buffer writes the result and returns the count used.
 * Encode and Decode wrap these two steps for the other tests. The line-breaking encoder is
 * compared with plain Encode output cut into lines, while the checked decoder is driven by flags
 * and also reports an error code and the position of a bad character.
 */
#include "Support/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvorn;

namespace {

std::string Encode(const std::string& data)
{
    std::string out(Base64Encode(data.data(), data.size(), nullptr, 0), '\0');
    out.resize(Base64Encode(data.data(), data.size(), out.data(), out.size()));
    return out;
}

std::string Decode(const std::string& text)
{
    // The size query is an upper bound, so the second call's count must cut the vector: "Zm9vYmE="
    // asks for 6 bytes but yields 5.
    std::vector<unsigned char> out(Base64Decode(text.data(), text.size(), nullptr, 0));
    const std::size_t n = Base64Decode(text.data(), text.size(), out.data(), out.size());
    return std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}

struct PairCase {
    std::string data;
    std::string text;
};

class Base64PairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(Base64PairTest, EncodesAndDecodesTheStandardForm)
{
    EXPECT_EQ(Encode(GetParam().data), GetParam().text);
    EXPECT_EQ(Decode(GetParam().text), GetParam().data);
}

INSTANTIATE_TEST_SUITE_P(Cases, Base64PairTest,
                         ::testing::Values(PairCase{"", ""}, PairCase{"f", "Zg=="}, PairCase{"fo", "Zm8="},
                                           PairCase{"foo", "Zm9v"}, PairCase{"foob", "Zm9vYg=="},
                                           PairCase{"fooba", "Zm9vYmE="}, PairCase{"foobar", "Zm9vYmFy"},
                                           PairCase{std::string("\0\xFF\xFE\x80", 4), "AP/+gA=="}));

TEST(Base64Test, EncodeNeedsRoomForTheWholeText)
{
    // Six bytes make two groups of three, hence 8 characters with no terminator counted. One
    // character less and the call returns 0 instead of a partial text.
    char out[8];
    EXPECT_EQ(Base64Encode("foobar", 6, nullptr, 0), 8u);
    EXPECT_EQ(Base64Encode("foobar", 6, out, 7), 0u);
    EXPECT_EQ(Base64Encode("foobar", 6, out, 8), 8u);
}

struct LinesCase {
    std::size_t length;
    int mode;
    int lineLength;
    std::vector<std::size_t> lines; // lengths of the lines, CR LF between them
};

class Base64LinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(Base64LinesTest, BreaksLinesWithCrLfButNotAtTheEnd)
{
    const LinesCase& c = GetParam();
    std::string data(c.length, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 37);
    // Starting at -1 shows that the call itself stored the 0 expected below.
    int error = -1;
    const std::size_t needed = Base64EncodeLines(data.data(), data.size(), nullptr, 0, c.mode, c.lineLength, &error);
    std::string out(needed, '\0');
    ASSERT_EQ(Base64EncodeLines(data.data(), data.size(), out.data(), out.size(), c.mode, c.lineLength, &error),
              needed);
    EXPECT_EQ(error, 0);

    std::string expected;
    const std::string plain = Encode(data);
    std::size_t done = 0;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        if (i > 0)
            expected += "\r\n";
        expected += plain.substr(done, c.lines[i]);
        done += c.lines[i];
    }
    // Guards the case table: substr clamps at the end of the text, so line lengths with a wrong
    // sum could otherwise go unnoticed.
    ASSERT_EQ(done, plain.size());
    EXPECT_EQ(out, expected);
    EXPECT_EQ(Decode(out), data);

    // Empty input needs 0 characters, and needed - 1 would wrap around to a huge size.
    if (needed > 0) {
        error = -1;
        EXPECT_EQ(Base64EncodeLines(data.data(), data.size(), out.data(), needed - 1, c.mode, c.lineLength, &error),
                  0u);
        EXPECT_EQ(error, 1);
    }
}

// Mode 0 takes lineLength, with -1 giving 64; mode 1 ignores the 4 and writes one line; modes 2
// and 3 break at 64 and 76. For example, 58 bytes make 20 groups or 80 characters, split 76 + 4.
INSTANTIATE_TEST_SUITE_P(Cases, Base64LinesTest,
                         ::testing::Values(LinesCase{6, 0, 4, {4, 4}}, LinesCase{7, 0, 5, {5, 5, 2}},
                                           LinesCase{6, 0, 8, {8}}, LinesCase{60, 0, -1, {64, 16}},
                                           LinesCase{60, 1, 4, {80}}, LinesCase{48, 2, 0, {64}},
                                           LinesCase{49, 2, 0, {64, 4}}, LinesCase{57, 3, 0, {76}},
                                           LinesCase{58, 3, 0, {76, 4}}, LinesCase{0, 2, 0, {}}));

TEST(Base64Test, DecodeSkipsForeignCharactersAndStopsAfterPadding)
{
    EXPECT_EQ(Decode("Zm9v\r\nYm Fy!"), "foobar");
    EXPECT_EQ(Decode("Zg==Zm9v"), "f");
    EXPECT_EQ(Decode("Zm8=Zm9v"), "fo");
    EXPECT_EQ(Decode("Zm9vYg"), "foob"); // an unpadded end still carries its bytes
    // The fifth character carries only 6 bits, too few for a byte, so it is dropped.
    EXPECT_EQ(Decode("Zm9vY"), "foo");
}

TEST(Base64Test, DecodeNeedsRoomForWholeGroups)
{
    unsigned char out[6];
    EXPECT_EQ(Base64Decode("Zm9vYmE=", 8, nullptr, 0), 6u);
    // Room is checked against whole groups, so 5 bytes are refused even though the padded text
    // decodes to just 5.
    EXPECT_EQ(Base64Decode("Zm9vYmE=", 8, out, 5), 0u);
    EXPECT_EQ(Base64Decode("Zm9vYmE=", 8, out, 6), 5u);
}

struct CheckedCase {
    std::string text;
    unsigned flags;
    int error;
    std::size_t badPosition;
    std::string data;
};

class Base64CheckedTest : public ::testing::TestWithParam<CheckedCase> {};

TEST_P(Base64CheckedTest, StopsWhereTheFlagsSay)
{
    const CheckedCase& c = GetParam();
    std::vector<unsigned char> out(64);
    // The position is compared for error 3 only; the zeros in the other rows are placeholders.
    std::size_t bad = 999;
    int error = -1;
    const std::size_t n =
        Base64DecodeChecked(c.text.data(), c.text.size(), out.data(), out.size(), c.flags, &bad, &error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)), c.data);
    if (c.error == 3) {
        EXPECT_EQ(bad, c.badPosition);
    }
}

// Flag 0x100 refuses '!' but lets blank, tab, CR and LF pass; 0x200 refuses blank, tab and
// vertical tab but lets '!' pass. On an error the returned count is 0, even when "Zm9v" before the
// bad character was well formed. A lone fifth character is error 2 here, whereas plain
// Base64Decode drops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Base64CheckedTest,
    ::testing::Values(CheckedCase{"Zm9v!YmFy", 0, 0, 0, "foobar"}, CheckedCase{"Zm9v!YmFy", 0x100, 3, 4, ""},
                      CheckedCase{"Zm9v \t\r\nYmFy", 0x100, 0, 0, "foobar"}, CheckedCase{"Zm9v YmFy", 0x200, 3, 4, ""},
                      CheckedCase{"Zm9v\tYmFy", 0x200, 3, 4, ""}, CheckedCase{"Zm9v\vYmFy", 0x200, 3, 4, ""},
                      CheckedCase{"Zm9v\r\nYmFy", 0x300, 0, 0, "foobar"},
                      CheckedCase{"Zm9v!YmFy", 0x200, 0, 0, "foobar"}, CheckedCase{"Zm9vY", 0, 2, 0, ""}));

TEST(Base64Test, CheckedDecodeReportsTooSmallBuffers)
{
    unsigned char out[2];
    int error = -1;
    EXPECT_EQ(Base64DecodeChecked("Zm9v", 4, out, 2, 0, nullptr, &error), 0u);
    EXPECT_EQ(error, 1);
}

struct ErrorTextCase {
    int code;
    const char* text;
    std::size_t length;
};

class Base64ErrorTextTest : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(Base64ErrorTextTest, GivesTextAndLength)
{
    EXPECT_STREQ(Base64ErrorText(GetParam().code), GetParam().text);
    EXPECT_EQ(Base64ErrorTextLength(GetParam().code), GetParam().length);
}

// Unknown codes such as 7 and -1 must give an empty string, not a null pointer, which EXPECT_STREQ
// tells apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, Base64ErrorTextTest,
    ::testing::Values(ErrorTextCase{0, "Operation was successful", 24},
                      ErrorTextCase{1, "The given translation buffer was not of sufficient size", 55},
                      ErrorTextCase{2, "The input did not represent a fully formed stream of octet couplings", 68},
                      ErrorTextCase{3, "Invalid data", 12}, ErrorTextCase{7, "", 0}, ErrorTextCase{-1, "", 0}));

} // namespace
