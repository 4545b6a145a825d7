/*
 * Checks that identifiers survive the way to text and back, and that the random source matches the
 * standard Mersenne Twister. Parsing follows the rules of an input stream, and a text it rejects
 * raises FormatError without touching the identifier. The generator is compared number by number
 * with std::mt19937, both freshly built and reseeded.
 */
#include "Support/Identifier.h"
#include "Support/RandomNumbers.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Halvorn;

namespace {

using Id = Identifier<unsigned int>;

struct TextCase {
    unsigned int value;
    const char* text;
};

class IdentifierTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(IdentifierTextTest, WritesDecimalAndReadsItBack)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(Id::ToString(Id(c.value)), c.text);
    // Starts with a value that none of the cases uses, so a parse that stored nothing would be
    // noticed.
    Id parsed(12345);
    Id::FromString(parsed, c.text);
    EXPECT_EQ(parsed, Id(c.value));
}

// The last value is the largest that 32 bits hold; 1000000 would reveal digit grouping.
INSTANTIATE_TEST_SUITE_P(Cases, IdentifierTextTest,
                         ::testing::Values(TextCase{0, "0"}, TextCase{7, "7"}, TextCase{1000000, "1000000"},
                                           TextCase{4294967295u, "4294967295"}));

TEST(IdentifierTest, RandomIdentifiersSurviveTheirTextForm)
{
    // The fixed seed gives the same 200 identifiers in every run, so a failure can be repeated.
    RandomNumbers numbers(20240601);
    for (int i = 0; i < 200; ++i) {
        const Id id(numbers.Next());
        Id parsed;
        Id::FromString(parsed, Id::ToString(id));
        ASSERT_EQ(parsed, id);
    }
}

struct ParseCase {
    const char* text;
    unsigned int value;
};

class IdentifierParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IdentifierParseTest, ReadsLikeAnInputStream)
{
    Id id;
    Id::FromString(id, GetParam().text);
    EXPECT_EQ(id.GetValue(), GetParam().value);
}

// Leading white space is skipped and reading stops at the first character that is not a digit, so
// "\t\n17 18" gives 17. Leading zeros do not switch to octal.
INSTANTIATE_TEST_SUITE_P(Cases, IdentifierParseTest,
                         ::testing::Values(ParseCase{" 42abc", 42}, ParseCase{"  42abc", 42},
                                           ParseCase{"\t\n17 18", 17}, ParseCase{"007", 7}));

class IdentifierParseErrorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(IdentifierParseErrorTest, ThrowsFormatErrorQuotingTheText)
{
    Id id(5);
    try {
        Id::FromString(id, GetParam());
        FAIL() << "no exception";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.Message(),
                  wxString::FromUTF8("Parse error for id from string: \"") + wxString::FromUTF8(GetParam()) + "\"");
    }
    // The value from before the failed parse is still there.
    EXPECT_EQ(id.GetValue(), 5u);
}

// 4294967296 is 2^32, one more than fits. The blank texts hold no digit at all, and the last case
// checks that UTF-8 is quoted correctly.
INSTANTIATE_TEST_SUITE_P(Cases, IdentifierParseErrorTest,
                         ::testing::Values("abc", "", "   ", "4294967296",
                                           "Gr\xC3\xB6\xC3\x9F"
                                           "e"));

TEST(RandomNumbersTest, FixedSeedGivesTheStandardEngineSequence)
{
    // One object serves every seed. From the second seed on it is reseeded after 700 outputs, 76
    // into its second block of 624, so Reseed has to reset the position as well as the state.
    RandomNumbers reseeded;
    for (const std::uint32_t seed : {0u, 1u, 5489u, 1700000000u, 4294967295u}) {
        RandomNumbers seeded(seed);
        reseeded.Reseed(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 700; ++i) { // beyond one regeneration of the state
            const std::uint32_t expected = static_cast<std::uint32_t>(reference());
            ASSERT_EQ(seeded.Next(), expected) << "seed " << seed << " output " << i;
            ASSERT_EQ(reseeded.Next(), expected) << "seed " << seed << " output " << i;
        }
    }
}

// Sources seeded from the random device each start elsewhere.
TEST(RandomNumbersTest, SourcesFromTheDeviceStartApart)
{
    RandomNumbers a;
    RandomNumbers b;
    std::vector<std::uint32_t> fromA;
    std::vector<std::uint32_t> fromB;
    for (int i = 0; i < 4; ++i) {
        fromA.push_back(a.Next());
        fromB.push_back(b.Next());
    }
    // Four outputs are 128 bits, which makes a match by chance practically impossible.
    EXPECT_NE(fromA, fromB);
}

TEST(RandomNumbersTest, TheDefaultSeedOfTheStandardEngineGivesItsKnownOutput)
{
    // The C++ standard fixes the 10000th output of a default-seeded MT19937.
    RandomNumbers numbers(5489u);
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i)
        last = numbers.Next();
    EXPECT_EQ(last, 4123659995u);
}

} // namespace
