#include "OffsetTestSupport.h"

#include "Offset/IntersectionTable.h"
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"
#include "Offset/PiecesApart.h"
#include "Paths/RoundedRect.h"
#include "Paths/SubPath.h"

#include <gtest/gtest.h>

#include <random>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

Path CircleAt(const P& centre, double r)
{
    Path path(centre + P(r, 0));
    path.AppendAsIs(Path::SeqCircle(centre, centre + P(r, 0), Direction::Positive));
    return path;
}

Path Offsetted(Path path, double d)
{
    return Offset(path, d, OffsetType::Contour, PathByDistanceTolerance);
}

TEST(PiecesApartTest, PathsOfLinesAndArcs)
{
    Path arcThenBack(P(0, 0));
    arcThenBack.AppendArc(Path::SeqArc({10, 0}, -pi));
    arcThenBack.LineTo({5, 8});
    // A circle traced twice, as four half circles.
    Path twiceRound(P(10, 0));
    for (int k = 0; k < 4; ++k)
        twiceRound.AppendArc(Path::SeqArc({k % 2 == 0 ? -10.0 : 10.0, 0}, pi));
    Path withBezier(P(0, 0));
    withBezier.LineTo({10, 0});
    withBezier.AppendSegment(Path::SeqBezier2({10, 10}, {0, 10}));
    withBezier.LineTo({0, 0});
    struct Case {
        const char* name;
        Path path;
        bool closed;
        bool apart;
    };
    const Case cases[] = {
        {"circle", CircleAt({3, 4}, 10), true, true},
        {"circle, open: its ends meet", CircleAt({3, 4}, 10), false, false},
        {"square", Path(Rect<double, 0u>({0, 0}, {20, 20})), true, true},
        {"square grown", Offsetted(Path(Rect<double, 0u>({0, 0}, {20, 20})), 3), true, true},
        {"square shrunk: loops at the corners", Offsetted(Path(Rect<double, 0u>({0, 0}, {20, 20})), -3), true, false},
        {"rounded rectangle shrunk within its radius",
         Offsetted(RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5)), -4), true, true},
        {"rounded rectangle shrunk beyond its radius",
         Offsetted(RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5)), -6), true, false},
        {"figure eight", PiecewisePath({{0, 0}, {20, 10}, {20, 2}, {0, 10}, {0, 0}}), true, false},
        {"thin rhombus: the boxes of opposite sides touch, it turns one way once round",
         PiecewisePath({{0, 0}, {50, -1}, {100, 0}, {50, 1}, {0, 0}}), true, true},
        {"the same, open", PiecewisePath({{0, 0}, {50, -1}, {100, 0}, {50, 1}, {0, 0}}), false, false},
        {"pentagram: one way, twice round",
         PiecewisePath({{0, 10}, {5.878, -8.09}, {-9.511, 3.09}, {9.511, 3.09}, {-5.878, -8.09}, {0, 10}}), true,
         false},
        {"half circles, one way, twice round", twiceRound, true, false},
        {"running back over itself", PiecewisePath({{0, 0}, {10, 0}, {5, 0}}), false, false},
        {"open L", PiecewisePath({{0, 0}, {10, 0}, {10, 10}}), false, true},
        {"half circle, then a line back across it", arcThenBack, false, false},
        {"a Bezier segment is not judged", withBezier, true, false},
        {"no segment", Path(P(1, 1)), true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinearisedPiecesApart(c.path, c.closed), c.apart) << c.name << "|";
}

// Outlines of straight runs alone, which the turns of their directions tell
// before any angle is worked out: a convex one of many corners (its turns
// add up to a whole turn), one turning once round but both ways, and ones
// turning one way more than once round.
TEST(PiecesApartTest, StraightOutlinesTurningOnceOneWay)
{
    auto polygon = [](int corners, int step, double radius) {
        Path path(P(radius, 0));
        for (int i = 1; i <= corners; ++i) {
            const double a = 2 * pi * (i * step % corners) / corners;
            path.LineTo({radius * std::cos(a), radius * std::sin(a)});
        }
        return path;
    };
    Path squareTwice(P(0, 0));
    for (int k = 0; k < 2; ++k)
        squareTwice.Segments().emplace_back(Path::SeqPolyline(std::vector<P>{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    struct Case {
        const char* name;
        Path path;
        bool once;
    };
    const Case cases[] = {
        {"convex, 40 corners", polygon(40, 1, 25), true},
        {"convex, clockwise", PiecewisePath({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}), true},
        {"one corner turned in", PiecewisePath({{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}, {0, 0}}), false},
        {"seven-pointed star, three times round", polygon(7, 3, 25), false},
        {"square twice round, in two runs", squareTwice, false},
        {"square shrunk: loops at the corners", Offsetted(Path(Rect<double, 0u>({0, 0}, {20, 20})), -3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutlineTurnsOnceOneWay(c.path), c.once) << c.name;
}

// Outlines of two pieces, which a linearisation with the fine tolerance
// takes for convex only where one piece is an arc cut into several chords;
// wherever it does, the sweep over that linearisation finds no meeting and
// the loop analysis finds no loop, as the sweep's own analysis does not.
TEST(PiecesApartTest, TwoPieceOutlinesConvexOnceLinearised)
{
    auto outline = [](const P& from, const P& to, double firstSweep, double secondSweep) {
        Path path(from);
        if (firstSweep == 0.0)
            path.LineTo(to);
        else
            path.AppendArc(Path::SeqArc(to, firstSweep));
        if (secondSweep == 0.0)
            path.LineTo(from);
        else
            path.AppendArc(Path::SeqArc(from, secondSweep));
        return path;
    };
    const double tolerance = FineLinearizeOptions.tolerance;
    struct Case {
        const char* name;
        Path path;
        bool convex;
    };
    const Case cases[] = {
        {"two half circles", outline({-35, 5}, {45, 5}, pi, pi), true},
        {"two half circles, clockwise", outline({-35, 5}, {45, 5}, -pi, -pi), true},
        {"a half circle closed by its diameter", outline({3, -2}, {3, 18}, 0, pi), true},
        {"a lens of two shallow arcs", outline({-6, 1}, {14, 7}, 0.4, 0.4), true},
        {"a lens so flat that both arcs are linearised as their chord", outline({-6, 1}, {14, 7}, 2e-4, 2e-4), false},
        {"a half circle turned against the other", outline({-35, 5}, {45, 5}, pi, -pi), false},
        {"a line there and back", outline({-6, 1}, {14, 7}, 0, 0), false},
        {"two half circles open at the start",
         [] {
             Path path(P(-35, 5));
             path.AppendArc(Path::SeqArc({45, 5}, pi));
             path.AppendArc(Path::SeqArc({-35, 5.5}, pi));
             return path;
         }(),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(OutlineTurnsOnceOneWay(c.path)) << c.name;
        EXPECT_EQ(LinearisedOutlineConvex(c.path, tolerance), c.convex) << c.name;
        if (!c.convex)
            continue;
        const std::vector<LoopDetection::TiePathLengthSum> pieces{
            LoopDetection::TiePathLengthSum(TiePath(c.path, {EqualAngleMethod, FineLinearizeOptions}))};
        EXPECT_TRUE(FindIntersections(pieces, {}).empty()) << c.name;
        const LoopDetection analysed(c.path, true, FineLinearizeOptions);
        const LoopDetection whole(c.path, true, FineLinearizeOptions, true);
        EXPECT_FALSE(analysed.HasLoop(0.0)) << c.name;
        EXPECT_FALSE(whole.HasLoop(0.0)) << c.name;
        EXPECT_TRUE(analysed.RemoveLoops(c.path.Length()) == whole.RemoveLoops(c.path.Length())) << c.name;
    }
    EXPECT_FALSE(LinearisedOutlineConvex(outline({-35, 5}, {45, 5}, pi, pi), std::nan(""))) << "no tolerance";
}

// A closed path of lines and arcs round a centre: a random star of 4 to 12
// corners, some sides bulging as arcs.
Path RandomStar(std::mt19937& random)
{
    std::uniform_real_distribution<double> radius(10, 40), bulge(-1.2, 1.2), unit(0, 1);
    std::uniform_int_distribution<int> corners(4, 12);
    const int n = corners(random);
    std::vector<P> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * pi * (i + 0.8 * unit(random)) / n;
        const double r = radius(random);
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Path path(points[0]);
    for (int i = 1; i <= n; ++i) {
        const P& next = points[static_cast<std::size_t>(i % n)];
        if (unit(random) < 0.4)
            path.AppendArc(Path::SeqArc(next, bulge(random)));
        else
            path.LineTo(next);
    }
    return path;
}

// Whether the test finds the path's pieces apart; when it does, expects
// the intersection sweep over the path's fine linearisation to find nothing.
bool ApartWithoutMeetings(const Path& path, bool closed, int round)
{
    if (!LinearisedPiecesApart(path, closed))
        return false;
    const std::vector<LoopDetection::TiePathLengthSum> pieces{
        LoopDetection::TiePathLengthSum(TiePath(path, {EqualAngleMethod, FineLinearizeOptions}))};
    EXPECT_TRUE((closed ? FindIntersections(pieces, {}) : FindIntersections({}, pieces)).empty()) << "round " << round;
    return true;
}

// Whenever the test says the pieces lie apart, the intersection sweep over
// the path's fine linearisation finds nothing.
TEST(PiecesApartTest, ApartPathsHaveNoMeetings)
{
    std::mt19937 random(1301);
    std::uniform_real_distribution<double> distance(-6, 6);
    int apart = 0, tried = 0;
    for (int round = 0; round < 150; ++round) {
        Path path = RandomStar(random);
        if (round % 2 == 1)
            path = Offsetted(path, distance(random));
        // Every third path open, cut short before its last corner.
        const bool closed = round % 3 != 0;
        if (!closed)
            path = SubPath(path, Interval(0, path.EndParameter() - 0.5), 1e-10);
        ++tried;
        apart += ApartWithoutMeetings(path, closed, round);
    }
    EXPECT_GT(apart, tried / 5);
    EXPECT_LT(apart, tried);
}

// The same for random walks of short lines and arcs that turn often, come
// back near themselves and run along their own pieces: paths that the test
// has to tell apart at their joins.
TEST(PiecesApartTest, WalksThatComeNearThemselves)
{
    std::mt19937 random(1311);
    std::uniform_real_distribution<double> turn(-1.5, 1.5), length(0.5, 6), sweep(-3, 3), unit(0, 1);
    int apart = 0;
    for (int round = 0; round < 800; ++round) {
        Path path(P(0, 0));
        double heading = 0;
        const int steps = 2 + round % 8;
        for (int i = 0; i < steps; ++i) {
            heading += unit(random) < 0.2 ? (unit(random) < 0.5 ? pi / 2 : -pi) : turn(random);
            const P next = path.EndPoint() + length(random) * P(std::cos(heading), std::sin(heading));
            if (unit(random) < 0.5)
                path.AppendArc(Path::SeqArc(next, sweep(random)));
            else
                path.LineTo(next);
        }
        // Closed as the loop detection closes it, with a line back to the start.
        const bool closed = round % 2 == 0;
        if (closed)
            path.LineTo(path.Start());
        apart += ApartWithoutMeetings(path, closed, round);
    }
    EXPECT_GT(apart, 100);
}

} // namespace

namespace {

// A loop detection that finds the pieces apart builds its tie list only
// when asked for it, the same as any other.
TEST(PiecesApartTest, TheTieListIsBuiltWhenAskedFor)
{
    const Path circle = CircleAt({0, 0}, 40);
    const LoopDetection loops(circle, true, FineLinearizeOptions);
    EXPECT_TRUE(loops.Loops().empty());
    EXPECT_FALSE(loops.HasLoop(0));
    const TiePath tied(circle, {EqualAngleMethod, FineLinearizeOptions});
    ASSERT_EQ(loops.Piece().ties.size(), tied.ties.size());
    EXPECT_EQ(loops.Piece().ties.back().point, tied.ties.back().point);
    EXPECT_NEAR(loops.Piece().TotalLength(), 2 * pi * 40, 0.01);
    const Path kept = loops.RemoveLoops(1e9);
    EXPECT_NEAR(kept.Length(), 2 * pi * 40, 1e-9);
    EXPECT_FALSE(loops.CollectLoops({0.4, 1e-4, 1e-3}).first);
}

} // namespace
