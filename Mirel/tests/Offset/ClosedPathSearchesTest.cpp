#include "Geometry/Polyline.h"
#include "Offset/ClosedPathSearches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

Path Line(P a, P b)
{
    Path path(a);
    path.LineTo(b);
    return path;
}

// The reference list of the paths, in order.
RefList References(const std::vector<Path>& paths)
{
    RefList list;
    std::int32_t id = 0;
    for (const Path& path : paths) {
        RefEntry entry;
        entry.path = &path;
        entry.id = id++;
        entry.straightLine = path.SegmentCount() == 1 &&
                             Path::KindOf(path.Segments().front()) == Path::Kind::Polyline &&
                             std::get<Path::SeqPolyline>(path.Segments().front()).points.size() == 1;
        entry.start = path.Start();
        entry.end = path.EndPoint();
        list.push_back(entry);
    }
    return list;
}

struct Search {
    explicit Search(std::vector<Path> loose, double closure = 0.001, double match = 0.005)
        : paths(std::move(loose)), references(References(paths)), closed(references, results)
    {
        closed.closureTolerance = closure;
        closed.matchTolerance = match;
        closed.minimumArea = 0.05;
    }
    std::vector<Path> paths;
    RefList references;
    std::vector<Path> results;
    BacktrackClosedPath closed;
};

TEST(ClosedPathSearchesTest, EmptyListRunsNoPass)
{
    Search s({});
    EXPECT_EQ(s.closed.Run(), -1);
    TrackDeadEnds dead(s.references, s.results);
    EXPECT_EQ(dead.Run(), -1);
    EXPECT_TRUE(s.results.empty());
}

TEST(ClosedPathSearchesTest, FourLinesCloseASquare)
{
    // Shuffled, two of them drawn the other way.
    Search s({Line({10, 0}, {10, 10}), Line({0, 10}, {10, 10}), Line({0, 0}, {10, 0}), Line({0, 0}, {0, 10})});
    EXPECT_EQ(s.closed.Run(), 1);
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_TRUE(s.references.empty());
    EXPECT_TRUE(s.closed.usedEntries.empty());
    const Path& square = s.results[0];
    EXPECT_NEAR(Length(square.EndPoint() - square.Start()), 0.0, 1e-12);
    EXPECT_NEAR(square.Length(), 40.0, 1e-9);
    EXPECT_NEAR(std::abs(square.Linearize(FineLinearizeOptions, EqualAngleMethod).SignedArea()), 100.0, 1e-9);
}

TEST(ClosedPathSearchesTest, OpenArcClosesOnItself)
{
    // A circle of radius 5 missing 0.02 mm of its length.
    const double gap = 0.02 / 5;
    Path arc(P(5, 0));
    arc.AppendArc(Path::SeqArc(P(5 * std::cos(2 * std::numbers::pi - gap), 5 * std::sin(2 * std::numbers::pi - gap)),
                               2 * std::numbers::pi - gap));
    Search s({arc}, 0.01, 0.05);
    EXPECT_EQ(s.closed.Run(), 1);
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0], arc);
}

TEST(ClosedPathSearchesTest, LoopsWithoutAreaAreRejected)
{
    // Two lines on top of each other, and a triangle of 0.03 mm².
    Search s({Line({0, 0}, {10, 0}), Line({10, 0}, {0, 0}), Line({20, 0}, {20.3, 0}), Line({20.3, 0}, {20, 0.2}),
              Line({20, 0.2}, {20, 0})});
    EXPECT_EQ(s.closed.Run(), 3); // the lines one pass each, the triangle one
    EXPECT_TRUE(s.results.empty());
    EXPECT_TRUE(s.references.empty());
    EXPECT_EQ(s.closed.usedEntries.size(), 5u);
}

TEST(ClosedPathSearchesTest, AmongEqualGapsTheOneScannedLastWins)
{
    // Both candidates lie 0.05 from the end of the first line, more than the
    // closure tolerance: the backward cursor meets the second one after the
    // forward cursor met the first.
    Search s({Line({0, 0}, {10, 0}), Line({10.05, 0}, {10.05, 10}), Line({10, 0.05}, {20, 0.05})}, 0.001, 0.1);
    s.closed.stack.push_back(s.closed.MakeStartInfo(s.references.begin()));
    double best = -1.0;
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(s.closed.Advance(best));
    ASSERT_EQ(s.closed.stack.size(), 2u);
    EXPECT_EQ(s.closed.stack.back().entry->id, 2);
    EXPECT_EQ(best, -1.0);
}

TEST(ClosedPathSearchesTest, OpenChainsAndDeadEnds)
{
    std::vector<Path> loose{Line({10, 0}, {20, 0}), Line({0, 0}, {10, 0}), Line({30, 5}, {20, 0}),
                            Line({100, 100}, {110, 100})};
    RefList references = References(loose);
    std::vector<Path> results;
    TrackDeadEnds dead(references, results);
    dead.matchTolerance = 0.005;
    EXPECT_EQ(dead.Run(), 2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NEAR(results[0].Length(), 20 + std::hypot(10, 5), 1e-9);
    const bool fromLeft = Length(results[0].Start() - P(0, 0)) < 1e-9;
    EXPECT_NEAR(Length((fromLeft ? results[0].EndPoint() : results[0].Start()) - P(30, 5)), 0.0, 1e-9);
    ASSERT_EQ(dead.DeadEndLines().size(), 1u);
    EXPECT_EQ(dead.DeadEndLines()[0].StartPoint(), P(100, 100));
    EXPECT_EQ(dead.DeadEndLines()[0].EndPoint(), P(110, 100));
    EXPECT_TRUE(references.empty());
}

} // namespace

namespace {

// An abort asked of the herald of the searches' work stops a run at its next
// test of an entry, before any entry leaves the list; without it the run
// settles them all.
TEST(ClosedPathSearchesTest, AnAbortAskedOfTheWorkStopsTheRun)
{
    std::vector<Path> lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back(Line({i * 3.0, 1.5}, {i * 3.0 + 1, 2.25}));
    for (const bool abort : {true, false}) {
        Search s(lines);
        ProgressHerald herald(1, true);
        BacktrackWork work(DefaultContourSearchBound, &herald);
        s.closed.work = &work;
        if (abort) {
            herald.RequestAbort();
            EXPECT_THROW(s.closed.Run(), AbortError);
            EXPECT_EQ(s.references.size(), 100u);
        } else {
            EXPECT_EQ(s.closed.Run(), 100);
            EXPECT_TRUE(s.references.empty());
            EXPECT_EQ(s.closed.usedEntries.size(), 100u);
        }
    }
}

} // namespace
