/*
 * Runs a Newton solver on small callbacks that return a value and a slope, and compares the whole
 * record of each run: result, status, iteration count and parameter history. The table of cases
 * covers the three stopping criteria and the ways a run can fail. The remaining tests check the
 * report text, which is built from a solver that has already run, and the treatment of callback
 * errors and a huge iteration limit.
 */
#include "Curves/NewtonSolver.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Halvorn;

namespace {

struct NewtonCase {
    const char* name;
    NewtonSolver::Callback callback;
    int criterion;
    double tolerance;
    unsigned limit;
    double start;
    bool solved;
    NewtonStatus status;
    // On running out of iterations this is one more than the limit: a limit of 1 reports 2, and a
    // limit of 0 reports 1.
    unsigned iterations;
    // Begins with the start parameter, so it is never empty, even when the first evaluation fails.
    std::vector<double> history;
    // The last parameter at which the callback gave a value. It is the largest double when there
    // was none.
    double lastValid;
};

class NewtonSolverTest : public ::testing::TestWithParam<NewtonCase> {};

TEST_P(NewtonSolverTest, ReportsTheRun)
{
    const NewtonCase& c = GetParam();
    NewtonSolver solver(c.callback, c.criterion, c.tolerance, c.limit);
    EXPECT_EQ(solver.Solve(c.start), c.solved);
    EXPECT_EQ(solver.Status(), c.status);
    EXPECT_EQ(solver.Iterations(), c.iterations);
    EXPECT_EQ(solver.StartParameter(), c.start);
    // Stops the test on a size mismatch, because the loop below indexes both lists.
    ASSERT_EQ(solver.History().size(), c.history.size());
    for (std::size_t i = 0; i < c.history.size(); ++i)
        EXPECT_NEAR(solver.History()[i], c.history[i], 1e-15) << i;
    EXPECT_EQ(solver.LastParameter(), solver.History().back());
    EXPECT_NEAR(solver.LastValidParameter(), c.lastValid, 1e-15);
}

// A step subtracts value / slope = t / 2, so the parameter halves each time: 1, 0.5, 0.25, 0.125.
const auto identityWithSlope2 = [](double t) { return std::pair{t, 2.0}; };
// The root is at 2. From 3 the first step is 5 / 6, which gives 13 / 6.
const auto square = [](double t) { return std::pair{t * t - 4, 2 * t}; };
// The slope is not exactly zero but small enough to be treated as such; dividing by it would give
// a step of 1e13.
const auto flat = [](double t) { return std::pair{1.0, 1e-13}; };
// Defined only for t >= 0.
const auto root = [](double t) {
    // An IndexError is how a callback says that it has no value here, and the solver turns it into
    // the status FunctionNotDefined.
    if (t < 0)
        throw IndexError("outside");
    return std::pair{t - 1, 0.25};
};

INSTANTIATE_TEST_SUITE_P(
    Cases, NewtonSolverTest,
    ::testing::Values(
        NewtonCase{"limit_exceeded",
                   identityWithSlope2,
                   0,
                   1e-3,
                   1,
                   1,
                   false,
                   NewtonStatus::MaxIterationsExcess,
                   2,
                   {1, 0.5},
                   0.5},
        NewtonCase{
            "limit_zero", identityWithSlope2, 0, 1e-3, 0, 1, false, NewtonStatus::MaxIterationsExcess, 1, {1}, 1},
        NewtonCase{"exact_start", square, 0, 0, 10, 2, true, NewtonStatus::Success, 0, {2}, 2},
        NewtonCase{"converges",
                   square,
                   0,
                   1e-12,
                   20,
                   3,
                   true,
                   NewtonStatus::Success,
                   5,
                   {3, 13.0 / 6, 2.0064102564102564, 2.0000102400262145, 2.0000000000262146, 2},
                   2},
        // Criterion 1 stops when the step gets small: one evaluation after the answer.
        NewtonCase{
            "step_criterion", identityWithSlope2, 1, 0.3, 10, 1, true, NewtonStatus::Success, 2, {1, 0.5, 0.25}, 0.25},
        // Criterion 2 stops at the first value that is no smaller than the one
        // before: 1, then 0, then 0 again.
        NewtonCase{"residual_criterion",
                   [](double t) {
                       // From 1 the step is 1 and leads to 0, where the step is 0, so the same
                       // parameter is entered in the history again.
                       return std::pair{std::fabs(t), 1.0};
                   },
                   2,
                   0,
                   10,
                   1,
                   true,
                   NewtonStatus::Success,
                   2,
                   {1, 0, 0},
                   0},
        NewtonCase{"derivative_zero", flat, 0, 1e-6, 10, 5, false, NewtonStatus::DerivativeZero, 1, {5}, 5},
        NewtonCase{"undefined_at_start",
                   root,
                   0,
                   1e-6,
                   10,
                   -1,
                   false,
                   NewtonStatus::FunctionNotDefined,
                   0,
                   {-1},
                   std::numeric_limits<double>::max()},
        // From 0.5 the step goes to -1, where the function is not defined.
        NewtonCase{"undefined_later",
                   [](double t) {
                       // At 0.5 the value is 1.5 and the slope 1, hence the step to -1. That
                       // parameter enters the history but does not become the last valid one.
                       if (t < 0)
                           throw IndexError("outside");
                       return std::pair{t + 1, 1.0};
                   },
                   0,
                   1e-6,
                   10,
                   0.5,
                   false,
                   NewtonStatus::FunctionNotDefined,
                   1,
                   {0.5, -1},
                   0.5},
        NewtonCase{"unknown_criterion",
                   identityWithSlope2,
                   9,
                   1,
                   3,
                   1,
                   false,
                   NewtonStatus::MaxIterationsExcess,
                   4,
                   {1, 0.5, 0.25, 0.125},
                   0.125}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewtonSolverTest, FailureTextWithTheParameterHistory)
{
    NewtonSolver solver(identityWithSlope2, 0, 1e-3, 1);
    solver.Solve(1);
    // The second argument sets the precision of the printed numbers. Each history entry is
    // followed by a space, including the last.
    EXPECT_EQ(NewtonFailureText(solver, 6),
              "Newton method failed for t = 1 after 2 iterations. Failure reason: MaxIterationsExcess. "
              "Last value for t was 0.5. Last valid t was 0.5. Parameter history: 1 0.5 ");
}

TEST(NewtonSolverTest, SuccessTextAndPrecision)
{
    NewtonSolver solver(square, 0, 1e-12, 20);
    solver.Solve(3);
    // Despite its name the function also describes a run that converged, and then leaves out the
    // history.
    EXPECT_EQ(NewtonFailureText(solver, 3),
              "Newon method converged after 5 iterations. Process started at t = 3 and finished at t = 2.");
}

TEST(NewtonSolverTest, StatusNames)
{
    EXPECT_STREQ(NewtonStatusName(1), "DerivativeZero");
    EXPECT_STREQ(NewtonStatusName(2), "FunctionNotDefined");
    // A number without a status of its own gets a fallback name.
    EXPECT_STREQ(NewtonStatusName(7), "Undefined");
}

TEST(NewtonSolverTest, OtherCallbackErrorsPassAndAnEmptyCallbackFails)
{
    // A ValueError is not taken as an undefined point, so it leaves Solve unchanged.
    NewtonSolver failing([](double) -> std::pair<double, double> { throw ValueError("bad"); }, 0, 1, 3);
    EXPECT_THROW(failing.Solve(0), ValueError);
    // Building a solver with an empty callback is accepted; the error appears when Solve calls it.
    NewtonSolver empty(NewtonSolver::Callback(), 0, 1, 3);
    EXPECT_THROW(empty.Solve(0), std::bad_function_call);
}

TEST(NewtonSolverTest, HugeIterationLimitDoesNotReserveItAll)
{
    // With a 32-bit unsigned, reserving one double per allowed iteration would ask for about 32
    // GiB, while this run needs six history entries.
    NewtonSolver solver(square, 0, 1e-12, std::numeric_limits<unsigned>::max());
    EXPECT_TRUE(solver.Solve(3));
    EXPECT_EQ(solver.IterationLimit(), static_cast<double>(std::numeric_limits<unsigned>::max()));
}

} // namespace
