#include "Paths/PolylineSimplification.h"

#include "Geometry/ChordDistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using Points = std::vector<P>;

// The standard set with the chord tolerance replaced, as the callers pass it.
LinearizeOptions WithTolerance(double tolerance)
{
    LinearizeOptions options = StandardLinearizeOptions;
    options.tolerance = tolerance;
    return options;
}

struct SimplifyCase {
    const char* name;
    Polyline polyline;
    double tolerance;
    int mode;
    Points expected;
};

class SimplifyPolylineTest : public ::testing::TestWithParam<SimplifyCase> {};

TEST_P(SimplifyPolylineTest, KeepsThePointsThatMatter)
{
    const SimplifyCase& c = GetParam();
    EXPECT_EQ(SimplifyPolyline(c.polyline, WithTolerance(c.tolerance), c.mode), c.expected);
}

const Polyline square(P(0, 0), {P(10, 0), P(10, 10), P(0, 10), P(0, 0)});
const Polyline bump(P(0, 0), {P(5, 0.01), P(10, 0)});
const Polyline collinear(P(0, 0), {P(1, 0), P(2.5, 0), P(4, 0), P(7, 0)});

INSTANTIATE_TEST_SUITE_P(
    Cases, SimplifyPolylineTest,
    ::testing::Values(
        SimplifyCase{"no further points", Polyline(P(1, 1), {}), 0.05, 0, {P(1, 1)}},
        SimplifyCase{"all at the start", Polyline(P(1, 1), {P(1, 1), P(1 + 1e-11, 1)}), 0.05, 0, {P(1, 1)}},
        SimplifyCase{"one point after repeats", Polyline(P(1, 1), {P(1, 1), P(3, 1)}), 0.05, 0, {P(1, 1), P(3, 1)}},
        SimplifyCase{"leading repeats skipped",
                     Polyline(P(0, 0), {P(0, 0), P(1, 1), P(2, 0)}),
                     0.05,
                     0,
                     {P(0, 0), P(1, 1), P(2, 0)}},
        SimplifyCase{"collinear", collinear, 0.05, 0, {P(0, 0), P(7, 0)}},
        SimplifyCase{"collinear by direction", collinear, 0.05, 1, {P(0, 0), P(7, 0)}},
        SimplifyCase{"square", square, 0.05, 0, {P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)}},
        SimplifyCase{"square by direction", square, 0.05, 1, {P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)}},
        SimplifyCase{"bump within tolerance", bump, 0.05, 0, {P(0, 0), P(10, 0)}},
        SimplifyCase{"bump within tolerance mode 2", bump, 0.05, 2, {P(0, 0), P(10, 0)}},
        SimplifyCase{"bump beyond tolerance", bump, 0.005, 0, {P(0, 0), P(5, 0.01), P(10, 0)}},
        // Without a usable tolerance only exactly collinear points and points at
        // very short segments go.
        SimplifyCase{"tiny tolerance", bump, 1e-16, 0, {P(0, 0), P(5, 0.01), P(10, 0)}},
        SimplifyCase{"tiny tolerance collinear", collinear, 1e-16, 0, {P(0, 0), P(7, 0)}},
        // The tip of a spike projects beyond the chord to its successor, less
        // than half the tolerance away: it goes, and the point after it is kept
        // without the short-segment test.
        SimplifyCase{"short segment",
                     Polyline(P(0, 0), {P(10, 0), P(9.99, 0.01), P(6, 5)}),
                     0.05,
                     0,
                     {P(0, 0), P(9.99, 0.01), P(6, 5)}},
        SimplifyCase{"short segment tiny tolerance",
                     Polyline(P(0, 0), {P(10, 0), P(9.99, 0.01), P(6, 5)}),
                     1e-16,
                     0,
                     {P(0, 0), P(10, 0), P(9.99, 0.01), P(6, 5)}},
        // A last point within 1e-10 of the last kept one is not added again.
        SimplifyCase{"last point repeats",
                     Polyline(P(0, 0), {P(5, 5), P(10, 0), P(10, 1e-11)}),
                     1e-16,
                     0,
                     {P(0, 0), P(5, 5), P(10, 0)}}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// Every point dropped since the last kept one is checked again against each
// new chord. Along a circle of radius 100 in steps of 0.1 rad with a
// tolerance of 1.6, the third point lies 1.49 from the chord over four steps
// but the second 1.99, so the third is kept; checked alone it would go, and
// the chord over five steps would leave the second point 1.99 away.
TEST(SimplifyPolylineTest, DroppedPointsStayWithinTheToleranceOfTheFinalChord)
{
    std::vector<P> points;
    for (int i = 1; i <= 8; ++i)
        points.emplace_back(100 * std::sin(0.1 * i), 100 - 100 * std::cos(0.1 * i));
    const Points kept = SimplifyPolyline(Polyline(P(0, 0), points), WithTolerance(1.6), 0);
    EXPECT_EQ(kept, (Points{P(0, 0), points[2], points[5], points[7]}));
}

// The direction rule adds up the turn since the last kept point: segments
// turning 3 degrees each under a limit of 4 degrees are not all dropped.
TEST(SimplifyPolylineTest, DirectionRuleMeasuresTheTurnSinceTheLastKeptPoint)
{
    const double degree = std::numbers::pi / 180;
    std::vector<P> points;
    P at(0, 0);
    for (int i = 0; i < 4; ++i) {
        at = at + P(10 * std::cos(3 * i * degree), 10 * std::sin(3 * i * degree));
        points.push_back(at);
    }
    LinearizeOptions options = WithTolerance(0.05);
    options.maxTurn = 1 - std::cos(4 * degree);
    options.shortChord = 0; // no close-point rule
    const Points kept = SimplifyPolyline(Polyline(P(0, 0), points), options, 1);
    EXPECT_EQ(kept, (Points{P(0, 0), points[1], points[2], points[3]}));
}

TEST(SimplifyPolylineTest, DirectionRuleDropsCloseTurnsUnderTheShortChordLimit)
{
    const double degree = std::numbers::pi / 180;
    // A corner at (10, 0), then 0.5 mm on at 5 degrees, then on at 10 degrees.
    const P b(10, 0);
    const P c = b + P(0.5 * std::cos(5 * degree), 0.5 * std::sin(5 * degree));
    const P d = c + P(10 * std::cos(10 * degree), 10 * std::sin(10 * degree));
    const Polyline polyline(P(0, 0), {b, c, d});
    LinearizeOptions options = WithTolerance(0.05);
    options.maxTurn = 1 - std::cos(1 * degree);
    options.maxTurnShort = 1 - std::cos(15 * degree);
    options.shortChord = 1;
    EXPECT_EQ(SimplifyPolyline(polyline, options, 1), (Points{P(0, 0), b, d}));
    options.shortChord = 0.4;
    EXPECT_EQ(SimplifyPolyline(polyline, options, 1), (Points{P(0, 0), b, c, d}));
    options.shortChord = 1;
    options.maxTurnShort = 1 - std::cos(8 * degree);
    EXPECT_EQ(SimplifyPolyline(polyline, options, 1), (Points{P(0, 0), b, c, d}));
}

// For random walks whose segments are longer than the tolerance: the result
// is a subsequence of the input from its start to its last point, and every
// dropped point lies within the tolerance of the kept segment over it.
TEST(SimplifyPolylineTest, ChordRuleKeepsEveryPointWithinTheTolerance)
{
    std::mt19937 engine(7u);
    std::uniform_real_distribution<double> step(1, 5);
    std::uniform_real_distribution<double> turn(-0.5, 0.5);
    std::uniform_real_distribution<double> tolerance(0.05, 0.5);
    for (int run = 0; run < 200; ++run) {
        std::vector<P> points;
        P at(0, 0);
        double direction = 0;
        for (int i = 0; i < 20; ++i) {
            direction += turn(engine) * (run % 2 == 0 ? 0.1 : 1);
            const double length = step(engine);
            at = at + P(length * std::cos(direction), length * std::sin(direction));
            points.push_back(at);
        }
        const Polyline polyline(P(0, 0), points);
        const double tol = tolerance(engine);
        const Points kept = SimplifyPolyline(polyline, WithTolerance(tol), run % 3 == 0 ? 2 : 0);
        ASSERT_GE(kept.size(), 2u);
        EXPECT_EQ(kept.back(), points.back());

        const std::vector<P> all(polyline.begin(), polyline.end());
        std::size_t k = 0; // all[i] lies on or after kept[k]
        for (const P& p : all) {
            if (k < kept.size() && p == kept[k]) {
                ++k;
                continue;
            }
            ASSERT_GT(k, 0u);
            ASSERT_LT(k, kept.size()) << "run " << run << ": kept points are not a subsequence";
            EXPECT_LE(DistanceToSegment(kept[k - 1], kept[k], p), tol + 1e-12) << "run " << run;
        }
        EXPECT_EQ(k, kept.size()) << run;
    }
}

} // namespace
