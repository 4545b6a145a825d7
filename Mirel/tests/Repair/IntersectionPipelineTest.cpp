/*
 * Feeds hand-built strokes to ContourRepair and checks its stages one at a time, then the whole
 * chain through RepairByIntersections. Gap closing reads the repair's own line list, while
 * collapsing, filtering and splitting work on the joiner's lines, so each test fills the list its
 * stage uses. A chain exists only once it is closed, and the stages report through chain counts,
 * chain types, record flags and successor links.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Figures/FigureIntersections.h"
#include "JoinerFixture.h"
#include "Repair/ContourRepair.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

void Chords(ContourRepair& repair, std::vector<FigureLine> chords)
{
    for (FigureLine& chord : chords) {
        // The result is dropped: the call is made for what it leaves in the chord, and so comes
        // before the chord is handed to AddLine.
        chord.Length(true);
        repair.lines.AddLine(chord);
    }
    repair.lines.CloseChain(false);
    // top counts closed chains, so top - 1 is the chain just closed.
    repair.lines.SelectChain(repair.lines.top - 1);
}

TEST(ContourRepairGapTest, ASquareWithSmallGapsClosesAndAUStaysOpen)
{
    ContourRepair repair;
    // Each corner is open by 10 in x and 10 in y, about 14 units, as from (990, 0) to (1000, 10).
    Chords(repair, {L(10, 0, 990, 0), L(1000, 10, 1000, 990), L(990, 1000, 10, 1000), L(0, 990, 0, 10)});
    AccessLineList open;
    EXPECT_EQ(repair.CloseGaps(open), 1);
    EXPECT_EQ(repair.chains->lines.ChainLines(0)->size(), 4u);
    EXPECT_EQ(open.top, 0);

    ContourRepair u;
    // The two lower corners have the same small gaps, but the free ends (0, 1000) and (1000, 1000)
    // lie 1000 apart, so the three chords come back as one open chain.
    Chords(u, {L(0, 1000, 0, 10), L(10, 0, 990, 0), L(1000, 10, 1000, 1000)});
    AccessLineList openU;
    EXPECT_EQ(u.CloseGaps(openU), 0);
    ASSERT_EQ(openU.top, 1);
    EXPECT_EQ(openU.ChainLines(0)->size(), 3u);
}

TEST(ContourRepairGapTest, NeighboursMustSeeEachOther)
{
    // Ends 24 apart: neighbours when both chords reach 25, not when one of
    // them is 40 long (reach 20).
    for (const std::int32_t second : {50, 40}) {
        ContourRepair repair;
        Chords(repair, {L(0, 0, 100, 0), L(124, 0, 124 + second, 0)});
        AccessLineList open;
        repair.CloseGaps(open);
        // One open chain means the two chords were linked, two that each was left by itself.
        EXPECT_EQ(open.top, second == 50 ? 1 : 2) << second;
    }
}

TEST(ContourRepairCollapseTest, ShortChainsAndClosedArcPiecesAreDropped)
{
    ContourRepair repair;
    AccessLineList& strokes = repair.joiner->lines;
    for (std::vector<FigureLine> chain :
         std::vector<std::vector<FigureLine>>{{L(0, 0, 4, 0)},
                                              {L(0, 0, 500, 500, 2), L(500, 500, 0, 0, 2)},
                                              {L(0, 0, 500, 0, 3), L(500, 0, 500, 500, 3), L(500, 500, 900, 900, 3)},
                                              {L(0, 0, 50, 0), L(50, 0, 50, 50)}}) {
        for (FigureLine& line : chain)
            strokes.AddLine(line);
        strokes.CloseChain(false);
    }
    // The 1 answers to the third chain alone, whose three lines of source 3 become one line ending
    // at (900, 900). Dropped chains are only marked in type, so the later chains keep their
    // indices.
    EXPECT_EQ(repair.CollapseSameSourceChains(), 1);
    EXPECT_EQ(strokes.type[0], RepairState::dropped);
    EXPECT_EQ(strokes.type[1], RepairState::dropped);
    ASSERT_EQ(strokes.ChainLines(2)->size(), 1u);
    EXPECT_EQ(strokes.ChainLines(2)->front().end.x, 900);
    EXPECT_EQ(strokes.ChainLines(3)->size(), 2u) << "plain chains keep their lines";
}

TEST(ContourRepairCrossingsTest, CrossingsAtTheEndOfAnAxisLineAreNotAccepted)
{
    struct Case {
        FigureLine a, b;
        bool accepted;
    };
    // The first two pairs both meet at an end. Only the first has a level line there, ending at
    // (100, 0), and is refused; the third crosses at (50, 0), inside both lines.
    const Case cases[] = {{L(0, 0, 100, 0), L(100, 0, 150, 80), false},
                          {L(0, 0, 100, 100), L(100, 100, 150, 50), true},
                          {L(0, 0, 100, 0), L(50, -50, 50, 50), true}};
    for (const Case& c : cases) {
        ContourRepair repair;
        AccessLineList& strokes = repair.joiner->lines;
        for (FigureLine line : {c.a, c.b}) {
            strokes.AddLine(line);
            strokes.CloseChain(false);
        }
        IntersectionInfo record;
        record.chainA = 0;
        record.chainB = 1;
        FigurePoint p;
        LineIntersection(c.a, c.b, p);
        record.point = p;
        std::vector<IntersectionInfo> crossings{record};
        EXPECT_EQ(repair.FilterIntersections(crossings), 0);
        // The verdict is written to flag1 and the record stays in the list; the return value is 0
        // for accepted and refused crossings alike.
        EXPECT_EQ(crossings[0].flag1 == 1, c.accepted) << c.b.start.x;
    }
    ContourRepair repair;
    std::vector<IntersectionInfo> bad(1);
    // This joiner has no chains, so index 5 points at nothing and the call answers -1.
    bad[0].chainA = 5;
    EXPECT_EQ(repair.FilterIntersections(bad), -1);
}

TEST(ContourRepairCrossingsTest, ChainsAreCutWhereTheyCross)
{
    ContourRepair repair;
    AccessLineList& strokes = repair.joiner->lines;
    for (FigureLine line : {L(0, 0, 1000, 0), L(500, -500, 500, 500), L(2000, 0, 3000, 1)}) {
        strokes.AddLine(line);
        strokes.CloseChain(false);
    }
    // The strokes went straight into the line list, past the joiner's own AddLine and CloseChain,
    // so its count of open chains is set by hand.
    repair.joiner->openChains = 3;
    IntersectionInfo cross;
    cross.chainA = 0;
    cross.chainB = 1;
    cross.point = P(500, 0);
    // Ends of both chains lie within 2 units of this one.
    IntersectionInfo touch;
    touch.chainA = 1;
    touch.chainB = 2;
    touch.lineA = 0;
    touch.point = P(500, 501);
    std::vector<IntersectionInfo> crossings{cross, touch};
    // Moves the third chain's start next to the touch point (500, 501), whose other neighbour is
    // the second chain's end (500, 500). With ends of both chains that near there is nothing to
    // cut, and the record loses its valid flag.
    strokes.ChainLines(2)->front().start = P(501, 502);
    repair.SplitAtIntersections(crossings);
    EXPECT_EQ(crossings[1].valid, 0);
    ASSERT_EQ(strokes.top, 5) << "both crossing chains cut in two";
    EXPECT_EQ(strokes.ChainLines(0)->back().end.x, 500);
    EXPECT_EQ(strokes.ChainLines(3)->front().start.x, 500);
    EXPECT_EQ(strokes.ChainLines(3)->back().end.x, 1000);
    // The second halves are appended, so chain 0 keeps (0, 0) to (500, 0) and chain 3 gets the
    // rest. Each half names the other as its successor.
    EXPECT_EQ(repair.joiner->successor[0], 3);
    EXPECT_EQ(repair.joiner->successor[3], 0);
}

TEST(ContourRepairIntersectionPipelineTest, TwoStrokesWithGapsBecomeOneClosedOutline)
{
    ContourRepair repair;
    for (FigureLine line : {L(0, 10, 0, 0), L(0, 0, 1000, 0), L(1000, 0, 1000, 990)})
        repair.joiner->AddLine(line);
    repair.joiner->CloseChain(true);
    for (FigureLine line : {L(990, 1000, 0, 1000), L(0, 1000, 0, 20)})
        repair.joiner->AddLine(line);
    repair.joiner->lines.CloseChain(false);
    repair.joiner->lines.SelectChain(repair.joiner->lines.top - 1);
    repair.points->CloseChain();
    std::vector<IntersectionInfo> crossings;
    AccessLineList open;
    repair.RepairByIntersections(crossings, open);
    EXPECT_TRUE(crossings.empty());
    ASSERT_EQ(repair.chainCount, 1);
    // Three lines and two lines make five: the gaps of 10 and about 14 units are closed without
    // adding a line.
    EXPECT_EQ(repair.chains->lines.ChainLines(0)->size(), 5u);
    EXPECT_EQ(open.top, 0);
}

} // namespace
