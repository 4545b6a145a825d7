/*
 * Checks the comparison of surfaces by area: what is left of their difference after shrinking it,
 * whether one lies within another, and whether the holes of a composite keep apart. Two
 * parametrised tests take their rows from the tables below them, and the plain tests cover holes
 * and containment. The shapes are squares, so the expected areas can be worked out by hand.
 */
#include "SurfaceTestSupport.h"
#include "Surfaces/SurfaceComparison.h"

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

constexpr LinearizeRequest fine{EqualAngleMethod, FineLinearizeOptions};

CompositeSurface WithHoles(const Path& outline, std::initializer_list<Path> holes)
{
    std::vector<MonoSurfaceVar> bounded;
    // Callers give holes counter-clockwise like outlines; they are turned here so that they run
    // against the outline.
    for (const Path& hole : holes)
        bounded.emplace_back(BoundedSurface(hole.Reversed()));
    return CompositeSurface(BoundedSurface(outline), bounded);
}

struct AreaCase {
    Path a;
    Path b;
    double shrink;
    double area;
    double accuracy;
};

class SymmetricDifferenceAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(SymmetricDifferenceAreaTest, AreaLeftAfterShrinking)
{
    const AreaCase& c = GetParam();
    EXPECT_NEAR(SymmetricDifferenceArea(BoundedSurface(c.a), BoundedSurface(c.b), c.shrink, fine), c.area, c.accuracy);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, SymmetricDifferenceAreaTest,
    ::testing::Values(AreaCase{Square(0, 0, 10), Square(0, 0, 10), 0, 0, 1e-12},
                      AreaCase{Square(0, 0, 1), Square(1, 0, 1), 0, 2, 1e-9},         // sharing a side
                      AreaCase{Square(0, 0, 1), Square(0.001, 0, 1), 0, 0.002, 1e-6}, // two slivers
                      AreaCase{Square(0, 0, 1), Square(0.001, 0, 1), 0.001, 0, 1e-9},
                      AreaCase{Square(0, 0, 1), Square(0.001, 0, 1), 0.0004, 0.002, 1e-6}, // under a unit
                      AreaCase{Square(0, 0, 1), Square(0.003, 0, 1), 0.0005, 0.002, 2e-4}));

TEST(SurfaceComparisonTest, HoleAgainstAFilledSquare)
{
    const BoundedSurface filled(Square(0, 0, 10));
    const CompositeSurface holed = WithHoles(Square(0, 0, 10), {Square(4, 4, 2)});
    EXPECT_NEAR(SymmetricDifferenceArea(filled, holed, 0, fine), 4, 1e-9);
    // The difference is the 2 by 2 square of the hole, and taking 1 off each side leaves nothing
    // of it.
    EXPECT_NEAR(SymmetricDifferenceArea(filled, holed, 1, fine), 0, 1e-9);
    const std::vector<SurfaceVar> parts = SymmetricDifference(filled, holed, fine);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NEAR(AsSurfaceBase(parts[0]).Area(true, FineLinearizeOptions, EqualAngleMethod), 4, 1e-9);
}

TEST(SurfaceComparisonTest, Within)
{
    const SurfaceVar big(BoundedSurface(Square(0, 0, 10)));
    const SurfaceVar small(BoundedSurface(Square(2, 2, 3)));
    // Sticking out by 0.005 mm over 0.01 mm: below 1e-4 mm².
    const SurfaceVar sliver(BoundedSurface(Through({{0, 0}, {10.005, 0}, {10.005, 0.01}, {0, 0.01}, {0, 0}})));
    EXPECT_TRUE(SurfaceWithin(big, big));
    EXPECT_TRUE(SurfaceWithin(small, big));
    // The larger square sticks out by 100 - 9 = 91, far above the area that is forgiven for the
    // sliver.
    EXPECT_FALSE(SurfaceWithin(big, small));
    EXPECT_TRUE(SurfaceWithin(sliver, big));
}

struct HolesCase {
    std::vector<Path> holes;
    bool disjoint;
};

class HolesDisjointTest : public ::testing::TestWithParam<HolesCase> {};

TEST_P(HolesDisjointTest, HolesApartOrNot)
{
    const HolesCase& c = GetParam();
    std::vector<MonoSurfaceVar> holes;
    for (const Path& hole : c.holes)
        holes.emplace_back(BoundedSurface(hole.Reversed()));
    EXPECT_EQ(HolesDisjoint(SurfaceVar(CompositeSurface(BoundedSurface(Square(0, 0, 20)), holes))), c.disjoint);
}

// No holes at all count as disjoint. The squares at 2 and 4 with side 3 overlap between 4 and 5,
// and those at 2 and 5 share only the side x = 5, which is already enough to fail.
INSTANTIATE_TEST_SUITE_P(Holes, HolesDisjointTest,
                         ::testing::Values(HolesCase{{}, true}, HolesCase{{Square(2, 2, 3), Square(10, 10, 3)}, true},
                                           HolesCase{{Square(2, 2, 3), Square(4, 4, 3)}, false},
                                           HolesCase{{Square(2, 2, 3), Square(5, 2, 3)}, false})); // touching

} // namespace
