#include "Curves/ArcStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;
using P = Point<double, 0u>;

LinearizeOptions With(LinearizeOptions o, double LinearizeOptions::*field, double value)
{
    o.*field = value;
    return o;
}

struct StepCase {
    const char* name;
    LinearizeMethod method;
    LinearizeOptions options;
    double radius, sweep;
    std::int32_t count;
    double step;
};

class ArcStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ArcStepTest, CutsTheArc)
{
    const StepCase& c = GetParam();
    const ArcStep s(c.method, c.options, c.radius, c.sweep);
    EXPECT_EQ(s.count, c.count);
    EXPECT_NEAR(s.step, c.step, 1e-12);
}

const LinearizeOptions standard = StandardLinearizeOptions;
const double standardTheta = std::acos(0.995); // tolerance rule, r = 10
const double turnTheta = std::acos(1 - 0.008); // turn-angle rule, standard maxTurn
const LinearizeOptions noTurn = With(With(standard, &LinearizeOptions::maxTurn, 0), &LinearizeOptions::maxTurnShort, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcStepTest,
    ::testing::Values(
        StepCase{"tolerance_rule", 0, standard, 10, pi, 32, pi / 32},
        StepCase{"tolerance_rule_backwards", 0, standard, 10, -pi, 32, -pi / 32},
        StepCase{"method_two_is_the_tolerance_rule", 2, standard, 10, pi, 32, pi / 32},
        StepCase{"other_methods_too", 5, standard, 10, pi, 32, pi / 32},
        StepCase{"one_section_keeps_the_rule_angle", 0, standard, 10, 0.05, 1, standardTheta},
        StepCase{"radius_at_tolerance", 0, standard, 0.05, 1, 3, 1.0 / 3},
        StepCase{"radius_below_tolerance_backwards", 0, standard, 0.01, -2, 3, -2.0 / 3},
        StepCase{"tiny_radius", 0, standard, 1e-11, 1, 0, 1},
        StepCase{"no_sweep", 0, standard, 10, 0, 0, standardTheta},
        StepCase{"no_sweep_small_radius", 0, standard, 0.01, 0, 0, 0},
        // The turn-angle rule: the normal angle wins over the short-chord angle,
        // which is tiny for large radii.
        StepCase{"turn_rule", 1, standard, 10, pi, 25, pi / 25},
        StepCase{"turn_rule_backwards", 1, standard, 10, -pi, 25, -pi / 25},
        StepCase{"turn_rule_small_circle", 1, standard, 0.04, pi, 25, pi / 25},
        // Short chords may turn by up to arccos(1 - maxTurnShort).
        StepCase{"turn_rule_short_chords", 1, With(standard, &LinearizeOptions::shortChord, 5), 10, pi, 10, pi / 10},
        StepCase{"turn_rule_large_max_turn", 1, With(standard, &LinearizeOptions::maxTurn, 1.5), 10, pi, 4, pi / 4},
        StepCase{"turn_rule_no_angle", 1,
                 With(With(standard, &LinearizeOptions::maxTurn, 0), &LinearizeOptions::maxTurnShort, 2), 10, pi, 4,
                 pi / 4},
        StepCase{"turn_rule_one_section", 1, standard, 10, 0.1, 1, turnTheta},
        // A tolerance of 0 or below cannot be met: three equal sections, as for a
        // radius not above the tolerance.
        StepCase{"zero_tolerance", 0, With(standard, &LinearizeOptions::tolerance, 0), 10, pi, 3, pi / 3},
        StepCase{"negative_tolerance", 2, With(standard, &LinearizeOptions::tolerance, -1), 10, -pi, 3, -pi / 3},
        StepCase{"nan_tolerance", 0, With(standard, &LinearizeOptions::tolerance, NAN), 10, pi, 3, pi / 3},
        StepCase{"zero_tolerance_no_sweep", 0, With(standard, &LinearizeOptions::tolerance, 0), 10, 0, 0, 0},
        // No turn allowed at all: a section per radian begun, so the count
        // is the ceiling of the sweep itself, at whole numbers, just either
        // side of them and just below the 32-bit maximum.
        StepCase{"no_turn_whole_sweep", 1, noTurn, 10, 3, 3, 1},
        StepCase{"no_turn_just_above_whole", 1, noTurn, 10, 3.0000001, 4, 3.0000001 / 4},
        StepCase{"no_turn_just_below_whole_backwards", 1, noTurn, 10, -2.9999999, 3, -2.9999999 / 3},
        StepCase{"no_turn_below_the_maximum", 1, noTurn, 10, 2147483645.5, 2147483646, 2147483645.5 / 2147483646.0},
        StepCase{"no_turn_at_the_maximum", 1, noTurn, 10, 2147483646.5, 2147483647, 2147483646.5 / 2147483647.0},
        // tol / r below the double resolution of 1: the step angle stays
        // positive, so a flat section of a huge circle is one section.
        StepCase{"huge_radius_flat_section", 0, standard, 1e17, 1e-12, 1, 2 * std::asin(std::sqrt(0.05 / 2e17))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcStepTest, ToleranceRuleKeepsTheArcHeightOfAStepNearAQuarterTolerance)
{
    for (double r : {0.2, 1.0, 10.0, 1e3, 1e6}) {
        const ArcStep s(0, FineLinearizeOptions, r, 2 * pi);
        ASSERT_GE(s.count, 2) << r;
        const double height = r * (1 - std::cos(s.step / 2));
        EXPECT_LE(height, FineLinearizeOptions.tolerance / 4 * (1 + 1e-9)) << r;
        EXPECT_GT(height, FineLinearizeOptions.tolerance / 16) << r;
    }
}

// Sweeps of whole numbers of tolerance steps, a hair and a little to either
// side, for radii where the count is told without the arc sine and one
// where it is not: the count is the ceiling of the sweep over the step
// angle 2 asin(sqrt(tol / 2r)) from the arc sine, the step the sweep over
// it.
TEST(ArcStepTest, ToleranceCountIsTheCeilingOfTheQuotientNearWholeNumbers)
{
    const LinearizeOptions options = FineLinearizeOptions;
    for (double r : {0.0185, 0.0825, 0.75, 3.7, 2.5e4}) {
        const double theta = 2 * std::asin(std::sqrt(options.tolerance / (2 * r)));
        for (int whole : {1, 2, 7, 40, 313}) {
            for (double by : {0.0, 1e-15, -1e-15, 1e-10, -1e-10, 1e-6, -1e-6, 0.3, -0.3}) {
                for (double sense : {1.0, -1.0}) {
                    const double sweep = sense * whole * theta * (1 + by);
                    if (std::fabs(sweep) >= 2 * pi)
                        continue;
                    const double quotient = sweep / (sense * theta);
                    const auto expected = static_cast<std::int32_t>(std::ceil(quotient));
                    const ArcStep s(0, options, r, sweep);
                    SCOPED_TRACE(::testing::Message()
                                 << "r " << r << " whole " << whole << " by " << by << " sense " << sense);
                    EXPECT_EQ(s.count, expected);
                    if (expected >= 2)
                        EXPECT_EQ(s.step, sweep / expected);
                }
            }
        }
    }
}

TEST(ArcStepTest, CountBeyondThirtyTwoBitsIsHeld)
{
    const ArcStep s(0, StandardLinearizeOptions, 1e30, pi);
    EXPECT_EQ(s.count, std::numeric_limits<std::int32_t>::max());
    EXPECT_DOUBLE_EQ(s.step, pi / s.count);
}

TEST(ArcPointsTest, AppendsTheInteriorPoints)
{
    std::vector<P> points{P(7, 7)};
    ArcPoints(P(1, 1), 2, 0, pi / 2, With(FineLinearizeOptions, &LinearizeOptions::tolerance, 0.5), 2, points);
    // r = 2, tolerance 0.5: theta = arccos(0.75) = 0.7227, count ceil(2.17) = 3.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], P(7, 7));
    EXPECT_NEAR(points[1].x, 1 + 2 * std::cos(pi / 6), 1e-15);
    EXPECT_NEAR(points[2].y, 1 + 2 * std::sin(pi / 3), 1e-15);

    std::vector<P> none;
    ArcPoints(P(0, 0), 5e-11, 0, pi, StandardLinearizeOptions, 0, none);
    ArcPoints(P(0, 0), 10, 0, 0.01, StandardLinearizeOptions, 0, none);
    EXPECT_TRUE(none.empty());
}

TEST(ArcPointsTest, MethodOneUsesTheTurnRule)
{
    std::vector<P> tolerance, turn;
    ArcPoints(P(0, 0), 10, 0, pi, StandardLinearizeOptions, 0, tolerance);
    ArcPoints(P(0, 0), 10, 0, pi, StandardLinearizeOptions, 1, turn);
    EXPECT_EQ(tolerance.size(), 31u);
    EXPECT_EQ(turn.size(), 24u);
}

TEST(ArcSamplesTest, MapsTheAnglesOntoTheParameters)
{
    std::vector<CurveSample> samples;
    ArcSamples(P(0, 0), 10, pi / 2, -pi, StandardLinearizeOptions, 2, 10, 20, samples);
    ASSERT_EQ(samples.size(), 31u);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double angle = pi / 2 - (i + 1) * pi / 32;
        EXPECT_NEAR(samples[i].parameter, 10 + (i + 1) * 10.0 / 32, 1e-12);
        EXPECT_NEAR(samples[i].point.x, 10 * std::cos(angle), 1e-12);
        EXPECT_NEAR(samples[i].point.y, 10 * std::sin(angle), 1e-12);
    }
}

} // namespace
