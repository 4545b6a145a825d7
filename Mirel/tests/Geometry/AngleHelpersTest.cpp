/*
 * Checks AnglesInRange, which lists the values base + k * step that lie between two bounds, for
 * ordinary ranges, steps that aren't positive and numbers too large for a step to change them.
 */
#include "Geometry/Angles.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;

struct AnglesCase {
    double a, b, base, step;
    std::vector<double> expected;
};

class AnglesInRangeTest : public ::testing::TestWithParam<AnglesCase> {};

TEST_P(AnglesInRangeTest, ListsTheValuesBetweenTheBounds)
{
    const AnglesCase& c = GetParam();
    const std::vector<double> values = AnglesInRange(c.a, c.b, c.base, c.step);
    ASSERT_EQ(values.size(), c.expected.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_DOUBLE_EQ(values[i], c.expected[i]) << i;
}

// In the offset case, 0.25 - 1 = -0.75 and 0.25 lie within -1 to 1, while 1.25 is already outside.
INSTANTIATE_TEST_SUITE_P(Cases, AnglesInRangeTest,
                         ::testing::Values(AnglesCase{3.5, 0.2, 0, pi / 2, {pi / 2, pi}}, // bounds in either order
                                           AnglesCase{0, pi, 0, pi / 2, {0, pi / 2, pi}}, // both bounds included
                                           AnglesCase{-1, 1, 0.25, 1, {-0.75, 0.25}},     // offset base
                                           AnglesCase{0.1, 0.2, 0, 1, {}}, AnglesCase{1, 1, 0, 0.5, {1}},
                                           AnglesCase{0, 1, 0, 0, {}}, // no positive step: nothing
                                           AnglesCase{0, 1, 0, -1, {}}));

TEST(AnglesInRangeTest, ValuesAreComputedFromTheIndex)
{
    const double step = 0.1;
    const std::vector<double> values = AnglesInRange(0, 1000, 0, step);
    ASSERT_EQ(values.size(), 10001u);
    // The comparison is exact on purpose: adding 0.1 repeatedly would gather rounding errors and
    // miss 7777 * step.
    EXPECT_EQ(values[7777], 7777 * step);
}

TEST(AnglesInRangeTest, EndsWhereValuesNoLongerGrow)
{
    // From 2^53 on, the next index gives the same double.
    const double big = 0x1p60;
    // Doubles near 2^60 are 256 apart, so adding 1 changes nothing. The list must stop after one
    // value instead of repeating it.
    const std::vector<double> values = AnglesInRange(big, big + 1e6, 0, 1);
    EXPECT_EQ(values.size(), 1u);
}

} // namespace
