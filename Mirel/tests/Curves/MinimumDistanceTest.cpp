/*
 * Checks the search for closest parameters between two curves, or a point and a curve, on shapes
 * whose answers can be worked out by hand. The upper tests go through the curve functions, where a
 * start may be refused before a curve is evaluated. The later ones drive the bounded minimiser
 * beneath with plain callback functions, to pin down the box limits, the shifted coordinates and
 * how errors and missing convergence are reported. The last ones cover the solver vector and the
 * two distance functions. Variables count from 1 throughout, and a separate shift vector is
 * subtracted from solver variables to get curve parameters.
 */
#include "Curves/MinimumDistance.h"

#include "Curves/Arc.h"
#include "Curves/BoundedBFGS.h"
#include "Curves/MinimumDistanceFunctions.h"
#include "Curves/SimpleLine.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// A function of any number of variables given by value and gradient callbacks.
class TestFunction : public math_MultipleVarFunctionWithGradient {
public:
    using ValueFn = std::function<double(const math_Vector&)>;
    using GradientFn = std::function<void(const math_Vector&, math_Vector&)>;
    TestFunction(int n, ValueFn value, GradientFn gradient) : n_(n), value_(value), gradient_(gradient) {}
    Standard_Integer NbVariables() const override { return n_; }
    Standard_Boolean Value(const math_Vector& x, Standard_Real& f) override
    {
        ++evaluations;
        f = value_(x);
        return Standard_True;
    }
    Standard_Boolean Gradient(const math_Vector& x, math_Vector& g) override
    {
        gradient_(x, g);
        return Standard_True;
    }
    // Goes through the two methods above, so a combined call counts as one evaluation. An
    // exception thrown by a callback is not caught here and reaches the caller.
    Standard_Boolean Values(const math_Vector& x, Standard_Real& f, math_Vector& g) override
    {
        return Value(x, f) && Gradient(x, g);
    }
    int evaluations = 0;

private:
    int n_;
    ValueFn value_;
    GradientFn gradient_;
};

// (x - 3)^2 + (y + 1)^2, whose free minimum (3, -1) lies outside the box used.
TestFunction Bowl()
{
    // The terms are independent, so in the box [0, 2] x [0, 2] each coordinate stops at its own
    // limit: the minimum is (2, 0) with value 1 + 1 = 2. The gradient there is (-2, 2), not zero,
    // so a solver has to take the bounds into account to finish.
    return TestFunction(
        2, [](const math_Vector& x) { return (x(1) - 3) * (x(1) - 3) + (x(2) + 1) * (x(2) + 1); },
        [](const math_Vector& x, math_Vector& g) {
            g(1) = 2 * (x(1) - 3);
            g(2) = 2 * (x(2) + 1);
        });
}

TEST(MinimumDistanceTest, CrossingLinesGiveTheCrossingSecondParameterFirst)
{
    // The first line is (4t, 0) and the second (1, 4t - 3). They cross at (1, 0), which is t =
    // 0.25 on the first and t = 0.75 on the second.
    const SimpleLine first(P(0, 0), P(4, 0));
    const SimpleLine second(P(1, -3), P(1, 1));
    const Interval ranges[] = {Interval(0, 1), Interval(1, 0)};
    for (const Interval& range : ranges) {
        // The returned pair is in the opposite order to the curve arguments. The two values differ
        // so that a swap would be noticed, and the reversed range has to give the same answer.
        const auto [onSecond, onFirst] = MinimaCurveCurve(first, range, 0.5, second, {0, 1}, 0.5, 1e-12);
        EXPECT_NEAR(onSecond, 0.75, 1e-6);
        EXPECT_NEAR(onFirst, 0.25, 1e-6);
    }
}

TEST(MinimumDistanceTest, StartOutsideBothRangesOnTheSameSideFailsAtOnce)
{
    const SimpleLine first(P(0, 0), P(4, 0));
    const SimpleLine second(P(1, -3), P(1, 1));
    // The same start serves both curves, so -0.5 lies below both ranges and 1.5 above both.
    for (double start : {-0.5, 1.5}) {
        try {
            MinimaCurveCurve(first, {0, 1}, start, second, {0, 1}, start, 1e-12);
            ADD_FAILURE() << "no error for start " << start;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), "bfgs failed in building cc minima!");
            EXPECT_TRUE(e.CustomerMessage().empty());
        }
    }
}

// A straight segment that counts its evaluations.
class CountingLine : public SimpleLine {
public:
    using SimpleLine::SimpleLine;
    // Counting happens in the virtual call, so evaluations made through a base class reference are
    // counted too.
    Point<double, 0u> PointAt(double t) const override
    {
        ++evaluations;
        return SimpleLine::PointAt(t);
    }
    // Mutable because PointAt is const.
    mutable int evaluations = 0;
};

TEST(MinimumDistanceTest, StartOutsideOneRangeOnlyIsPassedToTheMinimiser)
{
    const CountingLine first(P(0, 0), P(4, 0));
    const CountingLine second(P(1, -3), P(1, 1));
    hvnVector result(2);
    // Only the first variable starts outside its range. The return value is left unchecked; what
    // matters is that the curve gets evaluated at all.
    MinimizeDistance(result, first, second, hvnVector{0, 0}, hvnVector{1, 1}, hvnVector{-0.5, 0.5}, 1e-12);
    EXPECT_GT(first.evaluations, 0);
    // A fresh curve is needed because the counter of the first one is already above zero.
    CountingLine below(P(0, 0), P(4, 0));
    // Both variables now start below their lower bounds, so the answer is false without a single
    // evaluation.
    EXPECT_FALSE(
        MinimizeDistance(result, below, second, hvnVector{0, 0}, hvnVector{1, 1}, hvnVector{-0.5, -0.5}, 1e-12));
    EXPECT_EQ(below.evaluations, 0);
}

struct PointCase {
    const char* name;
    Interval range;
    double start;
    P point;
    double parameter;
};

class MinimaPointCurveTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(MinimaPointCurveTest, ClosestParameterInTheRange)
{
    const PointCase& c = GetParam();
    const SimpleLine line(P(0, 0), P(4, 0));
    // The line is (4t, 0), so the free minimum is at a quarter of the point's x: (1, 5) gives
    // 0.25. For (0, 1) it would be 0, which the range starting at 0.5 holds at 0.5.
    EXPECT_NEAR(MinimaPointCurve(line, c.range, c.start, c.point, 1e-12), c.parameter, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinimaPointCurveTest,
                         ::testing::Values(PointCase{"inside", {0, 1}, 0.9, {1, 5}, 0.25},
                                           PointCase{"held_at_the_bound", {0.5, 1}, 0.8, {0, 1}, 0.5},
                                           PointCase{"reversed_range", {1, 0.5}, 0.8, {0, 1}, 0.5},
                                           PointCase{"zero_width_range", {0.6, 0.6}, 0.6, {0, 1}, 0.6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MinimumDistanceTest, PointNearAnArc)
{
    // The quarter arc of radius 2 around the origin; the point lies on the
    // ray at angle pi / 3.
    const Arc arc(P(0, 0), 2, 0, pi / 2);
    // The point is at distance 3 from the centre, 1 outside the arc. The arc's parameter is the
    // angle itself, so pi / 3 is the expected result.
    const double t = MinimaPointCurve(arc, {0, pi / 2}, 0.2, P(3 * 0.5, 3 * std::sqrt(3.0) / 2), 1e-12);
    EXPECT_NEAR(t, pi / 3, 1e-5);
}

TEST(BoundedBFGSTest, MinimisesAnyObjectiveWithinTheBox)
{
    TestFunction bowl = Bowl();
    hvnVector result(2);
    // Parentheses give a vector's length and braces its elements: hvnVector(2) is a shift of two
    // entries, while hvnVector{2, 2} is the upper bound.
    EXPECT_TRUE(RunBoundedBFGS(result, bowl, hvnVector{0, 0}, hvnVector{2, 2}, hvnVector{1, 1}, hvnVector(2), 1e-10));
    EXPECT_NEAR(result(1), 2, 1e-6);
    EXPECT_NEAR(result(2), 0, 1e-6);
}

TEST(BoundedBFGSTest, ResultIsInShiftedCoordinates)
{
    // The objective itself is not shifted here: the box and start move.
    TestFunction bowl = Bowl();
    hvnVector result(2);
    // With the shift of 3 added, the box [-3, -1] becomes [0, 2] and the start -2 becomes 1. The
    // result is therefore the same (2, 0) as without a shift.
    EXPECT_TRUE(
        RunBoundedBFGS(result, bowl, hvnVector{-3, -3}, hvnVector{-1, -1}, hvnVector{-2, -2}, hvnVector{3, 3}, 1e-10));
    EXPECT_NEAR(result(1), 2, 1e-6);
    EXPECT_NEAR(result(2), 0, 1e-6);
}

TEST(BoundedBFGSTest, ExceptionsBecomeFalse)
{
    TestFunction failing(
        1, [](const math_Vector&) -> double { throw ValueError("no value"); }, [](const math_Vector&, math_Vector&) {});
    hvnVector result(1);
    EXPECT_FALSE(RunBoundedBFGS(result, failing, hvnVector{0}, hvnVector{1}, hvnVector{0.5}, hvnVector(1), 1e-10));
    // Vectors of the wrong length are an OpenCASCADE error inside, reported the same way.
    TestFunction bowl = Bowl();
    EXPECT_FALSE(RunBoundedBFGS(result, bowl, hvnVector{0}, hvnVector{1, 1}, hvnVector{0, 0}, hvnVector(2), 1e-10));
}

struct ProbeCase {
    const char* name;
    double lower, upper, start;
    bool accepted;
};

class IsStartLocalMinimumTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(IsStartLocalMinimumTest, ProbesBothSides)
{
    const ProbeCase& c = GetParam();
    // f(x) = (x - 1)^2 + x / 100: smallest near 0.995, rising beyond 1.
    TestFunction f(
        1, [](const math_Vector& x) { return (x(1) - 1) * (x(1) - 1) + x(1) / 100; },
        [](const math_Vector& x, math_Vector& g) { g(1) = 2 * (x(1) - 1) + 0.01; });
    // A start is accepted only if neither probe finds a smaller value. For the start 1.2, f is
    // 0.052 and at 1.195 it is about 0.04998, so that start is refused; from 0.499 to 0.5 it falls
    // from about 0.25599 to 0.255, with the same outcome.
    EXPECT_EQ(IsStartLocalMinimum(hvnVector{c.lower}, hvnVector{c.upper}, hvnVector{c.start}, f), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsStartLocalMinimumTest,
                         ::testing::Values(ProbeCase{"at_the_minimum", 0, 2, 0.995, true},
                                           ProbeCase{"on_a_slope", 0, 2, 0.5, false},
                                           // At the lower bound with the function rising into the box: the probe
                                           // below is skipped.
                                           ProbeCase{"start_on_the_bound", 1.2, 2, 1.2, true},
                                           // The probe below is clamped onto the bound 1.195, where f is smaller.
                                           ProbeCase{"probe_clamped_to_the_bound", 1.195, 2, 1.2, false},
                                           // The probe above is clamped onto the upper bound 0.5, above the start.
                                           ProbeCase{"probe_clamped_above", 0, 0.5, 0.499, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedBFGSTest, WithoutConvergenceTheStartIsTakenWhenItIsALocalMinimum)
{
    // A kink at 0.25: the gradient never vanishes, the minimiser does not
    // finish, and the start itself is the minimum.
    TestFunction kink(
        1, [](const math_Vector& x) { return std::fabs(x(1) - 0.25); },
        [](const math_Vector& x, math_Vector& g) { g(1) = x(1) < 0.25 ? -1e6 : 1e6; });
    hvnVector result(1);
    // The gradient callback returns 1e6 at the start, although the value there is 0 and rises with
    // slope 1 on both sides.
    const bool found = RunBoundedBFGS(result, kink, hvnVector{0}, hvnVector{1}, hvnVector{0.25}, hvnVector(1), 1e-12);
    EXPECT_TRUE(found);
    // Tighter than the 1e-6 used for converged results, since the start itself is expected back.
    EXPECT_NEAR(result(1), 0.25, 1e-9);
}

TEST(SolverVectorTest, IndicesRunFromOneInTheSourceOrder)
{
    // The two arguments are the lowest and highest index, so the source holds indices 3 to 5. Both
    // copying and assigning have to renumber them from 1.
    math_Vector source(3, 5);
    source(3) = 7;
    source(4) = 8;
    source(5) = 9;
    const hvnVector copy(source);
    EXPECT_EQ(copy.Lower(), 1);
    EXPECT_EQ(copy.Upper(), 3);
    EXPECT_EQ(copy(1), 7);
    EXPECT_EQ(copy(3), 9);
    hvnVector target(3);
    target = source;
    EXPECT_EQ(target(2), 8);
    EXPECT_EQ(target.Lower(), 1);
}

TEST(SolverVectorTest, AssignmentOfAnotherLengthThrowsAndKeepsTheTarget)
{
    hvnVector target{1, 2};
    try {
        target = hvnVector{1, 2, 3};
        ADD_FAILURE() << "no error";
    } catch (const IndexError& e) {
        EXPECT_EQ(e.Message(), "hvnVector array out of bounds");
    }
    // The length has to be checked before anything is written, or the target would be left partly
    // overwritten.
    EXPECT_EQ(target.Length(), 2);
    EXPECT_EQ(target(1), 1);
    EXPECT_EQ(target(2), 2);
}

TEST(SolverVectorTest, AllLessComparesEveryPosition)
{
    EXPECT_TRUE(AllLess(hvnVector{1, 2}, hvnVector{2, 3}));
    // The comparison is strict: 3 against 3 makes the whole result false. Vectors of different
    // lengths also give false instead of an error.
    EXPECT_FALSE(AllLess(hvnVector{1, 3}, hvnVector{2, 3}));
    EXPECT_FALSE(AllLess(hvnVector{1}, hvnVector{2, 3}));
    // This vector is indexed from 0, so elements must be paired by position and not by index: 4
    // with 5, then 5 with 6.
    math_Vector shifted(0, 1);
    shifted(0) = 5;
    shifted(1) = 6;
    EXPECT_TRUE(AllLess(hvnVector{4, 5}, shifted));
}

TEST(MinDistFuncTest, ValueAndGradientOfTheShiftedVariables)
{
    const SimpleLine first(P(0, 0), P(4, 0));
    const SimpleLine second(P(1, -3), P(1, 1));
    MinDistFuncCC cc(first, second, hvnVector{1, 2});
    EXPECT_EQ(cc.NbVariables(), 2);
    double f = 0;
    hvnVector g(2);
    // X = (1.5, 2.5): u1 = 0.5 gives (2, 0), u2 = 0.5 gives (1, -1).
    EXPECT_TRUE(cc.Values(hvnVector{1.5, 2.5}, f, g));
    // The difference first minus second is (1, 1), and f is its squared length, with no square
    // root taken.
    EXPECT_DOUBLE_EQ(f, 2);
    // Each slope is twice the difference times the curve's derivative, (4, 0) for the first and
    // (0, 4) for the second. The second has a minus sign because its point is subtracted.
    EXPECT_DOUBLE_EQ(g(1), 2 * (4 * 1));
    EXPECT_DOUBLE_EQ(g(2), -2 * (4 * 1));
    // The shift -1 turns the variable -0.5 into the parameter 0.5.
    MinDistFuncPC pc(first, P(1, 1), hvnVector{-1});
    EXPECT_EQ(pc.NbVariables(), 1);
    hvnVector g1(1);
    EXPECT_TRUE(pc.Values(hvnVector{-0.5}, f, g1));
    EXPECT_DOUBLE_EQ(f, 2); // u = 0.5: (2, 0)
    EXPECT_DOUBLE_EQ(g1(1), 2 * (1 * 4));
}

} // namespace
