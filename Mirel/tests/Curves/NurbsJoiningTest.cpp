/*
 * Checks, on small hand-made curves and on random ones, that cutting a span range out of a curve
 * and joining two curves end to end keep the traced points. Knots and control point counts are
 * compared exactly, while shape is compared by sampling both curves at matching parameters. Joins
 * that must be refused go through one helper that pins the error text. An empty half from a split
 * is joined as well, from either side.
 */
#include "Curves/NurbsJoining.h"

#include "NurbsTestCurves.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

// The failure after the call is reached only when the join returns normally, so a missing error
// fails the test too. The message is compared letter by letter, so its spelling here has to match
// the thrown one.
void ExpectIncompatible(const Nurbs& a, const Nurbs& b)
{
    try {
        ConcatenateNurbs(a, b);
        ADD_FAILURE() << "no error";
    } catch (const Bug& e) {
        EXPECT_EQ(e.Message(), "Trying to concatinate incompatible nurbs");
        EXPECT_EQ(e.CustomerMessage(), "");
    }
}

// Samples 21 parameters of [a, b], both ends included, and reads the other curve at t + shift,
// since a join moves the second curve's parameters. The allowed distance grows with the point's
// distance from the origin, as rounding errors do.
void ExpectSameShape(const Nurbs& expected, double a, double b, const Nurbs& actual, double shift)
{
    for (int i = 0; i <= 20; ++i) {
        const double t = a + (b - a) * i / 20;
        const P e = expected.PointAt(t);
        ExpectNear(actual.PointAt(t + shift), e, 1e-12 * (1 + Length(e)));
    }
}

// Indices first and last are both part of the checked range, and last may lie past the end of the
// weights.
struct UnitWeightCase {
    const char* name;
    std::vector<double> weights;
    std::size_t first, last;
    bool unit;
};

class HasUnitWeightsTest : public ::testing::TestWithParam<UnitWeightCase> {};

TEST_P(HasUnitWeightsTest, ChecksTheRange)
{
    std::vector<WeightedPoint> points;
    for (double w : GetParam().weights)
        points.push_back({{0, 0}, w});
    EXPECT_EQ(HasUnitWeights(points, GetParam().first, GetParam().last), GetParam().unit);
}

// The accepted deviation from 1 lies between 0.5e-10 and 2e-10. With last = 99 the weight 2 at
// index 2 is still seen, so the answer is false, while an empty list counts as unit.
INSTANTIATE_TEST_SUITE_P(Cases, HasUnitWeightsTest,
                         ::testing::Values(UnitWeightCase{"all_one", {1, 1, 1}, 0, 2, true},
                                           UnitWeightCase{
                                               "within_the_tolerance", {1, 1 + 0.5e-10, 1 - 0.5e-10}, 0, 2, true},
                                           UnitWeightCase{"beyond_the_tolerance", {1, 1 + 2e-10, 1}, 0, 2, false},
                                           UnitWeightCase{"other_weight_outside_the_range", {2, 1, 1, 3}, 1, 2, true},
                                           UnitWeightCase{"last_clamped_to_the_end", {1, 1, 2}, 0, 99, false},
                                           UnitWeightCase{"no_points", {}, 0, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SubNurbsTest, CutsBetweenTwoKnotsAndClamps)
{
    // Ten knots and six points give degree 10 - 6 - 1 = 3, so the curve's range runs from knot
    // index 3 to knot index 6.
    const Nurbs curve(UnitWeights({{0, 0}, {1, 2}, {3, 2}, {4, 0}, {6, 1}, {7, 3}}), {0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
    // The arguments are knot indices, not parameters: U[4] = 1 and U[5] = 2. The cut keeps the
    // original parameters, hence the shift of 0 below.
    const Nurbs middle = SubNurbs(curve, 4, 5);
    EXPECT_EQ(middle.Degree(), 3u);
    EXPECT_EQ(middle.Knots(), (std::vector<double>{1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(middle.ControlPoints().size(), 4u);
    ExpectSameShape(curve, 1, 2, middle, 0);

    const Nurbs whole = SubNurbs(curve, 3, 6);
    EXPECT_EQ(whole.Knots(), curve.Knots());
    EXPECT_EQ(whole.ControlPoints(), curve.ControlPoints());

    // Refused are a start before index 3, an end after index 6, and a start behind the end.
    for (const auto& [i, j] : {std::pair<std::size_t, std::size_t>{2, 5}, {4, 7}, {5, 4}})
        EXPECT_THROW(SubNurbs(curve, i, j), IndexError) << i << " " << j;
}

TEST(ConcatenateNurbsTest, JoinsTwoQuadratics)
{
    const Nurbs a(UnitWeights({{0, 0}, {1, 1}, {2, 0}}), {0, 0, 0, 1, 1, 1});
    const Nurbs b(UnitWeights({{2, 0}, {3, -1}, {4, 0}}), {0, 0, 0, 1, 1, 1});
    const Nurbs joined = ConcatenateNurbs(a, b);
    // The joint knot stays only p = 2 times and the shared end point is stored once, giving 3 + 3
    // - 1 = 5 points and 5 + 2 + 1 = 8 knots.
    EXPECT_EQ(joined.Knots(), (std::vector<double>{0, 0, 0, 1, 1, 2, 2, 2}));
    EXPECT_EQ(joined.ControlPoints().size(), 5u);
    EXPECT_EQ(joined.Degree(), 2u);
    EXPECT_TRUE(joined.IsValid());
    ExpectSameShape(a, 0, 1, joined, 0);
    ExpectSameShape(b, 0, 1, joined, 1);
}

TEST(ConcatenateNurbsTest, AppendsACurveThatDoesNotStartAtZero)
{
    const Nurbs a(UnitWeights({{0, 0}, {1, 1}, {2, 0}}), {0, 0, 0, 1, 1, 1});
    // b is moved by 1 - 5 = -4 to start where a ends, so its knots 6 and 7 become 2 and 3.
    const Nurbs b(UnitWeights({{2, 0}, {3, -1}, {4, 0}, {5, 1}}), {5, 5, 5, 6, 7, 7, 7});
    const Nurbs joined = ConcatenateNurbs(a, b);
    EXPECT_EQ(joined.Knots(), (std::vector<double>{0, 0, 0, 1, 1, 2, 3, 3, 3}));
    ExpectSameShape(b, 5, 7, joined, -4);
}

TEST(ConcatenateNurbsTest, MatchesTheWeightsAtTheJoint)
{
    // The next quarter of the circle with all its weights tripled: b's
    // weights are scaled to a's at the joint, so the joined curve stays on
    // the circle.
    const Nurbs a = QuarterCircle(10);
    const Nurbs b({{{0, 10}, 3}, {{-10, 10}, 3 * std::sqrt(0.5)}, {{-10, 0}, 3}}, {0, 0, 0, 1, 1, 1});
    const Nurbs joined = ConcatenateNurbs(a, b);
    for (int i = 0; i <= 20; ++i)
        EXPECT_NEAR(Length(joined.PointAt(i / 10.0)), 10, 1e-12) << i;
    EXPECT_NEAR(joined.ControlPoints()[3].weight, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(joined.ControlPoints()[4].weight, 1, 1e-15);
}

TEST(ConcatenateNurbsTest, SplitHalvesJoinIntoTheCurve)
{
    std::mt19937 random(5);
    for (int i = 0; i < 50; ++i) {
        Nurbs curve = RandomNurbs(random);
        curve.Clamp();
        const double x = std::uniform_real_distribution<double>(curve.StartParameter(), curve.EndParameter())(random);
        const std::vector<Nurbs> halves = curve.Split(x);
        // The first half ends at x and the second starts there, so the join needs no parameter
        // shift.
        const Nurbs joined = ConcatenateNurbs(halves[0], halves[1]);
        ExpectSameShape(curve, curve.StartParameter(), curve.EndParameter(), joined, 0);
        if (HasFailure())
            return;
    }
}

TEST(ConcatenateNurbsTest, RefusesIncompatibleCurves)
{
    const Nurbs quadratic(UnitWeights({{0, 0}, {1, 1}, {2, 0}}), {0, 0, 0, 1, 1, 1});
    const Nurbs cubic(UnitWeights({{2, 0}, {3, 1}, {4, 1}, {5, 0}}), {0, 0, 0, 0, 1, 1, 1, 1});
    ExpectIncompatible(quadratic, cubic);
    // A gap of 2e-7 between the end points is refused, while the 5e-8 of the last curve below is
    // accepted.
    const Nurbs apart(UnitWeights({{2, 2e-7}, {3, 1}, {4, 0}}), {0, 0, 0, 1, 1, 1});
    ExpectIncompatible(quadratic, apart);
    // No factor can scale a starting weight of 0 to the 1 at the end of the first curve.
    const Nurbs zeroWeight({{{2, 0}, 0}, {{3, 1}, 1}, {{4, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    ExpectIncompatible(quadratic, zeroWeight);

    const Nurbs close(UnitWeights({{2, 5e-8}, {3, 1}, {4, 0}}), {0, 0, 0, 1, 1, 1});
    EXPECT_NO_THROW(ConcatenateNurbs(quadratic, close));
}

TEST(ConcatenateNurbsTest, EmptySideAddsNothing)
{
    const Nurbs curve = ClampedCubic();
    // Splitting at the end parameter leaves the second half without control points, and splitting
    // at 0 further down does the same to the first half.
    const std::vector<Nurbs> atEnd = curve.Split(2);
    const Nurbs joined = ConcatenateNurbs(atEnd[0], atEnd[1]);
    EXPECT_EQ(joined.Knots(), curve.Knots());
    EXPECT_EQ(joined.ControlPoints(), curve.ControlPoints());
    const std::vector<Nurbs> atStart = curve.Split(0);
    EXPECT_EQ(ConcatenateNurbs(atStart[0], atStart[1]).Knots(), curve.Knots());
}

} // namespace
