/*
 * Checks how parameter intervals are intersected, fitted into a range, snapped to a bound and
 * printed. An interval may run backwards, so forward and reversed inputs both appear, and the
 * direction of the result matters. Trim and FitSubParameters write to the interval passed by
 * reference, so the tests hand them a local variable and inspect it after the call. Disjoint or
 * far-off input has to end in an Error.
 */
#include "Geometry/Interval.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace Halvorn;

namespace {

struct TrimCase {
    Interval a, b, expected;
};

class ParameterSetTrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(ParameterSetTrimTest, IntersectsInTheDirectionOfTheFirst)
{
    const TrimCase& c = GetParam();
    // Trim modifies its second argument while the case is const, hence the copy. The order check
    // below is a negated greater-than because comparisons with NaN are false, so it also holds if
    // an end is still NaN.
    Interval b = c.b;
    const Interval r = ParameterSet::Trim(c.a, b);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    // The second set comes back sorted.
    EXPECT_FALSE(b.x > b.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterSetTrimTest,
                         ::testing::Values(TrimCase{{0, 10}, {5, 15}, {5, 10}}, TrimCase{{10, 0}, {15, 5}, {10, 5}},
                                           TrimCase{{0, 1}, {1, 2}, {1, 1}}, // touching: one value
                                           TrimCase{{0, 10}, {3, 4}, {3, 4}},
                                           TrimCase{{0, 10}, {NAN, 5}, {0, 5}})); // a NaN end is ignored

TEST(IntervalTest, TrimSortsTheSecondSetInPlace)
{
    Interval b(15, 5);
    ParameterSet::Trim({10, 0}, b);
    EXPECT_EQ(b, Interval(5, 15));
}

TEST(IntervalTest, TrimOfDisjointSetsThrows)
{
    Interval b(2, 3);
    try {
        ParameterSet::Trim({0, 1}, b);
        FAIL() << "no exception";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "ParameterSet::Trim parameters do not intersect");
        EXPECT_EQ(e.CustomerMessage(), "");
    }
}

struct FitCase {
    Interval range, sub;
    double tolerance;
    Interval expected;
};

class FitSubParametersTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitSubParametersTest, FitsIntoTheRange)
{
    const FitCase& c = GetParam();
    Interval sub = c.sub;
    Interval& result = c.range.FitSubParameters(sub, c.tolerance);
    EXPECT_EQ(&result, &sub);
    EXPECT_EQ(sub, c.expected);
}

// In the third case 1.5 lies 0.5 beyond the bound 1, which is less than the tolerance 0.6, so it
// becomes 1 and the result stays backward.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitSubParametersTest,
    ::testing::Values(FitCase{{0, 1}, {0, 1}, 1e-10, {0, 1}}, FitCase{{0, 1}, {-1e-11, 1}, 1e-10, {0, 1}},
                      FitCase{{0, 1}, {1.5, 0}, 0.6, {1, 0}},
                      FitCase{{1, 0}, {0.2, 0.8}, 0.0, {0.2, 0.8}},  // a backward range holds its inner values
                      FitCase{{1, 0}, {1.05, -0.05}, 0.1, {1, 0}})); // first bound tried first

TEST(IntervalTest, FitSubParametersFarOutsideThrows)
{
    Interval sub(-1, 1);
    EXPECT_THROW(Interval(0, 1).FitSubParameters(sub, 0.5), Error);
    // The tolerance is strict.
    Interval edge(-0.5, 1);
    // The end -0.5 lies exactly 0.5 outside the bound 0, so a distance equal to the tolerance
    // already throws.
    try {
        Interval(0, 1).FitSubParameters(edge, 0.5);
        FAIL() << "no exception";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "subParameters not contained in parameters");
    }
}

TEST(IntervalTest, SnapToBound)
{
    const Interval range(0, 1);
    double v = 0.95;
    EXPECT_TRUE(range.SnapToBound(v, 0.1));
    EXPECT_EQ(v, 1.0);
    v = 0.05;
    EXPECT_TRUE(range.SnapToBound(v, 0.1));
    EXPECT_EQ(v, 0.0);
    v = 0.5;
    EXPECT_FALSE(range.SnapToBound(v, 0.1));
    EXPECT_EQ(v, 0.5);
    // A refused value has to be strictly nearer than 0.1 to snap; here its distance from 0 equals
    // the tolerance.
    v = 0.1; // strict
    EXPECT_FALSE(range.SnapToBound(v, 0.1));
}

TEST(IntervalTest, TextForm)
{
    std::ostringstream out;
    out << Interval(0.5, -2);
    EXPECT_EQ(out.str(), "ParameterSet({ 0.5, -2 })");
}

} // namespace
