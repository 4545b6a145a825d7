/*
 * Exercises the joiner from its intake of single lines to the passes that close gaps between
 * chains. AddLine collects lines in a chain under construction, and CloseChain, a change of source
 * or a break in the path turns that into a numbered chain. The passes then compare the end of one
 * chain with the start of another, move the points together and record the match in successor,
 * where -1 is an open end and -2 a removed chain. Reach and size limits follow lines.distance, so
 * tests set it before the call that depends on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Figures/EngineContext.h"
#include "JoinerFixture.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

const std::vector<FigureLine>& Chain(ChainJoiner& joiner, std::int32_t k)
{
    return *joiner.lines.ChainLines(k);
}

TEST(ChainJoinerAddLineTest, ExactMeetsOfOneSourceMakeOneChain)
{
    ChainJoiner joiner;
    FigureLine a = L(0, 0, 100, 0, 4);
    FigureLine b = L(100, 0, 100, 100, 4);
    EXPECT_EQ(joiner.AddLine(a), 1);
    EXPECT_EQ(joiner.AddLine(b), 2);
    EXPECT_EQ(joiner.CloseChain(false), 1);
    EXPECT_EQ(joiner.lines.lineCount[0], 2);
    EXPECT_EQ(joiner.successor[0], -1);
    EXPECT_EQ(joiner.openChains, 1);
    EXPECT_EQ(joiner.CloseChain(false), 0) << "an empty chain is not closed";
}

TEST(ChainJoinerAddLineTest, AChangeOfSourceClosesTheChainLinkedOn)
{
    ChainJoiner joiner;
    FigureLine a = L(0, 0, 100, 0, 4);
    FigureLine b = L(100, 0, 100, 100, 5);
    joiner.AddLine(a);
    joiner.AddLine(b);
    joiner.CloseChain(false);
    ASSERT_EQ(joiner.lines.top, 2);
    EXPECT_EQ(joiner.successor[0], 1);
    // Both sides of the shared point get a mark of 1, as ends that are snapped or trimmed together
    // also do.
    EXPECT_EQ(Chain(joiner, 0).back().endRef, 1);
    EXPECT_EQ(Chain(joiner, 1).front().startRef, 1);
    joiner.Refresh();
    EXPECT_EQ(joiner.openChains, 1) << "only the second chain's end is open";
    EXPECT_EQ(joiner.lineCount, 2);
}

TEST(ChainJoinerAddLineTest, ALineStartingElsewhereStartsAnOpenChain)
{
    ChainJoiner joiner;
    FigureLine a = L(0, 0, 100, 0);
    FigureLine b = L(300, 300, 400, 300);
    joiner.AddLine(a);
    joiner.AddLine(b);
    joiner.CloseChain(false);
    EXPECT_EQ(joiner.lines.top, 2);
    EXPECT_EQ(joiner.successor[0], -1);
    EXPECT_EQ(joiner.successor[1], -1);
    EXPECT_EQ(joiner.openChains, 2);
}

TEST(ChainJoinerAddLineTest, ACollinearOverlapIsAbsorbed)
{
    ChainJoiner joiner;
    FigureLine a = L(0, 0, 100, 100, 2);
    FigureLine b = L(50, 50, 200, 200, 2);
    EXPECT_EQ(joiner.AddLine(a), 1);
    EXPECT_EQ(joiner.AddLine(b), 1) << "the count does not grow";
    EXPECT_EQ(joiner.lines.BuildLineCount(), 1);
    // -1 asks for the chain still being built, since CloseChain has not been called.
    const FigureLine& stored = joiner.lines.ChainLines(-1)->front();
    EXPECT_EQ(stored.end.x, 200);
    EXPECT_EQ(stored.end.y, 200);
    EXPECT_EQ(stored.end.var2, -1);
    // The length is taken anew from (0, 0) to (200, 200): 282.84, rounded to 283.
    EXPECT_EQ(stored.length, 283);
}

TEST(ChainJoinerAddLineTest, CrossingLinesAreTrimmedToTheirCrossing)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    FigureLine a = L(0, 0, 500, 0, 3);
    FigureLine b = L(400, -200, 400, 600, 3);
    joiner.AddLine(a);
    joiner.AddLine(b);
    const std::vector<FigureLine>& chain = *joiner.lines.ChainLines(-1);
    ASSERT_EQ(chain.size(), 2u);
    // The first line gives up its 100 units beyond the crossing at (400, 0) and the second its
    // first 200.
    EXPECT_EQ(chain[0].end.x, 400);
    EXPECT_EQ(chain[0].end.y, 0);
    EXPECT_EQ(chain[0].endRef, 1);
    EXPECT_EQ(chain[1].start.x, 400);
    EXPECT_EQ(chain[1].start.y, 0);
    EXPECT_EQ(chain[1].startRef, 1);
    EXPECT_EQ(chain[1].end.y, 600);
}

TEST(ChainJoinerAddLineTest, ANewLineTrimmedToAlmostNothingKeepsItsExtent)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    FigureLine a = L(0, 0, 1000, 0, 3);
    FigureLine b = L(995, -900, 995, 10, 3); // 910 long, 10 left after the trim
    joiner.AddLine(a);
    joiner.AddLine(b);
    const FigureLine& stored = joiner.lines.ChainLines(-1)->back();
    EXPECT_EQ(stored.start.x, 995);
    EXPECT_EQ(stored.start.y, 0);
    EXPECT_EQ(stored.end.x, 995);
    // Trimming alone would leave the end 10 units past the new start, so the end is set out by the
    // old length instead: 0 + 910.
    EXPECT_EQ(stored.end.y, 910);
}

TEST(ChainJoinerAddLineTest, AShortNearParallelLineOfOneVertexMerges)
{
    ChainJoiner joiner;
    FigureLine a = L(0, 0, 400, 0, 3);
    a.end.aux1 = 9;
    FigureLine b = L(402, 1, 480, 2, 3);
    // The same aux1 on the first line's end and on both points of this one ties them to one
    // vertex. This line is only about 78 long and starts 2 right and 1 up from that end.
    b.start.aux1 = 9;
    b.end.aux1 = 9;
    joiner.AddLine(a);
    EXPECT_EQ(joiner.AddLine(b), 1);
    const FigureLine& stored = joiner.lines.ChainLines(-1)->back();
    EXPECT_EQ(stored.end.x, 480);
    EXPECT_EQ(stored.end.y, 2);
    EXPECT_EQ(stored.length, 480);
}

TEST(ChainJoinerRefreshTest, AnEmptiedChainIsRemovedAndItsLinkReopened)
{
    ChainJoiner joiner;
    AddChains(joiner, {{L(0, 0, 100, 0)}, {L(500, 0, 600, 0)}, {L(900, 0, 1000, 0)}});
    joiner.successor[0] = 1;
    // Takes the only line out of chain 1, the one chain 0 was linked to.
    joiner.lines.EraseLines(0, 0, 1);
    joiner.Refresh();
    EXPECT_EQ(joiner.successor[1], -2);
    EXPECT_EQ(joiner.successor[0], -1);
    EXPECT_EQ(joiner.openChains, 2);
    EXPECT_EQ(joiner.lineCount, 2);
}

TEST(ChainJoinerSnapTest, EndsWithinTheSnapDistance)
{
    struct Case {
        std::int32_t dx, dy;
        std::int32_t length2; // of the second chain's line
        bool joined;
        bool firstMoves;
    };
    const Case cases[] = {
        {3, 3, 500, true, false},  // the shorter second line's start moves
        {4, 3, 500, false, false}, // 7 apart
        {3, 3, 1500, true, true},  // the shorter first line's end moves
        {3, 3, 1000, true, true},  // equal lengths: the first line's end moves
    };
    for (const Case& c : cases) {
        ChainJoiner joiner;
        const std::int32_t x = 1000 + c.dx;
        const std::int32_t y = c.dy;
        AddChains(joiner, {{L(0, 0, 1000, 0)}, {L(x, y, x, y + c.length2)}});
        // The distance is the sum of both offsets: 3 + 3 = 6 still snaps and 4 + 3 = 7 does not,
        // though the straight gap of that pair is only 5.
        EXPECT_EQ(joiner.PassSnap(6), 0);
        const FigureLine& l1 = Chain(joiner, 0).back();
        const FigureLine& l2 = Chain(joiner, 1).front();
        EXPECT_EQ(joiner.successor[0], c.joined ? 1 : -1) << c.dx << "," << c.dy;
        if (!c.joined)
            continue;
        EXPECT_EQ(joiner.openChains, 1);
        EXPECT_TRUE(SamePoint(l1.end, l2.start));
        EXPECT_EQ(l1.end.x, c.firstMoves ? x : 1000) << c.length2;
        EXPECT_EQ(l1.endRef, 1);
        EXPECT_EQ(l2.startRef, 1);
    }
}

TEST(ChainJoinerSnapTest, ASingleChainHasNoNextChain)
{
    ChainJoiner joiner;
    // The end (2, 2) is 4 away from the start, within the limit, yet this pass does not link the
    // chain to itself.
    AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1000, 1000), L(1000, 1000, 2, 2)}});
    joiner.PassSnap(6);
    EXPECT_EQ(joiner.successor[0], -1);
}

TEST(ChainJoinerPass0Test, ALastLineEndingAtTheFirstLinksTheContour)
{
    ChainJoiner joiner;
    AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1000, 1000), L(1000, 1000, 0, 0)}});
    EXPECT_EQ(joiner.Pass0(), 3);
    // A chain that is its own successor is a closed contour, so no open end is left to count.
    EXPECT_EQ(joiner.successor[0], 0);
    EXPECT_EQ(joiner.openChains, 0);
}

TEST(ChainJoinerPass0Test, ALastLineRunningIntoTheFirstIsRemoved)
{
    ChainJoiner joiner;
    joiner.lines.distance = 100;
    // The last line runs along the same diagonal as the first and overlaps it from (0, 0) to (100,
    // 100), so the first can take over its start at (-500, -500).
    AddChains(joiner, {{L(0, 0, 1000, 1000, 1), L(1000, 1000, 2000, 0, 1)}, {L(-500, -500, 100, 100, 1)}});
    EXPECT_EQ(joiner.Pass0(), 2);
    EXPECT_EQ(joiner.lines.top, 1) << "the emptied last chain is gone";
    EXPECT_EQ(Chain(joiner, 0).front().start.x, -500);
    EXPECT_EQ(Chain(joiner, 0).front().start.y, -500);
    EXPECT_EQ(Chain(joiner, 0).front().startRef, 1);
    EXPECT_EQ(joiner.openChains, 1);
}

TEST(ChainJoinerTrimNeighboursTest, CrossingEndsAreTrimmedAndLinked)
{
    ChainJoiner joiner;
    AddChains(joiner, {{L(0, 0, 1100, 0)}, {L(1000, -100, 1000, 1000)}});
    joiner.PassTrimNeighbours();
    EXPECT_EQ(joiner.successor[0], 1);
    // The first chain overshoots the crossing at (1000, 0) by 100 and the second starts 100 before
    // it.
    EXPECT_EQ(Chain(joiner, 0).back().end.x, 1000);
    EXPECT_EQ(Chain(joiner, 1).front().start.y, 0);
    EXPECT_EQ(Chain(joiner, 1).front().start.aux1, 0);
}

TEST(ChainJoinerPass1Test, CornersWithinTheReachMeetAtTheCrossing)
{
    struct Case {
        std::int32_t gap; // of each end from the crossing
        std::int32_t mode;
        bool cornerPoint; // a corner point of the engine beside the crossing
        bool joined;
    };
    // Join distance 1000: the reach is 1000 + 500 + 10 without corner points.
    const Case cases[] = {
        {1000, 0, false, true},  {1510, 0, false, true}, {1511, 0, false, false},
        {1000, 1, false, false}, {3000, 1, true, true},
    };
    for (const Case& c : cases) {
        // The corner points belong to the engine context, not the joiner, so what one case adds
        // would reach the next case and later tests.
        CurrentEngineContext().tightCornerPoints.clear();
        // The point is 3 and 4 units off the crossing, 5 away. With it mode 1 joins a gap of 3000;
        // without it even 1000 fails.
        if (c.cornerPoint)
            CurrentEngineContext().tightCornerPoints.push_back(P(c.gap + 3, 4));
        ChainJoiner joiner;
        joiner.lines.distance = 1000;
        // Prolonged, the lines meet at (gap, 0), the first by gap along x and the second by gap
        // upwards.
        AddChains(joiner, {{L(-5000, 0, 0, 0)}, {L(c.gap, -c.gap, c.gap, -8000)}});
        joiner.Pass1(c.mode);
        const FigureLine& l1 = Chain(joiner, 0).back();
        const FigureLine& l2 = Chain(joiner, 1).front();
        EXPECT_EQ(joiner.successor[0], c.joined ? 1 : -1) << c.gap << " mode " << c.mode;
        // -9000 is the right-angled turn to the right in 1/100 degree; a join replaces it by
        // -99999.
        EXPECT_EQ(l1.end.turn, c.joined ? -99999 : -9000) << "the turn is noted on every pair";
        if (c.joined) {
            EXPECT_EQ(l1.end.x, c.gap);
            EXPECT_EQ(l1.end.y, 0);
            EXPECT_TRUE(SamePoint(l1.end, l2.start));
            EXPECT_EQ(joiner.openChains, 1);
        }
        EXPECT_EQ(joiner.successor[1], -1) << "the way back turns too far";
    }
    CurrentEngineContext().tightCornerPoints.clear();
}

TEST(ChainJoinerPass1Test, ArcLinesAreLeftToTheArcPasses)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    // The first chain's line names record 2, so the table needs that slot; kind 3 there makes the
    // line part of an arc. The corner itself, 500 from both ends, would be within reach.
    joiner.lines.ownTemplates.resize(3);
    joiner.lines.ownTemplates[2].kind = 3;
    AddChains(joiner, {{L(-5000, 0, 0, 0, 2)}, {L(500, -500, 500, -8000)}});
    joiner.Pass1(0);
    EXPECT_EQ(joiner.successor[0], -1);
    EXPECT_EQ(Chain(joiner, 0).back().end.turn, -9000);
}

TEST(ChainJoinerMidpointGapTest, NearlyParallelEndsMeetHalfWay)
{
    struct Case {
        std::int32_t gap;
        std::int32_t angle; // of the second line, 1/100 degree
        bool joined;
    };
    const Case cases[] = {{250, 799, true}, {251, 799, false}, {250, 801, false}, {250, 17200, true}};
    for (const Case& c : cases) {
        ChainJoiner joiner;
        joiner.lines.distance = 1000;
        AddChains(joiner, {{L(0, 0, 1000, 0)}, {L(1000 + c.gap, 0, 3000, 0)}});
        // Only the stored direction changes while the points stay on the x axis, so the pass
        // judges by dir: 799 is under 8 degrees, 801 over, and 17200 is 8 degrees short of the
        // opposite direction.
        joiner.lines.ChainLines(1)->front().dir = c.angle;
        joiner.PassMidpointGap();
        EXPECT_EQ(joiner.successor[0], c.joined ? 1 : -1) << c.gap << " at " << c.angle;
        if (c.joined) {
            // The meeting point is 1000 + 125. The gap of 250 is a quarter of the join distance
            // and the largest accepted.
            EXPECT_EQ(Chain(joiner, 0).back().end.x, 1000 + (c.gap + 1) / 2);
            EXPECT_TRUE(SamePoint(Chain(joiner, 0).back().end, Chain(joiner, 1).front().start));
        }
    }
}

TEST(ChainJoinerSplineFragmentTest, TheSizeLimitFollowsTheJoinDistance)
{
    struct Case {
        std::int32_t distance;
        std::int32_t limit;
    };
    // The limit is a quarter of the join distance but at most 200: 400 gives 100, while 1000 gives
    // 200 and not 250.
    for (const Case c : {Case{800, 200}, Case{400, 100}, Case{1000, 200}}) {
        for (const std::int32_t width : {c.limit, c.limit + 1}) {
            ChainJoiner joiner;
            joiner.lines.distance = c.distance;
            joiner.lines.ownTemplates.resize(2);
            joiner.lines.ownTemplates[1].kind = 6;
            // The fragment sits 50 above the ends of its neighbours, which are themselves only 5
            // apart.
            AddChains(joiner, {{L(0, 0, 1000, 0)}, {L(1000, 50, 1000 + width, 50, 1)}, {L(1005, 0, 3000, 0)}});
            const bool removed = joiner.PassExterminateBadGenericSplines() == 1;
            EXPECT_EQ(removed, width == c.limit) << c.distance << " width " << width;
            EXPECT_EQ(joiner.successor[1], removed ? -2 : -1);
            EXPECT_EQ(joiner.lineCount, removed ? 2 : 3);
        }
    }
}

TEST(ChainJoinerSplineFragmentTest, AnArcInTheWalkProtectsTheFragment)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    joiner.lines.ownTemplates.resize(3);
    joiner.lines.ownTemplates[1].kind = 6;
    joiner.lines.ownTemplates[2].kind = 3;
    // The fragment is 100 wide, under the limit of 200, so its size alone would let it go. What
    // keeps it is the arc chain between it and the chain starting at (1005, 0).
    AddChains(joiner, {{L(0, 0, 1000, 0)},
                       {L(1000, 50, 1100, 50, 1)},
                       {L(1100, 80, 1150, 80, 2)},
                       {L(1005, 0, 3000, 0)},
                       {L(3000, 0, 4000, 0)}});
    EXPECT_EQ(joiner.PassExterminateBadGenericSplines(), 0);
}

} // namespace
