/*
 * Checks lengths converted between micrometres, millimetres, inches and points, their formatted
 * text and unit names, and the search for the nearest snap point. Most tests walk a table of cases
 * and print the failing row's values or name. Units are plain numbers, 0 for millimetres, 1 for
 * inches and 2 for points, so the tables can also pass numbers outside that range; how those are
 * answered differs from function to function. The German words expected here are the untranslated
 * texts, so they hold as long as no catalogue is loaded in this process. The test that changes the
 * numeric locale puts it back, because other tests expect a decimal point.
 */
#include "Other/LengthUnits.h"
#include "Other/SnapSearch.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <string>

namespace {

TEST(LengthUnits, ToAndFromMicrometers)
{
    // Halves round away from zero: 0.0025 mm is 2.5 micrometres and becomes 3, its negative
    // becomes -3. One point is 25400 / 72 = 352.8 and becomes 353. The unknown units 3 and -1 give
    // 0 instead of throwing.
    const struct {
        LengthUnit unit;
        double value;
        std::int32_t micrometres;
    } to[] = {{0, 0.0025, 3}, {0, -0.0025, -3}, {0, 12.5, 12500}, {1, 1, 25400},
              {2, 1, 353},    {2, 72, 25400},   {3, 5, 0},        {-1, 5, 0}};
    for (const auto& c : to)
        EXPECT_EQ(ToMicrometers(c.unit, c.value), c.micrometres) << c.unit << " " << c.value;

    // The way back needs no rounding, so 25400 micrometres are exactly 72 points. Unit 9 is
    // unknown and gives 0.
    const struct {
        LengthUnit unit;
        std::int32_t micrometres;
        double value;
    } from[] = {{0, 12500, 12.5}, {1, 25400, 1.0}, {2, 25400, 72.0}, {9, 1000, 0.0}};
    for (const auto& c : from)
        EXPECT_DOUBLE_EQ(FromMicrometers(c.unit, c.micrometres), c.value) << c.unit;
}

TEST(LengthUnits, ToAndFromMillimeters)
{
    EXPECT_DOUBLE_EQ(ToMillimeters(UnitInch, 2), 50.8);
    EXPECT_DOUBLE_EQ(ToMillimeters(UnitPoint, 72), 25.4);
    EXPECT_DOUBLE_EQ(FromMillimeters(UnitPoint, 25.4), 72);
    EXPECT_DOUBLE_EQ(FromMillimeters(UnitMillimeter, 3.5), 3.5);
    // The plus sign turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list. Unlike the micrometre functions, these two
    // throw on an unknown unit.
    for (auto* call : {+[] { ToMillimeters(3, 1); }, +[] { FromMillimeters(-1, 1); }}) {
        try {
            call();
            ADD_FAILURE() << "no throw";
        } catch (const Halvorn::Bug& bug) {
            EXPECT_EQ(bug.Message(), "Unknown unit");
        }
    }
}

TEST(LengthUnits, ConvertUnit)
{
    // Results are compared within 1e-12 because the factors, such as 72 / 25.4, have no exact
    // binary form.
    const struct {
        LengthUnit from, to;
        double value, result;
    } cases[] = {{1, 0, 1, 25.4}, {0, 2, 25.4, 72}, {2, 1, 72, 1}, {2, 0, 72, 25.4},
                 {1, 2, 1, 72},   {0, 1, 50.8, 2},  {1, 1, 3, 3}};
    for (const auto& c : cases)
        EXPECT_NEAR(ConvertUnit(c.from, c.to, c.value), c.result, 1e-12) << c.from << "->" << c.to;

    // The source unit is checked before the target: with 5 and 7 both unknown, the message is the
    // one for a bad source.
    const struct {
        LengthUnit from, to;
        const char* message;
    } bad[] = {{0, 5, "Bad unit!"}, {5, 0, "Bad, BAD unit! Sit!"}, {5, 7, "Bad, BAD unit! Sit!"}};
    for (const auto& c : bad) {
        try {
            ConvertUnit(c.from, c.to, 1);
            ADD_FAILURE() << c.from << "->" << c.to;
        } catch (const Halvorn::Bug& bug) {
            EXPECT_EQ(bug.Message(), c.message);
        }
    }
}

TEST(LengthUnits, FormatLength)
{
    // Millimetres and points get two decimals, inches four. -1005 micrometres give "-1.00" because
    // the double nearest to 1.005 lies slightly below it. An unknown unit gives an empty text even
    // when the unit sign is asked for.
    const struct {
        LengthUnit unit;
        std::int32_t micrometres;
        bool withUnit;
        const char* text;
    } cases[] = {{0, 12500, true, "12.50 mm"}, {1, 25400, true, "1.0000 \""}, {2, 25400, true, "72.00 pt"},
                 {1, 25400, false, "1.0000"},  {0, -1005, false, "-1.00"},    {7, 12500, true, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatLength(c.unit, c.micrometres, c.withUnit), c.text) << c.unit << " " << c.micrometres;
}

// The digits are the C library's "%.Nf" of the value in the unit, halves
// and the ends of the 32-bit range included, in the C locale and in one
// with a decimal comma.
TEST(LengthUnits, FormatLengthGivesTheDigitsOfPrintf)
{
    // 125 micrometres are 0.125 mm, a half that binary holds exactly, while 5 micrometres are
    // 0.005 mm, which it does not. INT32_MIN is there because its positive counterpart does not
    // fit in 32 bits.
    const std::int32_t micrometres[] = {0, 5, -5, 15, 125, -1005, 2545, 6350, 3175, INT32_MAX, INT32_MIN, 987654};
    const struct {
        LengthUnit unit;
        int decimals;
        double perMicrometre;
    } units[] = {{0, 2, 1 / 1000.0}, {1, 4, 1 / 25400.0}, {2, 2, 72 / 25400.0}};
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // Copied into a string because the next setlocale call may overwrite the text behind the
        // returned pointer.
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        // A null result means the locale is not installed. The current one is then unchanged, so
        // skipping needs no restoring.
        if (std::setlocale(LC_NUMERIC, locale) == nullptr)
            continue;
        for (const auto& u : units)
            for (const std::int32_t m : micrometres) {
                char expected[64];
                std::snprintf(expected, sizeof expected, "%.*f", u.decimals, FromMicrometers(u.unit, m));
                EXPECT_EQ(FormatLength(u.unit, m, false), expected) << locale << " " << u.unit << " " << m;
            }
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
}

TEST(LengthUnits, FormatValueDecimalsAndSuffixes)
{
    // Suffix 255 leaves the unit out, 0 writes its word, 1 its short sign and 2 another sign. The
    // precision shifts the usual decimals by powers of ten: inches have four at 1, five at 0.1 and
    // one at 1000. Millimetres would come to 2 - 3 = -1 at 1000 and stop at none, giving "25".
    const struct {
        LengthUnit unit;
        unsigned suffix;
        double precision;
        const char* text; // of 25.4 mm
    } cases[] = {
        {0, 255, 0.1, "25.400"}, {1, 255, 0.1, "1.00000"},      {0, 255, 1000, "25"},
        {1, 255, 1000, "1.0"},   {0, 0, 1, "25.40 Millimeter"}, {1, 1, 1, "1.0000 ''"},
        {2, 1, 1, "72.00 pt"},   {1, 2, 1, "1.0000 \""},        {2, 0, 1, "72.00 Punkt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(c.unit, 25.4, c.suffix, c.precision), c.text) << c.unit << " " << c.suffix;
    try {
        FormatValue(0, 1, 3, 1);
        ADD_FAILURE();
    } catch (const Halvorn::Bug& bug) {
        EXPECT_EQ(bug.Message(), "Einheitsinformation nicht sinnvoll");
    }
    // An unknown unit raises a different error type from the unknown suffix above.
    EXPECT_THROW(FormatValue(3, 1, 1, 1), Halvorn::NotAvailableError);
}

TEST(LengthUnits, TableNamesAndWords)
{
    // Asking for the name of unit 3 gives an empty text, whereas asking for its whole record
    // throws, as the end of this test shows.
    EXPECT_EQ(GetUnitName(1, true), "''");
    EXPECT_EQ(GetUnitName(1, false), "Zoll");
    EXPECT_EQ(GetUnitName(0, true), "mm");
    EXPECT_EQ(GetUnitName(3, false), "");
    EXPECT_EQ(GetUnitInfo(UnitInch).words, (std::vector<std::string>{"\"", "inch", "inches", "zoll", "''"}));
    EXPECT_EQ(GetUnitTable().size(), 3u);
    EXPECT_EQ(GetUnitTable().begin()->first, UnitMillimeter);
    try {
        GetUnitInfo(3);
        ADD_FAILURE();
    } catch (const Halvorn::NotAvailableError& error) {
        EXPECT_EQ(error.Message(), "Unbekannte Einheit 3");
    }
}

TEST(SnapSearch, KeepsTheCandidateOfLeastWeightedDistance)
{
    using P = SnapSearch::Point;
    struct Candidate {
        P point;
        std::int32_t kind;
        std::int32_t value;
    };
    // The candidate's point is its offset, so (3000, 4000) lies exactly 5000 away and is still
    // caught, while 4001 is too far. Kind 1 counts a quarter: 4000 becomes 1000 and beats the 2000
    // of kind 0. At equal weight the smaller kind wins, and at equal kind the one considered first
    // stays.
    const struct {
        const char* name;
        std::vector<Candidate> candidates;
        std::int32_t bestValue; // -1: none accepted
    } cases[] = {
        {"ExactlyAtTheCatchDistance", {{{3000, 4000}, 2, 7}}, 7},
        {"BeyondTheCatchDistance", {{{3000, 4001}, 2, 7}}, -1},
        {"KindOneWeighsAQuarter", {{{2000, 0}, 0, 1}, {{4000, 0}, 1, 2}}, 2},
        {"EqualWeightSmallerKindWins", {{{0, 2000}, 3, 1}, {{2000, 0}, 2, 2}}, 2},
        {"EqualWeightAndKindFirstStays", {{{0, 2000}, 2, 1}, {{2000, 0}, 2, 2}}, 1},
        {"NearerWins", {{{0, 3000}, 2, 1}, {{0, -2000}, 4, 2}}, 2},
    };
    for (const auto& c : cases) {
        // A new search for each row, since the best candidate is kept from one Consider call to
        // the next.
        SnapSearch search;
        for (const Candidate& candidate : c.candidates)
            search.Consider(candidate.point, candidate.kind, P(1, 1), P(2, 2), 5000, candidate.value);
        // A negative best distance is the sign that no candidate was accepted; bestValue means
        // nothing then.
        if (c.bestValue < 0) {
            EXPECT_LT(search.bestDistance, 0) << c.name;
        } else {
            EXPECT_EQ(search.bestValue, c.bestValue) << c.name;
            EXPECT_EQ(search.firstReference.x, 1) << c.name;
        }
    }
    // Shows that the stored distance is the weighted one: 4000 / 4 = 1000.
    SnapSearch weighted;
    weighted.Consider(P(4000, 0), 1, P(), P(), 5000, 0);
    EXPECT_DOUBLE_EQ(weighted.bestDistance, 1000);
}

} // namespace
