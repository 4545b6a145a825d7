/*
 * Checks the closed-form solvers for t^2 + at + b and at^3 + bt^2 + ct + d against polynomials
 * with known roots. Roots are compared by index, so their order is part of what is tested, as is
 * the number of values returned for double or missing real roots.
 */
#include "Curves/PolynomialRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Halvorn;

namespace {

struct QuadraticCase {
    const char* name;
    double a, b;
    std::vector<double> roots;
};

class SolveMonicQuadraticTest : public ::testing::TestWithParam<QuadraticCase> {};

TEST_P(SolveMonicQuadraticTest, GivesTheRootsInOrder)
{
    const QuadraticCase& c = GetParam();
    const std::vector<double> roots = SolveMonicQuadratic(c.a, c.b);
    // Has to be an ASSERT: with differing sizes the loop below would index past the end of the
    // shorter vector.
    ASSERT_EQ(roots.size(), c.roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i)
        EXPECT_NEAR(roots[i], c.roots[i], 1e-12);
}

// For a = -2 the vertex is at 1 and q = a^2/4 - b. The nearly double pair really lies at about 1 ±
// 0.00022, far beyond the tolerance of 1e-12, so the case passes only if the vertex itself is
// returned.
INSTANTIATE_TEST_SUITE_P(Cases, SolveMonicQuadraticTest,
                         ::testing::Values(QuadraticCase{"two_roots", -3, 2, {1, 2}},
                                           QuadraticCase{"no_real_roots_give_the_vertex", 0, 1, {0}},
                                           QuadraticCase{"double_root", -2, 1, {1}},
                                           // q = 0.5e-7 is below the threshold: the pair counts as one root.
                                           QuadraticCase{"nearly_double_root", -2, 1 - 0.5e-7, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CubicCase {
    const char* name;
    double a, b, c, d;
    std::vector<double> roots; // in the order of the formulas
};

class SolveCubicTest : public ::testing::TestWithParam<CubicCase> {};

TEST_P(SolveCubicTest, GivesTheRootsOfCardano)
{
    const CubicCase& c = GetParam();
    const std::vector<double> roots = SolveCubic(c.a, c.b, c.c, c.d);
    ASSERT_EQ(roots.size(), c.roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i)
        EXPECT_NEAR(roots[i], c.roots[i], 1e-9) << i;
}

// Divided by 2 and shifted by 2, the first case becomes x^3 - x = 0. Its roots 2/sqrt(3) * cos(30°
// + k * 120°) are 1, -1, 0 for k = 0, 1, 2, hence the order 3, 1, 2.
INSTANTIATE_TEST_SUITE_P(Cases, SolveCubicTest,
                         ::testing::Values(
                             // (t - 1)(t - 2)(t - 3), scaled by 2: three roots, k = 0 gives the largest.
                             CubicCase{"three_roots", 2, -12, 22, -12, {3, 1, 2}},
                             // t^3 - 1: one real root.
                             CubicCase{"one_root", 1, 0, 0, -1, {1}},
                             // (t - 1)^2 (t + 2): discriminant 0, the simple root first.
                             CubicCase{"double_root", 1, 0, -3, 2, {-2, 1}},
                             // t^3 + 8 = 0: the cube root of a negative number.
                             CubicCase{"negative_cube_root", 1, 0, 0, 8, {-2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The remaining quadratic is not solved in its place. Callers that may pass a zero leading
// coefficient have to filter the result with isfinite.
TEST(SolveCubicTest, VanishingLeadingCoefficientGivesNoFiniteRootInsteadOfFailing)
{
    const std::vector<double> roots = SolveCubic(0, 1, 2, 3);
    // Needed beside the next check, since none_of is also true for an empty range.
    EXPECT_FALSE(roots.empty());
    EXPECT_TRUE(std::none_of(roots.begin(), roots.end(), [](double t) { return std::isfinite(t); }));
}

} // namespace
