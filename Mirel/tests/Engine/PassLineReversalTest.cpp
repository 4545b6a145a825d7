/*
 * Checks pass lines run backwards, the length of a line's own arc, a table of line sets found by
 * keys, path times, and the engine's answer about working chains. The reversal tests change one
 * closed chain in place: lines, corner radii, arc angles and chord lists have to turn together, so
 * that a second reversal restores the lines. Expected times are put together from the estimator's
 * CornerMoveTime, so those tests check how moves are added up and which angles they get.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Milling/PassLine.h"
#include "Engine/Milling/PassLineReversal.h"
#include "Engine/MirelEngine.h"
#include "Engine/Work/LineSetTable.h"
#include "EstimatorFixture.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using PassLineFixture::Line;

namespace {

// Compares angles, lengths and engine values with ==, without a tolerance, so a double reversal
// must restore them exactly.
bool SameLine(const DLine& a, const DLine& b)
{
    return DPointEquals(a.start, b.start) && DPointEquals(a.end, b.end) && a.start.angle == b.start.angle &&
           a.end.angle == b.end.angle && a.start.mark == b.start.mark && a.end.mark == b.end.mark && a.dir == b.dir &&
           a.length == b.length && a.engineValues == b.engineValues && a.engineRefs == b.engineRefs &&
           a.engineFlags == b.engineFlags;
}

// A closed chain: three lines and a placeholder of arc 1, each corner
// radius telling its corner.
struct Chain {
    Chain()
    {
        arcs.resize(2);
        // Taken after the resize, which would leave an earlier reference dangling. Index 0 keeps
        // its defaults; the tests use arc 1.
        ChainArc& arc = arcs[1];
        arc.kind = 3;
        arc.startAngle = 10;
        arc.endAngle = 80;
        arc.sweep = 70;
        // The chords run from (0, 1000) to (-1000, 0), the same ends as lines[3], which stands in
        // for them in the chain.
        arc.chordLines = {Line(0, 1000, -500, 800), Line(-500, 800, -1000, 0)};
        lines = {Line(-1000, 0, 1000, 0), Line(1000, 0, 1000, 1000), Line(1000, 1000, 0, 1000),
                 Line(0, 1000, -1000, 0)};
        ArcMark(lines[3]) = placeholderMark;
        ArcIndex(lines[3]) = 1;
        OwnArc(lines[3]) = 1;
        for (std::size_t i = 0; i < lines.size(); ++i)
            CornerRadius(lines[i]) = 100.0 * (i + 1);
    }
    std::vector<ChainArc> arcs;
    std::vector<DLine> lines;
};

} // namespace

TEST(PassLineReversal, ReversingTwiceGivesTheLinesBack)
{
    Chain c;
    const std::vector<DLine> before = c.lines;
    ASSERT_EQ(ReversePassLines(c.arcs, c.lines), 0);
    // The corner at the end of line 2 (radius 300) is now at the end of the
    // reversed line 0 (line 3 run backwards), where the two lines meet.
    EXPECT_EQ(c.lines[0].start.x, -1000);
    EXPECT_EQ(c.lines[0].end.x, 0);
    EXPECT_EQ(CornerRadius(c.lines[0]), 300.0);
    EXPECT_EQ(ArcIndex(c.lines[0]), 1);
    // The arc turns with its placeholder: 10 to 80 with sweep 70 becomes a start at 80 with sweep
    // -70.
    EXPECT_EQ(c.arcs[1].startAngle, 80);
    EXPECT_EQ(c.arcs[1].sweep, -70);
    // Both the order of the chords and each chord's ends are swapped: the old last chord, ending
    // at x -1000, is now first and starts there.
    EXPECT_EQ(c.arcs[1].chordLines.front().start.x, -1000);

    ASSERT_EQ(ReversePassLines(c.arcs, c.lines), 0);
    ASSERT_EQ(c.lines.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(SameLine(c.lines[i], before[i])) << i;
    EXPECT_EQ(c.arcs[1].startAngle, 10);
    EXPECT_EQ(c.arcs[1].sweep, 70);

    std::vector<DLine> none;
    // An empty list is an error for both functions, even when arcs are given.
    EXPECT_EQ(ReversePassLines(c.arcs, none), -1);
    EXPECT_EQ(ReverseDLines(none), -1);
}

TEST(PassLineReversal, ReverseDLinesNegatesTheDirection)
{
    std::vector<DLine> lines = {Line(0, 0, 10, 0), Line(10, 0, 10, 10)};
    for (DLine& line : lines)
        line.AngleDegrees(true);
    ASSERT_EQ(ReverseDLines(lines), 0);
    EXPECT_EQ(lines[0].start.y, 10);
    EXPECT_EQ(lines[0].dir, -90);
    EXPECT_EQ(lines[1].end.x, 0);
}

TEST(PassLineReversal, PassLineArcLength)
{
    Chain c;
    // The length is the sum over the chords, about 538.5 + 943.4 = 1481.9, not the 1414.2 straight
    // between the placeholder's ends.
    EXPECT_NEAR(PassLineArcLength(c.arcs, c.lines[3]), std::hypot(500.0, 200.0) + std::hypot(500.0, 800.0), 1e-9);
    DLine other = c.lines[0];
    // Arc 0 means no arc and gives length 0, while 5 lies beyond the two arcs and gives the error
    // value -1.
    OwnArc(other) = 0;
    EXPECT_EQ(PassLineArcLength(c.arcs, other), 0.0);
    OwnArc(other) = 5;
    EXPECT_EQ(PassLineArcLength(c.arcs, other), -1.0);
}

TEST(LineSetTable, AddFindCopyClear)
{
    LineSetTable table;
    EXPECT_EQ(table.Find(1, 2, -1), -1);
    const std::vector<DLine> a = {Line(0, 0, 1, 0)};
    const std::vector<DLine> b = {Line(0, 0, 2, 0), Line(2, 0, 2, 2)};
    // Add returns the index of the new set. Both sets share the first two keys, so the third key
    // tells them apart.
    EXPECT_EQ(table.Add(a, 1, 2, 3), 0);
    EXPECT_EQ(table.Add(b, 1, 2, 4), 1);
    EXPECT_EQ(table.Find(1, 2, -1), 0); // keys3 ignored
    EXPECT_EQ(table.Find(1, 2, 4), 1);
    EXPECT_EQ(table.Find(1, 3, -1), -1);
    std::vector<DLine> out;
    EXPECT_EQ(table.CopyLines(1, out), 0);
    EXPECT_EQ(out.size(), 2u);
    // A bad index leaves the target as it was: out still holds the two lines copied before.
    EXPECT_EQ(table.CopyLines(2, out), -1);
    EXPECT_EQ(table.CopyLines(-1, out), -1);
    EXPECT_EQ(out.size(), 2u);
    table.Clear();
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.Find(1, 2, -1), -1);
    EXPECT_EQ(table.CopyLines(0, out), -1);
}

struct PathTimes : EstimatorTest {};

TEST_F(PathTimes, FigureAndMillPathTimes)
{
    AccessPPList list;
    for (const auto& [x, y] : {std::pair{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}) {
        FigurePoint p = FigurePointXY(x, y);
        p.typ = 0;
        // Turns are in hundredths of a degree: 9000 here is the 90.0 passed to CornerMoveTime
        // below.
        p.turn = 9000;
        list.AddPoint(p);
    }
    list.CloseChain(true);
    EXPECT_EQ(FigurePathTime(e, true, 50.0, list), 0);
    const std::int32_t t = FigurePathTime(e, false, 50.0, list);
    // Closing the chain adds the side back to the first point, so four equal sides of 10000 count,
    // not three.
    EXPECT_EQ(t, 4 * e.CornerMoveTime(10000, 50.0, 90.0, 90.0));
    // The lengths were stored.
    EXPECT_EQ(list.GetChainPoint(0, 0).aux2, 10000);

    AccessMillPointList paths;
    FigurePoint single = FigurePointXY(0, 0);
    paths.AddPoint(single);
    paths.NewChain();
    // A path of one point has no move and takes no time, so it adds nothing to the sum below
    // either.
    EXPECT_EQ(MillPathTime(e, false, 50.0, paths), 0);
    for (const auto& [x, y] : {std::pair{0, 0}, {5000, 0}}) {
        FigurePoint p = FigurePointXY(x, y);
        p.turn = 0;
        paths.AddPoint(p);
    }
    paths.NewChain();
    // Both points have turn 0, yet the move is timed with angles 90 and 0: the ends of an open
    // path are not treated alike.
    EXPECT_EQ(MillPathTime(e, false, 50.0, paths), e.CornerMoveTime(5000, 50.0, 90.0, 0.0));
    EXPECT_EQ(MillPathTime(e, true, 50.0, paths), 0);
}

TEST(WorkingChains, HasNoWorkingChains)
{
    MirelEngine engine;
    AccessPPList empty;
    AccessPPList finishing;
    EXPECT_EQ(engine.HasNoWorkingChains(&empty), 0);
    // The second figure is itself empty, but setting it changes the answer for the same list from
    // 0 to -1.
    engine.SetWorkingFigure2(&finishing);
    EXPECT_EQ(engine.HasNoWorkingChains(&empty), -1);
    EXPECT_EQ(engine.HasNoWorkingChains(nullptr), -1);
}
