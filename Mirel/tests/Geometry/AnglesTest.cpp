/*
 * Checks NormalizeAngle against a table of inputs and expected results, then separately for huge
 * and non-finite input. The expected values keep the sign of the input, so -7 becomes -7 + 2 pi,
 * still negative, and both ends of the range from -2 pi to 2 pi stay as they are.
 */
#include "Geometry/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;

struct NormalizeCase {
    double angle, expected;
};

class NormalizeAngleTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeAngleTest, BringsTheAngleIntoTwoTurns)
{
    EXPECT_NEAR(NormalizeAngle(GetParam().angle), GetParam().expected, 1e-9);
}

// One turn is not enough for 5 pi: the first leaves 3 pi, still out of range, and the second gives
// pi.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizeAngleTest,
                         ::testing::Values(NormalizeCase{1, 1}, NormalizeCase{2 * pi, 2 * pi}, // the bounds stay
                                           NormalizeCase{-2 * pi, -2 * pi}, NormalizeCase{7, 7 - 2 * pi},
                                           NormalizeCase{-7, -7 + 2 * pi}, NormalizeCase{5 * pi, pi},
                                           NormalizeCase{-5 * pi, -pi},
                                           NormalizeCase{1000 * pi + 1, 1})); // reduced with fmod, then the loop

TEST(NormalizeAngleTest, HugeAndNonFiniteAnglesEnd)
{
    // Repeated subtraction of 2 pi no longer changes numbers this large.
    const double big = NormalizeAngle(1e300);
    // Only the range is checked here, because neighbouring doubles near 1e300 lie far more than a
    // turn apart.
    EXPECT_GE(big, -2 * pi);
    EXPECT_LE(big, 2 * pi);
    // NaN compares unequal even to itself, so isnan is used instead of an equality check.
    EXPECT_TRUE(std::isnan(NormalizeAngle(INFINITY)));
    EXPECT_TRUE(std::isnan(NormalizeAngle(NAN)));
}

} // namespace
