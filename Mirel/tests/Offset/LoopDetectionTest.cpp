#include "OffsetTestSupport.h"

#include "Geometry/Polyline.h"
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"
#include "Offset/TieSubPath.h"
#include "Paths/RoundedRect.h"
#include "Regions/RegionArea.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <thread>
#include <utility>
#include <vector>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

constexpr double pi = std::numbers::pi;

// A closed figure eight: a right lobe over (20,10) and (20,2) and a larger
// left one over (0,10) and (0,0), crossing at (100/9, 50/9).
Path FigureEight()
{
    return PiecewisePath({{0, 0}, {20, 10}, {20, 2}, {0, 10}});
}

const P eightCrossing(100.0 / 9, 50.0 / 9);

double LobeLength(const P& a, const P& b)
{
    return eightCrossing.DistanceTo(a) + a.DistanceTo(b) + b.DistanceTo(eightCrossing);
}

TEST(LoopDetectionTest, PathWithoutCrossingsHasNoLoops)
{
    Path path(P(0, 0));
    path.LineTo({10, 0});
    path.AppendArc(Path::SeqArc({10, 10}, pi));
    path.LineTo({0, 10});
    const LoopDetection loops(path, true, FineLinearizeOptions);
    EXPECT_TRUE(loops.Loops().empty());
    EXPECT_FALSE(loops.IsDegenerate());
    EXPECT_FALSE(loops.HasLoop(0));
    // The work path, closed by a line, rebuilt exactly from its ties.
    const Path kept = loops.RemoveLoops(1e9);
    EXPECT_EQ(kept.Start(), P(0, 0));
    EXPECT_EQ(kept.EndPoint(), P(0, 0));
    EXPECT_NEAR(kept.Length(), 20 + 5 * pi + 10, 1e-9);
    EXPECT_TRUE(loops.LoopPoints(0).empty());
}

TEST(LoopDetectionTest, FigureEightKeepsTheLobesUpToTheLimit)
{
    const LoopDetection loops(FigureEight(), true, FineLinearizeOptions);
    const double small = LobeLength({20, 10}, {20, 2}), large = LobeLength({0, 10}, {0, 0});
    ASSERT_EQ(loops.Loops().size(), 1u);
    EXPECT_NEAR(loops.Loops().front().size, small, 1e-9);
    EXPECT_LT(loops.Loops().front().crossing.DistanceTo(eightCrossing), 1e-12);
    EXPECT_TRUE(loops.HasLoop(small - 1));
    EXPECT_FALSE(loops.HasLoop(large));

    EXPECT_NEAR(loops.RemoveLoops(small - 1).Length(), small + large, 1e-9);
    std::vector<Path> removed;
    const Path kept = loops.RemoveLoops(small + 1, &removed);
    EXPECT_NEAR(kept.Length(), large, 1e-9);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_NEAR(removed.front().Length(), small, 1e-9);
    EXPECT_EQ(loops.LoopPoints(0).size(), 1u);
    EXPECT_TRUE(loops.LoopPoints(small).empty());
}

// An open path with a small loop: the loop between the two passes of the
// crossing, never the rest of the path.
TEST(LoopDetectionTest, OpenPathLoopLiesBetweenTheCrossings)
{
    const Path path = PiecewisePath({{0, 0}, {10, 0}, {10, 2}, {8, 2}, {8, -2}, {20, -2}});
    const LoopDetection loops(path, false, FineLinearizeOptions);
    ASSERT_EQ(loops.Loops().size(), 1u);
    const LoopRecord& loop = loops.Loops().front();
    EXPECT_NEAR(loop.interval.Lower(), 0.8, 1e-12);
    EXPECT_NEAR(loop.interval.Upper(), 3.5, 1e-12);
    EXPECT_EQ(loop.crossing, P(8, 0));
    EXPECT_NEAR(loop.size, 2 + 2 + 2 + 2, 1e-12);
    const Path kept = loops.RemoveLoops(10);
    EXPECT_NEAR(kept.Length(), 8 + 2 + 12, 1e-9);
    EXPECT_EQ(kept.EndPoint(), P(20, -2));
}

// A point that repeats (a piece of zero length) just before the crossing
// edge: the crossing's parameter lies on the piece after the repeat, not
// spread over the zero-length piece.
TEST(LoopDetectionTest, RepeatedPointBeforeACrossing)
{
    const Path path = PiecewisePath({{0, 0}, {10, 0}, {10, 2}, {8, 2}, {8, 2}, {8, -2}, {20, -2}});
    const LoopDetection loops(path, false, FineLinearizeOptions);
    ASSERT_EQ(loops.Loops().size(), 1u);
    const LoopRecord& loop = loops.Loops().front();
    EXPECT_NEAR(loop.interval.Lower(), 0.8, 1e-12);
    EXPECT_NEAR(loop.interval.Upper(), 4.5, 1e-12);
    EXPECT_NEAR(loop.size, 8, 1e-12);
    const Path kept = loops.RemoveLoops(10);
    EXPECT_NEAR(kept.Length(), 8 + 2 + 12, 1e-9);
    EXPECT_EQ(kept.EndPoint(), P(20, -2));
}

// The rounded rectangle 100 x 50 with corner radius 5, offset inwards and
// cleared of every loop up to half its length. Beyond the corner radius the
// corner arcs collapse into repeated points and the result is the plain
// rectangle.
TEST(LoopDetectionTest, InwardOffsetsOfARoundedRectangle)
{
    for (int step = 1; step <= 20; ++step) {
        const double d = -step;
        const double width = 100 - 2 * step, height = 50 - 2 * step;
        const double r = std::max(0.0, 5.0 - step);
        const double area = width * height - (4 - pi) * r * r;
        const double length = 2 * (width + height) - (8 - 2 * pi) * r;

        Path source = RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5));
        const Path raw = Offset(source, d, OffsetType::Contour, PathByDistanceTolerance);
        const LoopDetection loops(raw, true, FineLinearizeOptions);
        const Path kept = loops.RemoveLoops(raw.Length() / 2);
        EXPECT_LT(kept.EndPoint().DistanceTo(kept.Start()), 1e-9) << "d = " << d;
        EXPECT_NEAR(kept.Length(), length, length * 1e-6) << "d = " << d;
        EXPECT_NEAR(RegionArea(kept, {EqualAngleMethod, FineLinearizeOptions}), area, area * 1e-5) << "d = " << d;
    }
    // The two the collapse used to break worst.
    const double cases[][3] = {{-6, 3344, 252}, {-20, 600, 140}};
    for (const auto& [d, area, length] : cases) {
        Path source = RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5));
        const Path raw = Offset(source, d, OffsetType::Contour, PathByDistanceTolerance);
        const Path kept = LoopDetection(raw, true, FineLinearizeOptions).RemoveLoops(raw.Length() / 2);
        EXPECT_NEAR(RegionArea(kept, {EqualAngleMethod, FineLinearizeOptions}), area, 1e-9) << "d = " << d;
        EXPECT_NEAR(kept.Length(), length, 1e-9) << "d = " << d;
    }
}

// The loops of an analysis and the pieces of its path are kept in rooms
// that an analysis leaves to the next one on its thread: one made after an
// analysis of a larger path with more loops gives what it gives on a thread
// of its own.
TEST(LoopDetectionTest, AnalysisAfterALargerOneGivesItsOwnLoops)
{
    struct Result {
        std::vector<LoopRecord> loops;
        double keptLength = 0.0;
        std::size_t keptSegments = 0;
    };
    auto analyse = [](const Path& path) {
        const LoopDetection detection(path, true, FineLinearizeOptions);
        const Path kept = detection.RemoveLoops(path.Length() / 2);
        return Result{detection.Loops(), kept.Length(), kept.SegmentCount()};
    };
    Result alone;
    std::thread([&] { alone = analyse(FigureEight()); }).join();
    ASSERT_EQ(alone.loops.size(), 1u);

    Path source = RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5));
    const Path larger = Offset(source, -6, OffsetType::Contour, PathByDistanceTolerance);
    ASSERT_GT(analyse(larger).loops.size(), alone.loops.size());
    const Result after = analyse(FigureEight());
    ASSERT_EQ(after.loops.size(), alone.loops.size());
    for (std::size_t i = 0; i < after.loops.size(); ++i) {
        EXPECT_EQ(after.loops[i].interval, alone.loops[i].interval);
        EXPECT_EQ(after.loops[i].crossing, alone.loops[i].crossing);
        EXPECT_EQ(after.loops[i].first, alone.loops[i].first);
        EXPECT_EQ(after.loops[i].last, alone.loops[i].last);
        EXPECT_EQ(after.loops[i].size, alone.loops[i].size);
    }
    EXPECT_EQ(after.keptLength, alone.keptLength);
    EXPECT_EQ(after.keptSegments, alone.keptSegments);
}

// A ring of half circles bulging outwards, their ends evenly on a circle
// of the radius round the origin.
Path ScallopedRing(int arcs, double radius)
{
    auto at = [&](int k) { return P(radius * std::cos(2 * pi * k / arcs), radius * std::sin(2 * pi * k / arcs)); };
    Path ring(at(0));
    for (int k = 1; k <= arcs; ++k)
        ring.AppendArc(Path::SeqArc(at(k % arcs), -pi));
    return ring;
}

// A ring of many half circles offset both ways: every loop between
// neighbouring arcs is cut, and the path left has none of them, its
// stretches along the remaining arcs in one piece each.
TEST(LoopDetectionTest, ManyLoopsOfAScallopedRingAreAllCut)
{
    const int arcs = 120;
    const Path source = ScallopedRing(arcs, 30);
    for (double d : {-0.3, 1.0}) {
        Path path = source;
        const Path raw = Offset(path, d, OffsetType::Contour, PathByDistanceTolerance);
        const LoopDetection loops(raw, true, FineLinearizeOptions);
        std::vector<Path> removed;
        const Path kept = loops.RemoveLoops(raw.Length() / 2, &removed);
        // Enough cuts that the parameter set left has to be searched.
        ASSERT_GT(removed.size(), static_cast<std::size_t>(arcs / 4)) << "d = " << d;
        EXPECT_LT(kept.EndPoint().DistanceTo(kept.Start()), 1e-9) << "d = " << d;
        EXPECT_FALSE(LoopDetection(kept, true, FineLinearizeOptions).HasLoop(1e-6)) << "d = " << d;
    }
}

// A ring of half circles whose offset has hundreds of loops: they come
// ascending by size, loops of about the same size ascending by their
// interval, as for a few loops.
TEST(LoopDetectionTest, ManyLoopsAreOrderedBySizeThenInterval)
{
    Path path = ScallopedRing(200, 50);
    const Path raw = Offset(path, 2.0, OffsetType::Contour, PathByDistanceTolerance);
    const LoopDetection detection(raw, true, FineLinearizeOptions);
    const std::vector<LoopRecord>& loops = detection.Loops();
    ASSERT_GT(loops.size(), 256u);
    std::size_t sizes = 1;
    for (std::size_t i = 1; i < loops.size(); ++i) {
        const LoopRecord &a = loops[i - 1], &b = loops[i];
        const double reach = (std::fabs(std::max(a.size, b.size)) + 1.0) * 1e-10;
        if (std::fabs(a.size - b.size) < reach) {
            EXPECT_TRUE(a.interval.Lower() < b.interval.Lower() ||
                        (a.interval.Lower() == b.interval.Lower() && a.interval.Upper() < b.interval.Upper()))
                << "loops " << i - 1 << " and " << i;
        } else {
            EXPECT_LT(a.size, b.size) << "loops " << i - 1 << " and " << i;
            ++sizes;
        }
    }
    // Several sizes, each shared by many loops.
    EXPECT_GT(sizes, 1u);
    EXPECT_LT(sizes, loops.size() / 10);
}

// A loop inside a loop: the inner one goes first, the outer one is still
// cut since both its ends remain. A loop that begins inside a loop already
// cut is skipped.
TEST(LoopDetectionTest, NestedAndInterleavedLoops)
{
    // Out along y = 0, a large loop back across it at x = 2, and inside the
    // large loop a small one crossing at (6, 5).
    const Path nested =
        PiecewisePath({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 4}, {7, 4}, {7, 5}, {2, 5}, {2, -3}, {20, -3}});
    const LoopDetection loops(nested, false, FineLinearizeOptions);
    ASSERT_EQ(loops.Loops().size(), 2u);
    EXPECT_EQ(loops.Loops()[0].crossing, P(6, 5));
    EXPECT_EQ(loops.Loops()[1].crossing, P(2, 0));
    const Path kept = loops.RemoveLoops(1000);
    EXPECT_NEAR(kept.Length(), 2 + 3 + 18, 1e-9);

    // Two loops that share a stretch of path: the second one's first
    // crossing lies inside the first loop.
    const Path interleaved = PiecewisePath({{0, 0}, {4, 0}, {4, 3}, {2, 3}, {2, -2}, {6, -2}, {6, 1}, {3, 1}, {3, 5}});
    const LoopDetection both(interleaved, false, FineLinearizeOptions);
    ASSERT_GE(both.Loops().size(), 2u);
    std::vector<Path> removed;
    both.RemoveLoops(1000, &removed);
    EXPECT_EQ(removed.size(), 1u);
}

TEST(LoopDetectionTest, BackAndForthIsDegenerate)
{
    const Path path = PiecewisePath({{0, 0}, {10, 0}, {10, 5}, {10, 0}, {0, 0}});
    const LoopDetection loops(path, true, FineLinearizeOptions);
    EXPECT_TRUE(loops.IsDegenerate());
    EXPECT_TRUE(loops.HasLoop(1e9));
    EXPECT_FALSE(loops.CollectLoops({0.1, 1e-6, 1e-3}).first);
}

TEST(LoopDetectionTest, ContourDrawnTwiceIsCopies)
{
    const Path twice = PiecewisePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    const LoopDetection loops(twice, true, FineLinearizeOptions);
    EXPECT_TRUE(loops.HasLoop(0.4));
    const auto [copies, main] = loops.CollectLoops({0.4, 1e-4, 1e-3});
    EXPECT_TRUE(copies);
    EXPECT_NEAR(main.Length(), 40, 1e-9);

    // The second round a little larger: not a copy.
    const Path differing =
        PiecewisePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10.5, 0}, {10.5, 10.5}, {0, 10.5}, {0, 0}});
    const LoopDetection other(differing, true, FineLinearizeOptions);
    EXPECT_FALSE(other.CollectLoops({0.4, 1e-4, 1e-3}).first);
    // Open paths are never copies.
    EXPECT_FALSE(LoopDetection(twice, false, FineLinearizeOptions).CollectLoops({0.4, 1e-4, 1e-3}).first);
}

// Copies are told apart by what is left of their symmetric difference once
// it is shrunk by 0.0001 mm, not by their intersection (which for two true
// copies is their whole area).
TEST(LoopDetectionTest, CopiesAreJudgedByTheirDifference)
{
    const Path square(Rect<double, 0u>({0, 0}, {10, 10}));
    const Path moved(Rect<double, 0u>({0.3, 0}, {10.3, 10}));
    EXPECT_TRUE(AreCopies(square, {square, square.Reversed()}, 1e-4, 1e-3));
    EXPECT_FALSE(AreCopies(square, {moved}, 1e-4, 1.0));
    EXPECT_FALSE(AreCopies(square, {square}, 200, 1e-3)); // the main copy is too small
}

// An analysis that takes its path over, and one that hands its result over,
// give what the copying forms give: the open path closed by a line (no
// loops), the figure eight on its pieces and on its whole linearisation,
// with the loops cut out and listed.
TEST(LoopDetectionTest, MovingFormsGiveTheCopyingResults)
{
    Path open(P(0, 0));
    open.LineTo({10, 0});
    open.AppendArc(Path::SeqArc({10, 10}, pi));
    open.LineTo({0, 10});
    const struct {
        Path path;
        bool whole;
        double size;
    } cases[] = {
        {open, false, 1e9}, {FigureEight(), false, 1e9}, {FigureEight(), true, 1e9}, {FigureEight(), false, 0}};
    for (const auto& c : cases) {
        const LoopDetection copying(c.path, true, FineLinearizeOptions, c.whole);
        std::vector<Path> removed, movedRemoved;
        const Path kept = copying.RemoveLoops(c.size, &removed);
        Path taken = c.path;
        LoopDetection moving(std::move(taken), true, FineLinearizeOptions, c.whole);
        EXPECT_EQ(moving.Loops().size(), copying.Loops().size());
        const Path handed = std::move(moving).RemoveLoops(c.size, &movedRemoved);
        EXPECT_TRUE(handed == kept) << handed;
        EXPECT_EQ(handed.EndPoint(), handed.Start());
        EXPECT_TRUE(movedRemoved == removed);
    }
}

TEST(LoopDetectionTest, RecordWithoutReferenceIsABug)
{
    const LoopDetection loops(FigureEight(), true, FineLinearizeOptions);
    IntersectionRecord<LoopDetection::TiePathLengthSum> record;
    try {
        OffsetCurve(loops.Piece(), record);
        FAIL();
    } catch (const Bug& e) {
        EXPECT_EQ(e.Message(), "OffsetCurve: no point refernce point");
    }
}

TEST(LoopDetectionTest, LengthListSkipsRepeatedPoints)
{
    const TiePath tied(PiecewisePath({{0, 0}, {3, 4}, {3, 4}, {3, 0}}), {EqualAngleMethod, FineLinearizeOptions});
    const LoopDetection::TiePathLengthSum sum(tied);
    ASSERT_EQ(sum.lengths.size(), 3u);
    EXPECT_EQ(sum.lengths[1].parameter, 1.0);
    EXPECT_EQ(sum.lengths[1].leaving, 2.0);
    EXPECT_EQ(sum.lengths[2].leaving, 3.0);
    EXPECT_EQ(sum.lengths[2].parameter, 3.0);
    EXPECT_EQ(sum.lengths[2].length, 9.0);
    EXPECT_EQ(sum.TotalLength(), 9.0);
}

// The part of a tie path between two parameters passes the tie points in
// it, also when there is only one.
TEST(TieSubPathTest, PartsPassTheirTiePoints)
{
    const TiePath tied(PiecewisePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {EqualAngleMethod, FineLinearizeOptions});
    struct Case {
        Interval parameters;
        P start, end;
        double length;
    };
    const Case cases[] = {
        {{0.5, 1.5}, {5, 0}, {10, 5}, 10},       // one tie point inside
        {{0.5, 2.5}, {5, 0}, {5, 10}, 20},       // two
        {{0, 3}, {0, 0}, {0, 10}, 30},           // the whole path
        {{1.25, 1.75}, {10, 2.5}, {10, 7.5}, 5}, // none: the straight piece between the ends
        {{1.5, 1.5}, {10, 5}, {10, 5}, 0},
    };
    for (const Case& c : cases) {
        const Path part = TieSubPath(tied, c.parameters, 1e-10);
        EXPECT_EQ(part.Start(), c.start) << c.parameters;
        EXPECT_EQ(part.EndPoint(), c.end) << c.parameters;
        EXPECT_NEAR(part.Length(), c.length, 1e-12) << c.parameters;
    }
}

// Parts joined at a crossing continue from where the one before ended; a
// last part within one piece of the linearisation still closes the path.
TEST(TieSubPathTest, JoinedPartsContinueEachOther)
{
    const TiePath bowTie(PiecewisePath({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}),
                         {EqualAngleMethod, FineLinearizeOptions});
    const Path joined = JoinTieSubPaths(bowTie, {Interval(0, 0.5), Interval(2.5, 4)}, 1e-10);
    EXPECT_EQ(joined.Start(), P(0, 0));
    EXPECT_EQ(joined.EndPoint(), P(0, 0));
    EXPECT_NEAR(joined.Length(), 2 * std::hypot(5, 5) + 10, 1e-12);

    const Path closing = JoinTieSubPaths(bowTie, {Interval(0.5, 2.5), Interval(3.25, 3.75)}, 1e-10);
    EXPECT_EQ(closing.Start(), P(5, 5));
    EXPECT_EQ(closing.EndPoint(), P(0, 2.5));
}

// The whole part from a path's first tie to its last, the path taken over,
// is the one TieSubPath builds: an arc, a straight run or a curve first
// (rebuilt from its own range), a straight run after a straight run (it
// runs on) or without points, a single segment, and a last tie short of
// the path's end (built by TieSubPath itself).
TEST(TieSubPathTest, WholePartTakenOverIsTheBuiltOne)
{
    const double pi = std::numbers::pi;
    Path arcFirst(P(-45, 1e-15));
    arcFirst.AppendArc(Path::SeqArc({45, -5e-15}, pi));
    arcFirst.LineTo({45, 0});
    arcFirst.AppendArc(Path::SeqArc({-45, 1e-15}, pi));
    arcFirst.LineTo({-45, 1e-15});
    Path runs = PiecewisePath({{0, 0}, {10, 0}, {10, 10}});
    runs.Segments().emplace_back(Path::SeqPolyline({{0, 10}, {0, 0}}));
    runs.AppendArc(Path::SeqArc({0, 0.5}, 0.3));
    Path lone(P(3, 4));
    lone.AppendArc(Path::SeqArc({-3, 4}, 2.0));
    Path flatArc(P(0, 0));
    flatArc.AppendArc(Path::SeqArc({10, 0}, 1e-7));
    flatArc.LineTo({0, 0});
    Path emptyRun(P(3, 4));
    emptyRun.AppendArc(Path::SeqArc({-3, 4}, 2.0));
    emptyRun.Segments().emplace_back(Path::SeqPolyline());
    emptyRun.LineTo({3, 4});
    Path curveFirst(P(0, 0));
    curveFirst.Segments().emplace_back(Path::SeqBezier2({5, 5}, {10, 0}));
    curveFirst.AppendArc(Path::SeqArc({0, 0}, -1.0));
    struct Case {
        const char* name;
        Path path;
        double lastParameter;
    };
    const Case cases[] = {
        {"arc first", arcFirst, 4},
        {"straight runs first", runs, 3},
        {"one arc", lone, 1},
        {"flat arc first", flatArc, 2},
        {"a straight run without points after an arc", emptyRun, 3},
        {"a Bezier first", curveFirst, 2},
        {"last tie short of the end", arcFirst, 3.5},
    };
    for (const Case& c : cases) {
        const Tie first{c.path.Start(), 0.0}, last{c.path.EndPoint(), c.lastParameter};
        const Path built = TieSubPath(c.path, {first, last}, Interval(0, c.path.EndParameter()), 1e-10);
        EXPECT_TRUE(WholeTieSubPath(Path(c.path), first, last, 1e-10) == built) << c.name;
    }
}

// ---- Random self-intersecting closed paths.

// A closed path of straight pieces and arcs through random points.
Path RandomClosedPath(std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    std::uniform_real_distribution<double> sweep(-1.5, 1.5);
    std::uniform_int_distribution<int> points(5, 11), kind(0, 2);
    const P start(coordinate(random), coordinate(random));
    Path path(start);
    const int n = points(random);
    for (int i = 0; i < n; ++i) {
        const P next(coordinate(random), coordinate(random));
        if (kind(random) == 0)
            path.AppendArc(Path::SeqArc(next, sweep(random)));
        else
            path.LineTo(next);
    }
    path.LineTo(start);
    return path;
}

struct Crossing {
    double loopLength;
};

// Every proper crossing of two non-neighbouring pieces of the closed
// polyline, with the shorter of the two ways round between its passes.
std::vector<Crossing> SelfCrossings(const Polyline& polyline)
{
    std::vector<P> pts{polyline.Start()};
    pts.insert(pts.end(), polyline.Points().begin(), polyline.Points().end());
    std::vector<double> along{0.0};
    for (std::size_t i = 1; i < pts.size(); ++i)
        along.push_back(along.back() + pts[i - 1].DistanceTo(pts[i]));
    const double total = along.back();
    const std::size_t m = pts.size() - 1;
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i + 2; j < m; ++j) {
            if (i == 0 && j == m - 1)
                continue;
            const P a = pts[i], b = pts[i + 1], c = pts[j], d = pts[j + 1];
            const double den = Cross(b - a, d - c);
            if (den == 0)
                continue;
            const double s = Cross(c - a, d - c) / den, t = Cross(c - a, b - a) / den;
            if (s <= 0 || s >= 1 || t <= 0 || t >= 1)
                continue;
            const double first = along[i] + s * a.DistanceTo(b), second = along[j] + t * c.DistanceTo(d);
            crossings.push_back({std::min(second - first, total - (second - first))});
        }
    }
    return crossings;
}

TEST(LoopDetectionTest, RemovingLoopsLeavesNoCrossing)
{
    std::mt19937 random(16);
    int selfIntersecting = 0;
    for (int round = 0; round < 40; ++round) {
        const Path path = RandomClosedPath(random);
        const LoopDetection loops(path, true, FineLinearizeOptions);
        if (loops.IsDegenerate() || loops.Loops().empty())
            continue;
        ++selfIntersecting;
        const Path kept = loops.RemoveLoops(path.Length() / 2);
        EXPECT_GT(kept.Length(), 0) << "round " << round;
        EXPECT_LT(kept.EndPoint().DistanceTo(kept.Start()), 1e-9) << "round " << round;
        const Polyline line = kept.Linearize(FineLinearizeOptions, EqualAngleMethod);
        for (const Crossing& c : SelfCrossings(line))
            EXPECT_LE(c.loopLength, FineLinearizeOptions.tolerance) << "round " << round;
    }
    EXPECT_GT(selfIntersecting, 25);
}

} // namespace

// A path analysed on its pieces is not kept beside them: where it is asked
// for (nothing to cut, its tie path, a copy of the analysis), it comes back
// segment for segment as given, also with runs that follow each other and
// runs between arcs; a path that had to be closed comes back closed.
TEST(LoopDetectionTest, PathAnalysedOnItsPiecesComesBackAsGiven)
{
    // A figure eight whose right lobe is an arc: a run of three points, the
    // arc, two runs one after the other (the second back to the start).
    Path eight(P(0.5, -0.25));
    eight.LineTo(P(20.25, 10.5));
    eight.LineTo(P(21.5, 8.75));
    eight.LineTo(P(20.75, 6.25));
    eight.AppendArc(Path::SeqArc(P(19.5, 2.125), -1.25));
    eight.AppendAsIs(Path::SeqPolyline({P(9.75, 6.5), P(0.25, 10.75)}));
    eight.AppendAsIs(Path::SeqPolyline({P(-1.5, 4.5), P(0.5, -0.25)}));
    Path open = eight;
    open.Segments().pop_back();
    Path openClosed = open;
    openClosed.LineTo(open.Start());

    struct Case {
        const char* name;
        Path path, expected;
        bool loops;
    };
    Path ring = ScallopedRing(14, 9.5);
    const Path scallops = Offset(ring, -0.4, OffsetType::Contour, PathByDistanceTolerance);
    const Case cases[] = {
        {"a figure eight of runs and an arc", eight, eight, true},
        {"the same without its closing runs, closed by a line", open, openClosed, true},
        {"a rounded rectangle grown: its pieces lie apart", RoundedRectToPath(RoundedRect({1, 2}, {61, 33}, 4.5)),
         RoundedRectToPath(RoundedRect({1, 2}, {61, 33}, 4.5)), false},
        {"the inward offset of a scalloped ring", scallops, scallops, true},
    };
    for (const Case& c : cases) {
        const LoopDetection analysis(c.path, true, FineLinearizeOptions);
        ASSERT_EQ(!analysis.Loops().empty(), c.loops) << c.name;
        const LoopDetection copy = analysis;
        EXPECT_TRUE(analysis.RemoveLoops(0.0) == c.expected) << c.name;
        EXPECT_TRUE(analysis.Piece().path == c.expected) << c.name;
        EXPECT_TRUE(copy.RemoveLoops(0.0) == c.expected) << c.name;
        EXPECT_TRUE(LoopDetection(c.path, true, FineLinearizeOptions).RemoveLoops(0.0) == c.expected) << c.name;
        // The pieces rebuild the path the loops are cut from as well.
        if (c.loops) {
            const double all = c.expected.Length();
            EXPECT_TRUE(LoopDetection(c.path, true, FineLinearizeOptions).RemoveLoops(all) ==
                        LoopDetection(Path(c.path), true, FineLinearizeOptions).RemoveLoops(all))
                << c.name;
        }
    }
}
