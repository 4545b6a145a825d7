/*
 * Checks the signed area of a polyline, both through the free function and through the member,
 * along with the clockwise test that must agree with its sign. The outlines are closed implicitly,
 * and the result must not depend on the starting point or the distance from the origin.
 */
#include "Geometry/PolylineArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

struct AreaCase {
    const char* name;
    Polyline polyline;
    double area;
};

class PolylineSignedAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PolylineSignedAreaTest, SignFollowsTheOrientation)
{
    const AreaCase& c = GetParam();
    EXPECT_DOUBLE_EQ(SignedArea(c.polyline), c.area);
    EXPECT_DOUBLE_EQ(c.polyline.SignedArea(), c.area);
    // A zero area does not count as clockwise, so a lone start point, a collinear run and the
    // figure eight all report false.
    EXPECT_EQ(c.polyline.IsClockwise(), c.area < 0);
}

// For the triangle at -100 the cross products of the chain are 0 and -900, and the closing edge
// adds 1000. Half of the sum 100 is the expected 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolylineSignedAreaTest,
    ::testing::Values(AreaCase{"counter-clockwise square", Polyline(P(0, 0), {P(1, 0), P(1, 1), P(0, 1)}), 1},
                      AreaCase{"clockwise square", Polyline(P(0, 0), {P(0, 1), P(1, 1), P(1, 0)}), -1},
                      AreaCase{"closed square", Polyline(P(0, 0), {P(1, 0), P(1, 1), P(0, 1), P(0, 0)}), 1},
                      AreaCase{"start only", Polyline(P(3, 4), {}), 0},
                      AreaCase{"two points", Polyline(P(3, 4), {P(7, 9)}), 0},
                      AreaCase{"collinear", Polyline(P(0, 0), {P(1, 1), P(3, 3), P(2, 2)}), 0},
                      // Far from the origin the closing edge decides: (-100,0), (-90,0),
                      // (-90,10) runs counter-clockwise although its open chain alone sums to
                      // a negative cross product.
                      AreaCase{"open triangle far away", Polyline(P(-100, 0), {P(-90, 0), P(-90, 10)}), 50},
                      AreaCase{"clockwise triangle far away", Polyline(P(1000, 1000), {P(1000, 1010), P(1010, 1000)}),
                               -50},
                      // Figure eight: the two loops cancel.
                      AreaCase{"figure eight", Polyline(P(0, 0), {P(1, 1), P(2, 0), P(2, 1), P(1, 0), P(0, 1)}), 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so spaces
        // and hyphens are replaced. The names have to stay unique after that.
        std::string n = info.param.name;
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return ch == ' ' || ch == '-'; }, '_');
        return n;
    });

TEST(PolylineSignedAreaTest, DoesNotDependOnWhereTheOutlineStarts)
{
    const Polyline a(P(2, 1), {P(6, 1), P(6, 4), P(2, 4)});
    const Polyline b(P(6, 4), {P(2, 4), P(2, 1), P(6, 1)});
    EXPECT_DOUBLE_EQ(SignedArea(a), 12);
    EXPECT_DOUBLE_EQ(SignedArea(b), 12);
}

} // namespace
