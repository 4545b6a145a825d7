/*
 * Calls the joiner's late passes one at a time on small hand-made chains, most of them in pairs of
 * cases just inside and just outside a limit. The passes change lines in place and record their
 * decisions in successor: the index of the following chain, -1 for an open end, -2 for a chain
 * taken out. Passes that measure gaps or windows use lines.distance, which is set before the call.
 * Several of them do nothing on three lines or fewer, so some tests add a distant chain just to
 * raise the count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "JoinerFixture.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

std::vector<FigureLine>& Chain(ChainJoiner& joiner, std::int32_t k)
{
    // This is the joiner's own vector, so writing through the reference alters the chain. The
    // pointer is not tested, so k must be an existing chain.
    return *joiner.lines.ChainLines(k);
}

TEST(ChainJoinerStreakTest, ABrokenShortLinkedChainIsDropped)
{
    struct Case {
        std::int32_t lines;
        bool broken;
        bool linked;
        bool dropped;
    };
    // The chain is dropped only when it is broken, linked and short all at once. Each later case
    // takes away one of the three, with 11 lines standing for too long.
    const Case cases[] = {
        {5, true, true, true}, {5, false, true, false}, {11, true, true, false}, {5, true, false, false}};
    for (const Case& c : cases) {
        ChainJoiner joiner;
        std::vector<FigureLine> zigzag;
        for (std::int32_t k = 0; k < c.lines; ++k)
            zigzag.push_back(L(k * 10, (k % 2) * 10, (k + 1) * 10, ((k + 1) % 2) * 10));
        AddChains(joiner, {zigzag, {L(5000, 0, 6000, 0)}});
        if (c.broken)
            Chain(joiner, 0)[2].start.x += 3;
        if (c.linked)
            joiner.successor[0] = 1;
        joiner.FilterBadStreaks(100);
        EXPECT_EQ(joiner.successor[0] == -2, c.dropped) << c.lines << (c.broken ? " broken" : "");
    }
}

TEST(ChainJoinerPass14Test, ADoubledLineIsAbsorbedIntoTheNextChain)
{
    struct Case {
        std::int32_t endDx; // of the second chain's first line's end
        bool doubled;
    };
    // With 10 the second chain's first line runs parallel to the first chain's last line, 10 to
    // its right. With -1 it ends at x = 999 and so crosses that line, which no longer counts as
    // doubled.
    for (const Case c : {Case{10, true}, Case{-1, false}}) {
        ChainJoiner joiner;
        AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1000, 1000)},
                           {L(1010, 0, 1000 + c.endDx, 1000), L(1000 + c.endDx, 1000, 2000, 1000)}});
        joiner.Pass14();
        EXPECT_EQ(joiner.successor[0], c.doubled ? 1 : -1) << c.endDx;
        if (c.doubled) {
            EXPECT_EQ(Chain(joiner, 0).size(), 1u);
            // The first chain loses its doubled line and ends at (1000, 0), and the next chain's
            // start is pulled over from x = 1010 to meet it.
            EXPECT_EQ(Chain(joiner, 1).front().start.x, 1000);
            EXPECT_EQ(Chain(joiner, 1).front().start.aux1, 0);
        }
    }
}

TEST(ChainJoinerPass13Test, AnOpenEndIsCutBackToWhereItsLineBeforeTheLastCrosses)
{
    struct Case {
        std::int32_t half; // of the next chain's only line
        bool cut;
    };
    // Join distance 100: a single next line of twice the distance is left
    // alone.
    for (const Case c : {Case{150, true}, Case{100, false}}) {
        // The upright next line crosses the first line at (500, 0). Half lengths of 150 and 100
        // make it 300 and 200 long, and 200 is exactly twice the distance, so the limit itself
        // still counts as too short.
        ChainJoiner joiner;
        joiner.lines.distance = 100;
        AddChains(
            joiner,
            {{L(0, 0, 1000, 0), L(1000, 0, 1000, 500)}, {L(500, -c.half, 500, c.half)}, {L(5000, 5000, 6000, 5000)}});
        EXPECT_EQ(joiner.Pass13(), 0);
        EXPECT_EQ(joiner.successor[0], c.cut ? 1 : -1) << c.half;
        if (c.cut) {
            ASSERT_EQ(Chain(joiner, 0).size(), 1u);
            EXPECT_EQ(Chain(joiner, 0).back().end.x, 500);
            EXPECT_EQ(Chain(joiner, 0).back().end.y, 0);
            EXPECT_EQ(Chain(joiner, 1).front().start.y, 0);
            // Four lines less the one beyond the crossing; the far chain is there because three
            // lines at the start would be left alone.
            EXPECT_EQ(joiner.lineCount, 3);
        }
    }
}

TEST(ChainJoinerPass13Test, AOneLineEndIsBridgedOverAShortChainClearOfTheFigure)
{
    struct Case {
        std::int32_t figureY; // of the figure line the short chain was made from
        bool bridged;
    };
    // Join distance 100: the crossing must keep 75 from that figure line.
    for (const Case c : {Case{100, true}, Case{50, false}}) {
        AccessPPList figure;
        for (const auto& [x, y] : {std::pair{700, c.figureY}, {900, c.figureY}, {900, 3000}})
            figure.AddPoint(P(x, y));
        figure.CloseChain(false);
        figure.SelectChain(0);
        ChainJoiner joiner(&figure);
        joiner.lines.distance = 100;
        FigureLine shortLine = L(1100, 100, 1200, 100);
        // Ties the short chain to point 0 of the figure, and so to the figure line from (700,
        // figureY) to (900, figureY). The crossing at (800, 0) is 100 from that line in the first
        // case and 50 in the second.
        shortLine.start.var2 = 0;
        AddChains(joiner, {{L(0, 0, 1000, 0)}, {shortLine}, {L(800, -500, 800, 500)}, {L(9000, 9000, 9500, 9000)}});
        joiner.Pass13();
        // The link goes from chain 0 straight to chain 2, over the short chain between them.
        EXPECT_EQ(joiner.successor[0], c.bridged ? 2 : -1) << c.figureY;
        if (c.bridged) {
            EXPECT_EQ(joiner.successor[1], -2) << "the short chain is passed over";
            EXPECT_EQ(Chain(joiner, 0).back().end.x, 800);
            EXPECT_EQ(Chain(joiner, 2).front().start.y, 0);
        }
    }
}

TEST(ChainJoinerPass13Test, ThreeLinesOrFewerAreLeftAlone)
{
    ChainJoiner joiner;
    joiner.lines.distance = 100;
    // The same lines as in the case that is cut, but without the far chain, so only the line count
    // can hold the pass back.
    AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1000, 500)}, {L(500, -150, 500, 150)}});
    joiner.Pass13();
    EXPECT_EQ(joiner.successor[0], -1);
}

TEST(ChainJoinerTouchingEndsTest, TheEndOfTheOpenChainMovesToTheNextStart)
{
    // The end at (1000, 0) and the start at (997, 3) are about 4 units apart. With aux1 at 0 on
    // the first chain's far end, it is the first chain that gives way, whichever of the two tags
    // the second one carries.
    for (const std::int32_t farTag : {0, 5}) {
        ChainJoiner joiner;
        FigureLine l1 = L(0, 0, 1000, 0);
        l1.start.aux1 = 0;
        FigureLine l2 = L(997, 3, 1997, 3);
        l2.end.aux1 = farTag;
        AddChains(joiner, {{l1}, {l2}});
        joiner.JoinTouchingEnds();
        EXPECT_EQ(joiner.successor[0], 1) << farTag;
        EXPECT_EQ(Chain(joiner, 0).back().end.x, 997);
        EXPECT_EQ(Chain(joiner, 0).back().end.y, 3);
        EXPECT_EQ(Chain(joiner, 1).front().start.x, 997);
    }
}

TEST(ChainJoinerTouchingEndsTest, EqualScoresMeetHalfWay)
{
    ChainJoiner joiner;
    FigureLine l1 = L(0, 0, 1000, 0);
    l1.start.aux1 = 3;
    FigureLine l2 = L(997, 3, 1997, 3);
    l2.end.aux1 = 4;
    AddChains(joiner, {{l1}, {l2}});
    joiner.JoinTouchingEnds();
    EXPECT_EQ(joiner.successor[0], 1);
    const FigurePoint& end = Chain(joiner, 0).back().end;
    // The middle is (998.5, 1.5), and both halves round up.
    EXPECT_EQ(end.x, 999);
    EXPECT_EQ(end.y, 2);
    EXPECT_TRUE(SamePoint(end, Chain(joiner, 1).front().start));
    // The moved start tilts the second line, which was level at y = 3, and the turn stored at its
    // far end is replaced by this marker.
    EXPECT_EQ(Chain(joiner, 1).front().end.turn, -99999);
}

TEST(ChainJoinerTrimAtFigureTest, AGapOfTwiceTheDistanceLosesTheLineInside)
{
    // A square figure of type 1; the first chain ends inside, the second
    // starts outside, g to the right.
    struct Case {
        std::int32_t gap;
        std::int32_t removed;
    };
    // With a distance of 500 the gap may be from 910 to 1100, both included, which is a band
    // around twice the distance. One unit beyond either limit nothing is removed.
    for (const Case c : {Case{910, 1}, Case{1100, 1}, Case{909, 0}, Case{1101, 0}}) {
        AccessPPList figure;
        for (const auto& [x, y] : {std::pair{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}})
            figure.AddPoint(P(x, y));
        figure.CloseChain(false);
        // The type decides which side loses its line: with 1 it is the chain whose free end is
        // inside, here the first, ending at (9600, 5000).
        figure.chainType[0] = 1;
        figure.SelectChain(0);
        ChainJoiner joiner(&figure);
        joiner.lines.distance = 500;
        AddChains(joiner, {{L(9500, 3000, 9500, 5000), L(9500, 5000, 9600, 5000)},
                           {L(9600 + c.gap, 5000, 9600 + c.gap, 7000)}});
        EXPECT_EQ(joiner.TrimEndsAtFigure(), c.removed) << c.gap;
        EXPECT_EQ(Chain(joiner, 0).size(), 2u - c.removed);
    }
}

TEST(ChainJoinerTrimAtFigureTest, ALongFigureJudgesEveryEndAsItsOwnTest)
{
    // A figure of type 1 with a jagged top of 40 teeth; a row of chains of
    // three lines whose ends, 1000 apart, lie at varying heights about the
    // teeth: more ends than are walked, so that the later ones are judged
    // through the figure's containment index.
    AccessPPList figure;
    figure.AddPoint(P(0, 0));
    figure.AddPoint(P(20000, 0));
    // The test lowers k before the body runs, so k goes from 39 to 0 and the teeth are laid from
    // right to left, carrying on from the corner (20000, 0).
    for (std::int32_t k = 40; k-- > 0;) {
        figure.AddPoint(P(500 * k + 500, 10000));
        figure.AddPoint(P(500 * k + 250, 9000));
    }
    figure.CloseChain(false);
    figure.chainType[0] = 1;
    figure.SelectChain(0);
    ChainJoiner joiner(&figure);
    joiner.lines.distance = 500;
    constexpr std::int32_t chains = 24;
    std::vector<FigurePoint> starts;
    std::vector<FigurePoint> ends;
    for (std::int32_t k = 0; k < chains; ++k) {
        const std::int32_t x = 700 * k + 1300;
        // Heights stay between 8800 and 10199, from just below the notches at 9000 to just above
        // the tips at 10000, so some ends fall inside and others outside.
        const std::int32_t y = 8800 + (k * 337) % 1400;
        starts.push_back(P(x - 1000, y - 3000));
        ends.push_back(P(x, y));
    }
    // Each start 1000 from the end before it, up and to the right.
    for (std::int32_t k = 1; k < chains; ++k)
        starts[static_cast<std::size_t>(k)] =
            P(ends[static_cast<std::size_t>(k - 1)].x + 600, ends[static_cast<std::size_t>(k - 1)].y + 800);
    for (std::int32_t k = 0; k < chains; ++k) {
        const FigurePoint& a = starts[static_cast<std::size_t>(k)];
        const FigurePoint& b = ends[static_cast<std::size_t>(k)];
        for (FigureLine line :
             {L(a.x, a.y, a.x, a.y - 2000), L(a.x, a.y - 2000, b.x, b.y - 2000), L(b.x, b.y - 2000, b.x, b.y)})
            joiner.AddLine(line);
        joiner.CloseChain(false);
    }
    // Type 1 loses the line whose free end lies inside.
    std::int32_t expected = 0;
    // Three lines per chain, because a chain can lose one at each end and must still have one
    // left.
    std::vector<std::size_t> sizes(chains, 3);
    for (std::size_t k = 0; k + 1 < chains; ++k) {
        const bool endInside = figure.ContainsPoint(ends[k]);
        if (endInside == figure.ContainsPoint(starts[k + 1]))
            continue;
        ++expected;
        // If the end is inside, the chain it belongs to is shortened, otherwise the next chain,
        // whose start is then the one inside.
        --sizes[endInside ? k : k + 1];
    }
    // Guards the scene itself: among the 23 pairs at least four must lose a line and at least one
    // must lose none, or the comparison would show little.
    ASSERT_GE(expected, 4);
    ASSERT_LT(expected, chains - 1);
    EXPECT_EQ(joiner.TrimEndsAtFigure(), expected);
    for (std::int32_t k = 0; k < chains; ++k)
        EXPECT_EQ(Chain(joiner, k).size(), sizes[static_cast<std::size_t>(k)]) << k;
}

TEST(ChainJoinerTrimAtFigureTest, WithoutAFigureNothingIsRemoved)
{
    ChainJoiner joiner;
    joiner.lines.distance = 500;
    // The gap is 1000, which would cost the first chain a line against a figure of type 1, so it
    // is the absent figure that prevents it.
    AddChains(joiner, {{L(9500, 3000, 9500, 5000), L(9500, 5000, 9600, 5000)}, {L(10600, 5000, 10600, 7000)}});
    EXPECT_EQ(joiner.TrimEndsAtFigure(), 0);
    EXPECT_EQ(joiner.Pass13(), 0);
    EXPECT_EQ(joiner.successor[0], -1);
}

TEST(ChainJoinerPruneTest, AStubDanglingBeforeTheNextChainIsRemoved)
{
    // Chain 1 is a stub of one unit pointing back at the open end of chain
    // 0; the chain it leads into starts nearer to that end.
    ChainJoiner joiner;
    // The open end is at (0, 0). The stub starts 2001 away from it and the chain behind the stub
    // only 1500 away.
    AddChains(joiner, {{L(-1000, 0, 0, 0)}, {L(2001, 0, 2000, 0)}, {L(1500, 0, 1500, 1000)}});
    joiner.successor[1] = 2;
    EXPECT_EQ(joiner.PruneDanglingChains(), 1);
    EXPECT_EQ(joiner.successor[1], -2);
    EXPECT_EQ(joiner.successor[0], -1) << "links to a pruned chain stay for Refresh";
}

} // namespace

namespace {

TEST(ChainJoinerPass15Test, OvershootingEndsAreCutAtTheirCrossing)
{
    ChainJoiner joiner;
    joiner.lines.distance = 100;
    // The last line of the first chain and the first line of the second cross at (1100, 100). Both
    // are cut there, which makes the two chains meet.
    AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1200, 200)}, {L(1200, 0, 1000, 200), L(1000, 200, 0, 200)}});
    EXPECT_EQ(joiner.Pass15(), 0);
    EXPECT_EQ(joiner.successor[0], 1);
    // Two chains were open and one link joins them; the second chain's own end is still free.
    EXPECT_EQ(joiner.openChains, 1);
    EXPECT_EQ(Chain(joiner, 0).back().end.x, 1100);
    EXPECT_EQ(Chain(joiner, 0).back().end.y, 100);
    EXPECT_TRUE(SamePoint(Chain(joiner, 0).back().end, Chain(joiner, 1).front().start));
    EXPECT_EQ(joiner.successor[1], -1);
}

TEST(ChainJoinerPass15Test, ThreeLinesOrFewerAreLeftAlone)
{
    ChainJoiner joiner;
    joiner.lines.distance = 100;
    // The crossing at (1100, 100) is still there, but three lines are too few for the pass to act.
    AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1200, 200)}, {L(1200, 0, 1000, 200)}});
    joiner.Pass15();
    EXPECT_EQ(joiner.successor[0], -1);
}

TEST(ChainJoinerPass15Test, TheWindowIsFourDistancesOrAThirdOfTheFigure)
{
    // The smaller value wins: 4 * 500 = 2000 is less than 10000 / 3, whereas 4000 / 3 = 1333,
    // rounded down, is less than 2000.
    EXPECT_EQ(ChainJoiner::Pass15Window(10000, 500), 2000);
    EXPECT_EQ(ChainJoiner::Pass15Window(4000, 500), 1333);
}

TEST(ChainJoinerPass15Test, ALinkIntoAChainWithoutLinesRaises)
{
    ChainJoiner joiner;
    AddChains(joiner, {{L(0, 0, 1000, 0)}, {L(5000, 0, 6000, 0)}});
    // Empties chain 0 but keeps its place, so the link set next leads from a chain without lines
    // into chain 1. Asking for the line before the first of chain 1 then has to raise, as chain 0
    // has no last line to give.
    joiner.lines.EraseLines(0, 0, 0);
    joiner.successor[0] = 1;
    std::int32_t c = 1;
    std::int32_t n = 0;
    FigureLine line;
    EXPECT_THROW(joiner.LinkedPreviousLine(c, n, line), std::out_of_range);
}

} // namespace
