/*
 * Checks projection onto a chord, the distances to chords and segments built around the same
 * geometry, and two vector helpers for turn and opposite direction. Each parameterised test reads
 * one row of its table, calls one function and compares the result. The rows centre on the places
 * where behaviour changes: beyond the chord ends, at the window limits, and where chords or
 * vectors are too short to have a direction.
 */
#include "Geometry/ChordDistance.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
// Stands for "no usable result" in the expected values: a point outside the window, or a turn with
// a vector that counts as zero.
constexpr double maxDouble = std::numeric_limits<double>::max();

struct ProjectionCase {
    P a, b, p;
    // The two flags act separately: the first limits the reported parameter to 0..1, the second
    // measures the distance to the nearer end when the foot point lies beyond the chord.
    bool clampParameter, clampToSegment;
    double parameter, squaredDistance;
};

class ProjectOntoChordTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectOntoChordTest, Projects)
{
    const ProjectionCase& c = GetParam();
    const ChordProjection r = P::ProjectOntoChord(c.a, c.b, c.p, c.clampParameter, c.clampToSegment);
    EXPECT_DOUBLE_EQ(r.parameter, c.parameter);
    EXPECT_DOUBLE_EQ(r.squaredDistance, c.squaredDistance);
}

// For (-2, 3) the parameter is -2 / 10 = -0.2. The distance to the endless line is 3² = 9, but to
// the end a it is 2² + 3² = 13. A degenerate chord reports parameter 0 and measures from a. In the
// last row the expected 0 is exact: a squared offset of 1e-22 would fail the comparison.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectOntoChordTest,
    ::testing::Values(ProjectionCase{{0, 0}, {10, 0}, {5, 3}, false, false, 0.5, 9},
                      ProjectionCase{{0, 0}, {10, 0}, {-2, 3}, false, false, -0.2, 9},
                      ProjectionCase{{0, 0}, {10, 0}, {-2, 3}, false, true, -0.2, 13}, // distance from a
                      ProjectionCase{{0, 0}, {10, 0}, {-2, 3}, true, true, 0, 13},
                      ProjectionCase{{0, 0}, {10, 0}, {12, 3}, false, true, 1.2, 13}, // distance from b
                      ProjectionCase{{0, 0}, {10, 0}, {12, 3}, true, false, 1, 9},
                      ProjectionCase{{10, 0}, {0, 0}, {2, 3}, false, false, 0.8, 9},  // reversed chord
                      ProjectionCase{{0, 0}, {1e-6, 0}, {3, 4}, false, false, 0, 25}, // degenerate chord
                      ProjectionCase{{1, 1}, {1, 1}, {1 + 1e-11, 1}, false, false, 0, 0}));

struct WindowCase {
    P a, b, p;
    double limit, expected;
};

class SquaredDistanceToChordTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SquaredDistanceToChordTest, MeasuresInsideTheWindow)
{
    const WindowCase& c = GetParam();
    EXPECT_DOUBLE_EQ(P::SquaredDistanceToChord(c.a, c.b, c.p, c.limit), c.expected);
}

// The limit is the allowed distance of the parameter from the middle 0.5, so 0.4 accepts 0.1 to
// 0.9. A point at x = 9.5 has parameter 0.95 and is rejected, while 0.5 opens the window to the
// whole chord. A negative limit rejects even when the ends coincide.
INSTANTIATE_TEST_SUITE_P(
    Cases, SquaredDistanceToChordTest,
    ::testing::Values(WindowCase{{0, 0}, {10, 0}, {5, 1}, 0.4, 1},
                      WindowCase{{0, 0}, {10, 0}, {9.5, 1}, 0.4, maxDouble}, // outside the middle 80 %
                      WindowCase{{0, 0}, {10, 0}, {9.5, 1}, 0.5, 1},
                      WindowCase{{0, 0}, {10, 0}, {10.5, 1}, 0.5, maxDouble},
                      WindowCase{{0, 0}, {10, 0}, {20, 0}, 0.5, maxDouble}, // on the line, beyond the end
                      WindowCase{{2, 2}, {2, 2 + 1e-6}, {5, 6}, 0.4, 25},   // ends coincide: from the first end
                      WindowCase{{2, 2}, {2, 2}, {5, 6}, -0.1, maxDouble}));

TEST(ChordDistanceTest, MaxSquaredDistanceToChord)
{
    const std::vector<P> points{{1, 1}, {5, -3}, {9, 2}};
    // The parameters are 0.1, 0.5 and 0.9 with squared distances 1, 9 and 4. A limit of 0.3 shuts
    // out the first and last point, and a single maxDouble then decides the maximum. No points
    // give 0.
    EXPECT_DOUBLE_EQ(MaxSquaredDistanceToChord({0, 0}, {10, 0}, points, 0.5), 9);
    EXPECT_EQ(MaxSquaredDistanceToChord({0, 0}, {10, 0}, points, 0.3), maxDouble);
    EXPECT_EQ(MaxSquaredDistanceToChord({0, 0}, {10, 0}, {}, 0.4), 0.0);
}

// The expected values are plain distances, not squared ones: (13, 4) is 3 and 4 away from the end
// (10, 0), which gives 5.
struct SegmentCase {
    P a, b, p;
    double expected;
};

class DistanceToSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(DistanceToSegmentTest, MeasuresToTheNearestSegmentPoint)
{
    const SegmentCase& c = GetParam();
    EXPECT_DOUBLE_EQ(DistanceToSegment(c.a, c.b, c.p), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceToSegmentTest,
                         ::testing::Values(SegmentCase{{0, 0}, {10, 0}, {4, -2}, 2},
                                           SegmentCase{
                                               {0, 0}, {10, 0}, {13, 4}, 5}, // beyond an end: distance to that end
                                           SegmentCase{{0, 0}, {10, 0}, {-3, -4}, 5},
                                           SegmentCase{{1, 1}, {1, 1}, {4, 5}, 5}, // degenerate segment
                                           SegmentCase{{1, 1}, {1, 1}, {1, 1 + 1e-11}, 0}));

struct TurnCase {
    P u, v;
    bool valid;
    double turn;
};

class TurnToTest : public ::testing::TestWithParam<TurnCase> {};

// The turn is 1 - cos of the angle between the vectors: 0 for the same direction, 1 for a right
// angle, 2 for opposite ones. Lengths do not matter, as {2, 0} and {5, 0} show, unless one is too
// short and the result becomes invalid.
TEST_P(TurnToTest, GivesOneMinusCosine)
{
    const TurnCase& c = GetParam();
    const VectorTurn r = P::TurnTo(c.u, c.v);
    EXPECT_EQ(r.valid, c.valid);
    EXPECT_NEAR(r.turn, c.turn, 1e-15 * (1 + c.turn));
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnToTest,
                         ::testing::Values(TurnCase{{1, 0}, {0, 1}, true, 1}, TurnCase{{2, 0}, {5, 0}, true, 0},
                                           TurnCase{{1, 0}, {-1, 0}, true, 2},
                                           TurnCase{{1, 1}, {0, 3}, true, 1 - std::sqrt(0.5)},
                                           TurnCase{{1e-8, 5e-8}, {1, 0}, false, maxDouble}, // counts as zero
                                           TurnCase{{1, 0}, {0, 0}, false, maxDouble},
                                           TurnCase{{1e-7, 0}, {0, 1}, true, 1})); // 1e-7 is not below 1e-7

struct AngleCase {
    P v;
    double angle;
};

class OppositeAngleTest : public ::testing::TestWithParam<AngleCase> {};

// The angle runs from 0 upwards without negative values: (0, 1) is negated to (0, -1), expected as
// 3 pi / 2 and not -pi / 2. The zero vector gives 0. Doubles near 3 pi / 2 are about 8.9e-16
// apart, so the tolerance leaves room for one rounding step.
TEST_P(OppositeAngleTest, GivesTheDirectionOfTheNegatedVector)
{
    EXPECT_NEAR(P::OppositeAngle(GetParam().v), GetParam().angle, 1e-15);
}

constexpr double pi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(Cases, OppositeAngleTest,
                         ::testing::Values(AngleCase{{-1, 0}, 0}, AngleCase{{0, -2}, pi / 2}, AngleCase{{1, 0}, pi},
                                           AngleCase{{0, 1}, 3 * pi / 2}, AngleCase{{1, 1}, 5 * pi / 4},
                                           AngleCase{{0, 0}, 0}));

} // namespace
