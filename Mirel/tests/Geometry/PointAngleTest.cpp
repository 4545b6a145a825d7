/*
 * Checks the counter-clockwise angle from one vector to another, which depends on the order of the
 * two arguments but not on their lengths. A table of named cases feeds one parameterized test.
 */
#include "Geometry/Point.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

struct AngleCase {
    const char* name;
    P u, v;
    double angle;
};

class AngleToTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleToTest, CounterClockwiseFromUToV)
{
    const AngleCase& c = GetParam();
    EXPECT_NEAR(P::AngleTo(c.u, c.v), c.angle, 1e-15);
}

// In the nearly_same case the second vector lies a hair clockwise of the first. Without the
// tolerance the counter-clockwise angle would come out just below 2 * pi instead of 0.
INSTANTIATE_TEST_SUITE_P(Cases, AngleToTest,
                         ::testing::Values(AngleCase{"three_quarters", {1, 0}, {0, -1}, 3 * pi / 2},
                                           AngleCase{"quarter", {1, 0}, {0, 1}, pi / 2},
                                           AngleCase{"same", {1, 0}, {1, 0}, 0},
                                           // Agreeing within 1e-12 counts as the same vector.
                                           AngleCase{"nearly_same", {0, 1}, {1e-13, 1}, 0},
                                           AngleCase{"same_direction_other_length", {2, 2}, {1, 1}, 0},
                                           AngleCase{"back_to_the_x_axis", {0, 1}, {1, 0}, 3 * pi / 2},
                                           AngleCase{"half_turn", {-1, 0}, {1, 0}, pi}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
