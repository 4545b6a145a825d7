/*
 * Checks cutting a piece out of a polyline between two parameters. The whole part of a parameter
 * selects a segment and the fraction a place along it, so whole numbers fall on corners. The
 * pieces run from the first parameter to the second, backwards if the first is larger. A table
 * covers fixed cases on a two-segment corner, and a randomized test compares pieces of one
 * polyline with each other.
 */
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// (0,0) -> (10,0) -> (10,10)
const Polyline corner(P(0, 0), {P(10, 0), P(10, 10)});

struct SubCase {
    const char* name;
    Interval parameters;
    Polyline expected;
};

class PolylineSubPolylineTest : public ::testing::TestWithParam<SubCase> {};

TEST_P(PolylineSubPolylineTest, RunsFromFirstToSecondParameter)
{
    const SubCase& c = GetParam();
    EXPECT_EQ(corner.SubPolyline(c.parameters), c.expected);
}

// On the corner shape 0.5 is (5, 0) and 1.5 is (10, 5). Beyond the ends the segment's own scale
// continues: 3.5 lies 2.5 segment lengths after (10, 0), giving (10, 25), and -0.5 gives (-5, 0).
// Equal parameters still yield two points, both the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolylineSubPolylineTest,
    ::testing::Values(SubCase{"across a corner", {0.5, 1.5}, Polyline(P(5, 0), {P(10, 0), P(10, 5)})},
                      SubCase{"backwards", {1.5, 0.5}, Polyline(P(10, 5), {P(10, 0), P(5, 0)})},
                      SubCase{"corner to corner", {1, 2}, Polyline(P(10, 0), {P(10, 10)})},
                      SubCase{"corner to corner backwards", {2, 1}, Polyline(P(10, 10), {P(10, 0)})},
                      SubCase{"whole", {0, 2}, corner},
                      SubCase{"whole backwards", {2, 0}, Polyline(P(10, 10), {P(10, 0), P(0, 0)})},
                      SubCase{"one segment", {0.2, 0.7}, Polyline(P(2, 0), {P(7, 0)})},
                      SubCase{"one segment backwards", {0.7, 0.2}, Polyline(P(7, 0), {P(2, 0)})},
                      SubCase{"ending on a corner", {0.5, 1}, Polyline(P(5, 0), {P(10, 0)})},
                      SubCase{"starting on a corner", {1, 1.5}, Polyline(P(10, 0), {P(10, 5)})},
                      SubCase{"a single parameter", {1.5, 1.5}, Polyline(P(10, 5), {P(10, 5)})},
                      // Outside [0, n] the ends extend the first and last segment.
                      SubCase{"beyond both ends", {-0.5, 3.5}, Polyline(P(-5, 0), {P(10, 0), P(10, 10), P(10, 25)})},
                      SubCase{"far beyond both ends", {4, -2}, Polyline(P(10, 30), {P(10, 10), P(10, 0), P(-20, 0)})}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(PolylineSubPolylineTest, PolylinesOfFewPoints)
{
    const Polyline lone(P(1, 2), {});
    // With no segment to cut, the lone point is returned as both start and end.
    EXPECT_EQ(lone.SubPolyline({0, 0}), Polyline(P(1, 2), {P(1, 2)}));
    const Polyline single(P(0, 0), {P(4, 0)});
    EXPECT_EQ(single.SubPolyline({0.25, 1}), Polyline(P(1, 0), {P(4, 0)}));
    EXPECT_EQ(single.SubPolyline({1, 0}), Polyline(P(4, 0), {P(0, 0)}));
}

// Cutting a polyline at a, b and c: the pieces a-b and b-c add up to a-c,
// and b-a is a-b run backwards.
TEST(PolylineSubPolylineTest, PiecesAddUpAndReverse)
{
    // The fixed seed makes the runs repeat with the same standard library, so a run number printed
    // by a failure can be reproduced.
    std::mt19937 engine(20240611u);
    std::uniform_real_distribution<double> coordinate(-50, 50);
    for (int run = 0; run < 200; ++run) {
        // Between 1 and 8 further points, so there is at least one segment to cut.
        std::vector<P> points(1 + engine() % 8);
        for (P& p : points)
            p = P(coordinate(engine), coordinate(engine));
        const Polyline polyline(P(coordinate(engine), coordinate(engine)), points);
        std::uniform_real_distribution<double> parameter(0, static_cast<double>(points.size()));
        double t[3] = {parameter(engine), parameter(engine), parameter(engine)};
        if (run % 5 == 0)
            t[1] = std::floor(t[1]); // a cut on a corner
        // Sorting comes after the rounding down, which may have moved the middle value below the
        // first. The additivity check needs the cuts in ascending order.
        std::sort(t, t + 3);

        const Polyline ab = polyline.SubPolyline({t[0], t[1]});
        const Polyline bc = polyline.SubPolyline({t[1], t[2]});
        const Polyline ac = polyline.SubPolyline({t[0], t[2]});
        // A cut inside a segment splits its length into two separately rounded sums, so the totals
        // are compared with a tolerance.
        EXPECT_NEAR(ab.Length() + bc.Length(), ac.Length(), 1e-9) << run;
        // A cut on a corner takes the corner itself.
        EXPECT_LE(ab.Start().DistanceTo(polyline.PointAt(t[0])), 1e-12);
        EXPECT_LE(ab.EndPoint().DistanceTo(polyline.PointAt(t[1])), 1e-12);

        const Polyline ba = polyline.SubPolyline({t[1], t[0]});
        // Comparing the full point lists also catches a corner that is missing or repeated in only
        // one direction, which equal lengths would not reveal for a repeated corner.
        std::vector<P> forward(ab.begin(), ab.end());
        std::vector<P> backward(ba.begin(), ba.end());
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(forward, backward) << run;
    }
}

} // namespace
