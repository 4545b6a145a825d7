/*
 * Checks that inserting a knot, clamping, splitting and reversing change a curve's knots and
 * control points as expected without moving its points. Hand-made curves pin exact knot vectors
 * and limits, and seeded random curves then test the same operations by sampling. InsertKnot and
 * Clamp edit the curve in place, so those tests keep or rebuild an untouched curve to compare
 * with, while Split and Reversed return new curves.
 */
#include "Curves/Nurbs.h"

#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

// The two curves trace the same points over [a, b].
void ExpectSameShape(const Nurbs& expected, const Nurbs& actual, double a, double b, double eps = 1e-12)
{
    // The 21 samples include both ends of the interval. The tolerance is relative for points far
    // from the origin and close to eps near it.
    for (int i = 0; i <= 20; ++i) {
        const double t = a + (b - a) * i / 20;
        const P e = expected.PointAt(t);
        ExpectNear(actual.PointAt(t), e, eps * (1 + Length(e)));
    }
}

std::vector<double> Weights(const Nurbs& curve)
{
    std::vector<double> weights;
    for (const WeightedPoint& p : curve.ControlPoints())
        weights.push_back(p.weight);
    return weights;
}

TEST(NurbsInsertKnotTest, InsertsInsideTheRangeWithoutChangingTheShape)
{
    Nurbs curve = ClampedCubic();
    curve.InsertKnot(0.5);
    // One knot brings one control point, so the degree 10 - 6 - 1 = 3 is kept.
    EXPECT_EQ(curve.Knots(), (std::vector<double>{0, 0, 0, 0, 0.5, 1, 2, 2, 2, 2}));
    EXPECT_EQ(curve.ControlPoints().size(), 6u);
    EXPECT_EQ(curve.Degree(), 3u);
    ExpectSameShape(ClampedCubic(), curve, 0, 2);
}

TEST(NurbsInsertKnotTest, BlendsTheWeights)
{
    Nurbs curve({{{0, 0}, 1}, {{5, 5}, 2}, {{10, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    const Nurbs before = curve;
    curve.InsertKnot(0.5);
    // At 0.5 each new point is the even mix of two neighbours, with weight (1 + 2) / 2 = 1.5.
    // Coordinates have to be mixed multiplied by their weights: the first new point is (0 + 2 * 5)
    // / 2 / 1.5 = 3.33 in x and y, not 2.5, or the shape would change.
    EXPECT_EQ(Weights(curve), (std::vector<double>{1, 1.5, 1.5, 1}));
    ExpectSameShape(before, curve, 0, 1);
}

struct InsertCase {
    const char* name;
    double x;
    std::vector<double> knots; // afterwards
};

class NurbsInsertKnotCases : public ::testing::TestWithParam<InsertCase> {};

TEST_P(NurbsInsertKnotCases, InsertsOrLeavesTheCurve)
{
    Nurbs curve = ClampedCubic();
    curve.InsertKnot(GetParam().x);
    EXPECT_EQ(curve.Knots(), GetParam().knots);
    // Knots = points + degree + 1 has to hold for the cubic whether or not the knot was inserted.
    EXPECT_EQ(curve.ControlPoints().size() + 4, curve.Knots().size());
    ExpectSameShape(ClampedCubic(), curve, 0, 2);
}

// The knots of ClampedCubic itself, expected wherever the insertion must have no effect.
const std::vector<double> unchanged = {0, 0, 0, 0, 1, 2, 2, 2, 2};

// Both end knots may be repeated beyond p + 1 times. Slightly below the first knot, -1e-11 is
// accepted and stored as given, not snapped to 0, but -1e-9 is ignored, as are values above the
// last knot and NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsInsertKnotCases,
    ::testing::Values(InsertCase{"at_an_existing_knot", 1, {0, 0, 0, 0, 1, 1, 2, 2, 2, 2}},
                      InsertCase{"at_the_end", 2, {0, 0, 0, 0, 1, 2, 2, 2, 2, 2}},
                      InsertCase{"at_the_first_knot", 0, {0, 0, 0, 0, 0, 1, 2, 2, 2, 2}},
                      InsertCase{"just_below_the_first_knot", -1e-11, {-1e-11, 0, 0, 0, 0, 1, 2, 2, 2, 2}},
                      InsertCase{"farther_below_the_first_knot", -1e-9, unchanged},
                      InsertCase{"above_the_last_knot", 2.5, unchanged},
                      InsertCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NurbsInsertKnotTest, CurveWithoutControlPointsStaysAsItIs)
{
    // The parameter equals the existing knots, so it is not refused for lying outside them; there
    // are just no points to blend.
    Nurbs curve({}, {2, 2, 2, 2});
    curve.InsertKnot(2);
    EXPECT_EQ(curve.Knots().size(), 4u);
    EXPECT_TRUE(curve.ControlPoints().empty());
}

TEST(NurbsClampTest, ClampsAUniformCubicToItsRange)
{
    const Nurbs uniform(ClampedCubic().ControlPoints(), {0, 1, 2, 3, 4, 5, 6, 7, 8});
    Nurbs curve = uniform;
    curve.Clamp();
    // With p = 3 and nine knots the range is U[3] = 3 to U[5] = 5. Knots outside it give way to
    // repeats of 3 and 5, four of each, so the total stays nine and the five points remain five.
    EXPECT_EQ(curve.Knots(), (std::vector<double>{3, 3, 3, 3, 4, 5, 5, 5, 5}));
    EXPECT_EQ(curve.ControlPoints().size(), 5u);
    EXPECT_TRUE(curve.IsClamped());
    EXPECT_TRUE(curve.IsValid());
    ExpectSameShape(uniform, curve, 3, 5);
    // Only after clamping does the curve start and end at its outer control points; the uniform
    // curve's own first and last control points need not lie on it.
    ExpectNear(curve.ControlPoints().front().point, uniform.StartPoint(), 1e-12);
    ExpectNear(curve.ControlPoints().back().point, uniform.EndPoint(), 1e-12);
}

TEST(NurbsClampTest, ClampedCurveStaysAsItIs)
{
    Nurbs curve = ClampedCubic();
    curve.Clamp();
    // Exact comparison is meant here: a clamped curve must not pick up even rounding differences.
    EXPECT_EQ(curve.Knots(), ClampedCubic().Knots());
    EXPECT_EQ(curve.ControlPoints(), ClampedCubic().ControlPoints());
}

TEST(NurbsSplitTest, SplitsTheClampedCubicAtAnInteriorKnot)
{
    const Nurbs curve = ClampedCubic();
    const std::vector<Nurbs> halves = curve.Split(1);
    ASSERT_EQ(halves.size(), 2u);
    const Nurbs& left = halves[0];
    const Nurbs& right = halves[1];
    // The knot at 1 occurs once in the curve but p + 1 = 4 times in each half, so both halves are
    // clamped at the cut.
    EXPECT_EQ(left.Knots(), (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(right.Knots(), (std::vector<double>{1, 1, 1, 1, 2, 2, 2, 2}));
    ASSERT_EQ(left.ControlPoints().size(), 4u);
    ASSERT_EQ(right.ControlPoints().size(), 4u);
    EXPECT_EQ(left.Degree(), 3u);
    EXPECT_EQ(right.Degree(), 3u);
    // Both halves must hold the identical joint point, weight included, so no gap can open between
    // them. Against the evaluated curve point a small rounding difference is allowed.
    EXPECT_EQ(left.ControlPoints().back(), right.ControlPoints().front());
    ExpectNear(left.ControlPoints().back().point, curve.PointAt(1), 1e-14);
    ExpectSameShape(curve, left, 0, 1);
    ExpectSameShape(curve, right, 1, 2);
    // The curve itself is unchanged.
    EXPECT_EQ(curve.Knots(), ClampedCubic().Knots());
}

struct SplitEndCase {
    const char* name;
    double x;
    bool leftEmpty;
    // These are the nearer end of the range repeated p + 1 times, not the requested x: splitting
    // at -3 gives four zeros.
    std::vector<double> emptyKnots;
};

class NurbsSplitEnds : public ::testing::TestWithParam<SplitEndCase> {};

// At an end of the range (or beyond the knots) one side is the curve and
// the other has p + 1 knots and no control points.
TEST_P(NurbsSplitEnds, OneSideIsEmpty)
{
    const Nurbs curve = ClampedCubic();
    const std::vector<Nurbs> halves = curve.Split(GetParam().x);
    const Nurbs& empty = halves[GetParam().leftEmpty ? 0 : 1];
    const Nurbs& whole = halves[GetParam().leftEmpty ? 1 : 0];
    EXPECT_TRUE(empty.ControlPoints().empty());
    EXPECT_EQ(empty.Knots(), GetParam().emptyKnots);
    EXPECT_EQ(whole.Knots(), curve.Knots());
    EXPECT_EQ(whole.ControlPoints(), curve.ControlPoints());
}

INSTANTIATE_TEST_SUITE_P(Cases, NurbsSplitEnds,
                         ::testing::Values(SplitEndCase{"at_the_start", 0, true, {0, 0, 0, 0}},
                                           SplitEndCase{"at_the_end", 2, false, {2, 2, 2, 2}},
                                           SplitEndCase{"below_the_knots", -3, true, {0, 0, 0, 0}},
                                           SplitEndCase{"above_the_knots", 3, false, {2, 2, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NurbsReversedTest, RunsTheOtherWay)
{
    const Nurbs curve = ClampedCubic();
    const Nurbs reversed = curve.Reversed();
    EXPECT_EQ(reversed.Knots(), curve.Knots()); // symmetric knot vector
    EXPECT_EQ(reversed.ControlPoints().front().point, P(6, 1));
    // Reversal maps a parameter u to first knot + last knot - u, here 0 + 2 - u.
    for (double u : {0.0, 0.3, 1.0, 1.7, 2.0})
        ExpectNear(reversed.PointAt(2 - u), curve.PointAt(u), 1e-14);
    const Nurbs twice = reversed.Reversed();
    EXPECT_EQ(twice.Knots(), curve.Knots());
    EXPECT_EQ(twice.ControlPoints(), curve.ControlPoints());

    const Nurbs uneven({{{0, 0}, 1}, {{1, 1}, 3}, {{2, 0}, 0.5}}, {0, 0, 0, 0.5, 0.5, 2});
    const Nurbs back = uneven.Reversed();
    // Each knot u becomes 2 - u and the order is turned round: 2 gives 0, the two 0.5 give 1.5
    // twice, and the three zeros give 2 three times.
    EXPECT_EQ(back.Knots(), (std::vector<double>{0, 1.5, 1.5, 2, 2, 2}));
    EXPECT_EQ(Weights(back), (std::vector<double>{0.5, 3, 1}));
    EXPECT_EQ(back.Degree(), 2u);

    // A point without any knots forms no curve, so the reversal drops the point as well and
    // reports degree 0.
    const Nurbs nothing = Nurbs(UnitWeights({{1, 1}}), {}).Reversed();
    EXPECT_TRUE(nothing.Knots().empty());
    EXPECT_TRUE(nothing.ControlPoints().empty());
    EXPECT_EQ(nothing.Degree(), 0u);
}

// Property checks over random curves: the edits keep the shape.
class NurbsKnotProperty : public ::testing::TestWithParam<unsigned> {};

double RandomInside(std::mt19937& random, const Nurbs& curve)
{
    // Half of the parameters are knots of the curve's range.
    const std::vector<double>& U = curve.Knots();
    const std::size_t p = curve.Degree();
    // Indices p to size - p - 1 cover the range's two ends as well as its inner knots, so the
    // tests also meet repeated knots and splits at an end, which a uniform draw would hardly ever
    // hit.
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0)
        return U[std::uniform_int_distribution<std::size_t>(p, U.size() - p - 1)(random)];
    return std::uniform_real_distribution<double>(curve.StartParameter(), curve.EndParameter())(random);
}

TEST_P(NurbsKnotProperty, InsertKnotLeavesEveryPointUnchanged)
{
    std::mt19937 random(GetParam());
    for (int i = 0; i < 100; ++i) {
        const Nurbs curve = RandomNurbs(random);
        Nurbs refined = curve;
        // Parameters are drawn from the refined curve, so a knot just inserted can be drawn again
        // and its multiplicity raised further.
        for (int k = 0; k < 3; ++k)
            refined.InsertKnot(RandomInside(random, refined));
        // Every draw lies within the range, so none of the three insertions may be ignored.
        ASSERT_EQ(refined.Knots().size(), curve.Knots().size() + 3);
        ExpectSameShape(curve, refined, curve.StartParameter(), curve.EndParameter(), 1e-11);
        if (HasFailure())
            return;
    }
}

TEST_P(NurbsKnotProperty, SplitHalvesMeetAtTheSplitPoint)
{
    std::mt19937 random(GetParam());
    for (int i = 0; i < 100; ++i) {
        const Nurbs curve = RandomNurbs(random);
        const double x = RandomInside(random, curve);
        const std::vector<Nurbs> halves = curve.Split(x);
        const P at = curve.PointAt(x);
        const double eps = 1e-11 * (1 + Length(at));
        // At the start parameter the left half has no control points and therefore no end point to
        // compare; the right half is skipped likewise at the end parameter.
        if (x > curve.StartParameter()) {
            ExpectNear(halves[0].EndPoint(), at, eps);
            ExpectSameShape(curve, halves[0], curve.StartParameter(), x, 1e-11);
        }
        if (x < curve.EndParameter()) {
            ExpectNear(halves[1].StartPoint(), at, eps);
            ExpectSameShape(curve, halves[1], x, curve.EndParameter(), 1e-11);
        }
        // Stops at the first curve that fails, so one fault does not flood the output with
        // failures of the curves after it.
        if (HasFailure())
            return;
    }
}

TEST_P(NurbsKnotProperty, ClampAndReversalKeepTheShape)
{
    std::mt19937 random(GetParam());
    for (int i = 0; i < 100; ++i) {
        const Nurbs curve = RandomNurbs(random);
        const double a = curve.StartParameter(), b = curve.EndParameter();
        Nurbs clamped = curve;
        clamped.Clamp();
        EXPECT_TRUE(clamped.IsClamped());
        EXPECT_TRUE(clamped.IsValid());
        // The range ends must survive exactly, because clamping repeats these knot values and does
        // not compute new ones.
        EXPECT_EQ(clamped.StartParameter(), a);
        EXPECT_EQ(clamped.EndParameter(), b);
        ExpectSameShape(curve, clamped, a, b, 1e-11);

        const Nurbs reversed = curve.Reversed();
        // The mirror uses the outermost knots, not the ends of the range, which differ on an
        // unclamped curve. With knots 0 to 8 and the range 3 to 5, the sum is 8 and u = 3 is found
        // at 5.
        const double sum = curve.Knots().front() + curve.Knots().back();
        for (int j = 0; j <= 10; ++j) {
            const double u = a + (b - a) * j / 10;
            const P e = curve.PointAt(u);
            ExpectNear(reversed.PointAt(sum - u), e, 1e-11 * (1 + Length(e)));
        }
        if (HasFailure())
            return;
    }
}

// Each seed starts its own generator in each test, so a failing curve comes up again at the same
// index when that test is run alone.
INSTANTIATE_TEST_SUITE_P(Seeds, NurbsKnotProperty, ::testing::Values(1u, 2u));

} // namespace
