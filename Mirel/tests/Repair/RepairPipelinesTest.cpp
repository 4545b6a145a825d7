/*
 * Runs contour repair steps on small hand-made drawings and checks the chains that come out. An
 * arc is held in two parts: a FigureLine gives its ends, and the line's sourcePoint is the index
 * of a ChainPoint that gives the centre and the sense of travel. Tests that go through the joiner
 * fill it first, add centre points where there are arcs, close and select both through Ready, and
 * only then call a repair step. LinearizeArcLine and GapReach are called directly, without a
 * repair object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "JoinerFixture.h"
#include "Repair/ContourRepair.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

// Sets the centre, the type and the sense (var1: -1 counter-clockwise, 1 clockwise). Radius and
// sweep are not stored here, so they have to follow from the ends of the line that refers to this
// point.
ChainPoint Arc(std::int32_t cx, std::int32_t cy, std::int32_t direction, std::int32_t typ = 300)
{
    ChainPoint p;
    p.x = cx;
    p.y = cy;
    p.typ = typ;
    p.var1 = direction;
    return p;
}

FigurePoint Polar(double r, double degrees)
{
    // Rounding to whole units makes Polar(1000, 20) the point (940, 342); an expected end has to
    // be built by this same call to compare equal.
    const double a = degrees * 3.14159265358979323846 / 180.0;
    return P(static_cast<std::int32_t>(std::lround(r * std::cos(a))),
             static_cast<std::int32_t>(std::lround(r * std::sin(a))));
}

// Closes the joiner's chain under construction and the source points, both
// selected, as the callers do before a pipeline.
void Ready(ContourRepair& repair)
{
    repair.joiner->lines.CloseChain(false);
    // top - 1 is the chain closed just above, so closing has to come before selecting.
    repair.joiner->lines.SelectChain(repair.joiner->lines.top - 1);
    repair.points->CloseChain();
    repair.points->SelectChain(repair.points->Count() - 1);
}

TEST(ContourRepairArcTest, SingleArcsBecomeSegmentsByRadiusAndSweep)
{
    struct Case {
        double r;
        double sweep;
        std::size_t lines;
    };
    // The counts do not grow evenly: at radius 1000, 20 degrees give 5 segments and 21 degrees
    // give 13. The last two arcs are so small that they stay a single line.
    const Case cases[] = {{1000, 90, 24}, {100, 90, 13}, {1000, 20, 5}, {1000, 21, 13},
                          {5000, 90, 53}, {20, 10, 1},   {8, 90, 1}};
    for (const Case& c : cases) {
        ContourRepair repair;
        repair.points->AddPoint(Arc(0, 0, -1));
        FigureLine chord(Polar(c.r, 0), Polar(c.r, c.sweep));
        chord.sourcePoint = 0;
        repair.joiner->lines.AddLine(chord);
        Ready(repair);
        EXPECT_EQ(repair.LinearizeSingleArcs(), 1);
        const std::vector<FigureLine>& chain = *repair.joiner->lines.ChainLines(0);
        EXPECT_EQ(chain.size(), c.lines) << "r " << c.r << " sweep " << c.sweep;
        EXPECT_TRUE(SamePoint(chain.back().end, Polar(c.r, c.sweep)));
        for (const FigureLine& line : chain)
            EXPECT_EQ(line.sourcePoint, 0);
    }
}

TEST(ContourRepairArcTest, EqualEndsAreAFullTurnOnlyCounterClockwise)
{
    // Both ends are (1000, 0), so the points alone cannot tell a full circle from no movement. The
    // sense decides: -1 gives 360 degrees in 95 segments, 1 gives 0 degrees and one line.
    for (const std::int32_t direction : {-1, 1}) {
        FigureLine chord(Polar(1000, 0), Polar(1000, 0));
        chord.sourcePoint = 0;
        const ArcPieces pieces = LinearizeArcLine(chord, Arc(0, 0, direction));
        EXPECT_EQ(pieces.h, direction < 0 ? 360.0 : 0.0);
        EXPECT_EQ(pieces.lines.size(), direction < 0 ? 95u : 1u);
    }
}

TEST(ContourRepairArcTest, OpenChainsGetTheirArcsAsSegments)
{
    ContourRepair repair;
    repair.points->AddPoint(Arc(0, 0, -1));
    repair.points->CloseChain();
    repair.points->SelectChain(0);
    AccessLineList open;
    FigureLine arc(Polar(1000, 0), Polar(1000, 90));
    arc.sourcePoint = 0;
    arc.Length(true);
    FigureLine tail = L(0, 1000, -500, 1000);
    open.AddLine(arc);
    open.AddLine(tail);
    open.CloseChain(false);
    FigureLine plain = L(5000, 0, 6000, 0);
    open.AddLine(plain);
    open.CloseChain(false);
    // The chain with the arc ends up behind the plain one, so its index changes from 0 to 1.
    // Indexes taken before this call no longer hold after it.
    EXPECT_EQ(repair.LinearizeArcs(open), 1);
    ASSERT_EQ(open.top, 2);
    EXPECT_EQ(open.ChainLines(0)->size(), 1u) << "the plain chain moves up";
    EXPECT_EQ(open.ChainLines(1)->size(), 25u) << "24 arc segments and the tail";
    EXPECT_EQ(open.type[1], RepairState::unset);
}

TEST(ContourRepairSortPipelineTest, StrokesWithSmallGapsBecomeOneClosedChain)
{
    ContourRepair repair;
    // Two strokes of a square, the second drawn the other way round.
    for (FigureLine line : {L(0, 0, 1000, 0), L(1000, 0, 1000, 1000)})
        repair.joiner->AddLine(line);
    repair.joiner->CloseChain(true);
    for (FigureLine line : {L(10, 10, 0, 1000), L(0, 1000, 995, 1005)})
        repair.joiner->AddLine(line);
    Ready(repair);
    // The strokes meet at (1000, 1000) and (995, 1005), about 7 units apart, and at (10, 10) and
    // (0, 0), about 14 apart. Both gaps are bridged without moving the points.
    repair.RepairBySort();
    ASSERT_EQ(repair.chainCount, 1);
    const std::vector<FigureLine>& chain = *repair.chains->lines.ChainLines(0);
    ASSERT_EQ(chain.size(), 4u) << "the chords are expanded into the strokes";
    EXPECT_EQ(chain[0].start.x, 0);
    EXPECT_EQ(chain[2].start.x, 995) << "the second stroke taken backwards";
    // A typ of 1 on the end point marks a line taken backwards.
    EXPECT_EQ(chain[2].end.typ, 1);
    EXPECT_EQ(chain[3].end.x, 10);
    EXPECT_EQ(repair.chains->lines.lineCount[0], 4);
}

TEST(ContourRepairSortPipelineTest, AnArcTakenBackwardsTurnsItsSourcePoint)
{
    ContourRepair repair;
    repair.points->AddPoint(Arc(500, 0, 1));
    FigureLine arc(P(1000, 0), P(0, 0));
    arc.sourcePoint = 0;
    repair.joiner->AddLine(arc);
    repair.joiner->CloseChain(true);
    FigureLine back = L(0, 0, 1000, 0);
    repair.joiner->AddLine(back);
    Ready(repair);
    repair.BuildChords();
    // The arc's chord taken backwards.
    FigureLine chord = repair.lines.GetLine(0);
    std::swap(chord.start, chord.end);
    chord.end.typ = 1;
    repair.chains->lines.AddLine(chord);
    repair.chains->lines.CloseChain(false);
    // Reversing an arc swaps its ends, so its sense must flip from 1 to -1 as well; otherwise the
    // same ends would describe the other half of the circle.
    repair.ExpandChords(nullptr);
    EXPECT_EQ(repair.points->GetPoint(0).var1, -1);
    EXPECT_EQ(repair.chains->lines.ChainLines(0)->front().start.x, 0);
}

TEST(ContourRepairGapTest, TheReachOfAChord)
{
    struct Case {
        std::int32_t length, reach;
    };
    // The reach is half the length in whole numbers (49 gives 24), held at 25 from length 50
    // upwards. A length of 3 keeps its full 3 instead of being halved to 1.
    for (const Case c : {Case{3, 3}, Case{10, 5}, Case{49, 24}, Case{50, 25}, Case{100, 25}})
        EXPECT_EQ(GapReach(c.length), c.reach) << c.length;
}

} // namespace
