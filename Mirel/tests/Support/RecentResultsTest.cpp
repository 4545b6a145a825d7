#include "Support/RecentResults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

// How often the function was worked out.
int calls = 0;

struct CountedCube {
    double operator()(double x) const
    {
        ++calls;
        return x * x * x;
    }
};

struct Case {
    std::string name;
    std::vector<double> arguments;
    int worked;
};

} // namespace

// Each result is the function's, and only the last two arguments are told
// again: an argument three back is worked out anew, and a NaN always is.
TEST(RecentResultsTest, TellsTheLastTwoArgumentsAgain)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {"one argument again and again", {1.5, 1.5, 1.5}, 1},
        {"two taking turns", {1.5, -2.25, 1.5, -2.25, 1.5}, 2},
        {"a third drops the one worked out first, though told since", {1.5, -2.25, 1.5, 3.0, 1.5, -2.25}, 5},
        {"a third drops the older", {1.5, -2.25, 3.0, 1.5}, 4},
        {"zero and its opposite are equal", {0.0, -0.0}, 1},
        {"a NaN is never kept", {nan, nan, 0.5}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        RecentResults<CountedCube> cubes;
        for (const double x : c.arguments) {
            const double got = cubes.Of(x);
            if (std::isnan(x))
                EXPECT_TRUE(std::isnan(got));
            else
                EXPECT_EQ(got, x * x * x);
        }
        EXPECT_EQ(calls, c.worked);
    }
}
