/*
 * Joins hand-built line chains at their corners and checks what the joiner leaves behind. A test
 * sets lines.distance, adds its chains with AddChains, then runs one pass: Pass3 and Pass4 bridge
 * the corner between two chains, PassDistInt cuts chains back to where they cross. The outcome is
 * read from shared joiner state: successor[k] names the chain that follows chain k, or is -1, the
 * line lists show added or moved ends, and ownTemplates holds the arc records. The last test needs
 * no joiner object and calls the static CollectCrossings on two line lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Figures/EngineContext.h"
#include "JoinerFixture.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

// Pass3 writes this value into the typ of a squared corner's point, and PassDistInt leaves a chain
// alone when it finds it there, so it must equal the joiner's own value.
constexpr std::int32_t squareCornerMark = -939393;

// Dereferences ChainLines without a null test, so k must be a chain that exists. The tests take
// the reference after the pass has run, when the list has its final lines.
const std::vector<FigureLine>& Chain(ChainJoiner& joiner, std::int32_t k)
{
    return *joiner.lines.ChainLines(k);
}

// Looks at both ends of a line, since a mark may sit on a start as well as on an end.
bool HasSquareCorner(const std::vector<FigureLine>& chain)
{
    for (const FigureLine& line : chain)
        if (line.end.typ == squareCornerMark || line.start.typ == squareCornerMark)
            return true;
    return false;
}

// A clockwise corner about (0, 0) scaled by s: the first line runs up to
// (-s, 0), the second leaves (0, s) to the right; sweep -90 degrees.
void ClockwiseCorner(ChainJoiner& joiner, std::int32_t s)
{
    joiner.lines.distance = s;
    AddChains(joiner, {{LR(-s, -2 * s, -s, 0, 0, 0, -9000)}, {L(0, s, 2 * s, s)}});
}

TEST(ChainJoinerPass3Test, ArcAboutTheCornerVertex)
{
    struct Case {
        std::int32_t distance;
        std::int32_t lines; // appended to the first chain
    };
    // At distance 1000 the quarter turn gets 11 lines, so the first chain grows from 1 to 12; at
    // distance 100 it stays at 1 and the chains stay unjoined.
    for (const Case c : {Case{1000, 11}, Case{100, 0}}) {
        ChainJoiner joiner;
        ClockwiseCorner(joiner, c.distance);
        const std::int32_t made = joiner.Pass3(c.distance);
        EXPECT_EQ(static_cast<std::int32_t>(Chain(joiner, 0).size()), 1 + c.lines) << c.distance;
        // Without an arc the record table is empty, so the reads of table[1] below must be
        // skipped.
        if (c.lines == 0) {
            EXPECT_EQ(made, 0);
            EXPECT_EQ(joiner.successor[0], -1) << "a one-step arc is not made";
            EXPECT_TRUE(joiner.lines.ownTemplates.empty());
            continue;
        }
        EXPECT_EQ(made, 1);
        EXPECT_EQ(joiner.successor[0], 1);
        const std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
        // Has to stop the test on failure because table[1] is read next. The placeholder takes
        // index 0, which is why the first arc has ownIndex 1.
        ASSERT_EQ(table.size(), 2u) << "a placeholder, then the arc";
        const CurveRecord& arc = table[1];
        EXPECT_EQ(arc.kind, 3);
        EXPECT_EQ(arc.ownIndex, 1);
        EXPECT_EQ(arc.startRadius, 1000);
        EXPECT_EQ(arc.endRadius, 1000);
        EXPECT_DOUBLE_EQ(arc.sweep, -90.0);
        EXPECT_EQ(arc.clockwise, 1);
        // Every arc point lies on the circle and carries the record's index.
        const std::vector<FigureLine>& chain = Chain(joiner, 0);
        // Starts at 1 to pass over the original line and stops before the last, whose end is
        // compared with the second chain's start below. The distance is squared: 1000 * 1000 =
        // 1e6, and 2500 either way allows about 1.25 units of radius for rounding.
        for (std::size_t n = 1; n + 1 < chain.size(); ++n) {
            const double r = chain[n].end.SquaredDistance(P(0, 0));
            EXPECT_NEAR(r, 1e6, 2500.0);
            EXPECT_EQ(chain[n].end.aux1, 1);
        }
        EXPECT_TRUE(SamePoint(chain.back().end, Chain(joiner, 1).front().start));
    }
}

TEST(ChainJoinerPass3Test, APositiveSweepRunsTheLongWayRound)
{
    // The first line runs down to (1000, 0), the second leaves (0, 1000) to
    // the left: +90 degrees about (0, 0) becomes -270.
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    AddChains(joiner, {{LR(1000, 2000, 1000, 0, 0, 0, 0)}, {L(0, 1000, -2000, 1000)}});
    // The sweep is brought below zero by a full turn, 90 - 360 = -270. The longer arc takes 17
    // lines where the quarter turn of the same radius took 11.
    EXPECT_EQ(joiner.Pass3(1000), 1);
    EXPECT_EQ(Chain(joiner, 0).size(), 18u) << "17 arc lines";
    EXPECT_DOUBLE_EQ(joiner.lines.ownTemplates.at(1).sweep, -270.0);
}

TEST(ChainJoinerPass3Test, AZeroJoinDistanceDoesNothing)
{
    ChainJoiner joiner;
    ClockwiseCorner(joiner, 1000);
    // Must follow ClockwiseCorner, which sets the distance itself. Pass3 still gets 1000 as its
    // argument, so it is the stored distance alone that stops the pass.
    joiner.lines.distance = 0;
    EXPECT_EQ(joiner.Pass3(1000), 0);
    EXPECT_EQ(joiner.successor[0], -1);
}

TEST(ChainJoinerPass3Test, AnUnknownCornerGetsASquareCorner)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    // The same corner as ClockwiseCorner at 1000 except for the extra -99999, which is enough to
    // turn the arc into a square corner.
    AddChains(joiner, {{LR(-1000, -2000, -1000, 0, 0, 0, -9000, -99999)}, {L(0, 1000, 2000, 1000)}});
    EXPECT_EQ(joiner.Pass3(1000), 1);
    const std::vector<FigureLine>& chain = Chain(joiner, 0);
    // The upright at x = -1000 and the level line at y = 1000 meet at (-1000, 1000). The first
    // line is lengthened to that point, one added line ends there too, and the second chain's
    // start is drawn back from x = 0 to -1000.
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].end.x, -1000);
    EXPECT_EQ(chain[0].end.y, 1000);
    EXPECT_EQ(chain[0].end.typ, squareCornerMark);
    EXPECT_EQ(chain[1].end.x, -1000);
    EXPECT_EQ(chain[1].end.y, 1000);
    EXPECT_EQ(Chain(joiner, 1).front().start.x, -1000);
    EXPECT_EQ(joiner.successor[0], 1);
}

TEST(ChainJoinerPass3Test, AUTurnOfParallelLinesIsRoundedNotCutThroughTheOrigin)
{
    // The lines through the two ends never meet: no corner point exists, so
    // neither the notch nor the behind-both-lines test may use one.
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    // The ends (1000, 2000) and (1000, 0) both lie 1000 from (1000, 1000), so the joint is a half
    // circle bulging to the right.
    AddChains(joiner, {{LR(0, 2000, 1000, 2000, 1000, 1000, 0)}, {L(1000, 0, 0, 0)}});
    EXPECT_EQ(joiner.Pass3(1000), 1);
    const std::vector<FigureLine>& chain = Chain(joiner, 0);
    EXPECT_FALSE(HasSquareCorner(chain));
    EXPECT_EQ(chain.size(), 12u) << "an arc of 11 lines";
    // Includes the original first line, which ends exactly at x = 1000, so the bound must admit
    // equality.
    for (const FigureLine& line : chain)
        EXPECT_GE(line.end.x, 1000) << "the arc stays beyond the lines' ends";
    EXPECT_EQ(joiner.successor[0], 1);
}

TEST(ChainJoinerPass3Test, ParallelLinesInPreviewAreNoNotch)
{
    // Same-direction parallel lines in preview: with a made-up corner point
    // at (0, 0) the joint would count as a notch; without a corner point the
    // unknown corner (var1 unset) is squared.
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    joiner.previewMode = true;
    FigureLine p = LR(-900, 1200, -900, 100, -300, 200, 0);
    FigureLine l1 = LR(-900, 100, -880, 100, -300, 0, 0, -99999);
    FigureLine l2 = LR(880, -100, 900, -100, 300, 200, 0);
    FigureLine n = L(900, -100, 900, -1200);
    // The joint lies between l1, running right at y = 100, and l2, running right at y = -100. Of
    // the four lines l1 alone carries -99999, and the final count of 3 is p, l1 and the bridge.
    AddChains(joiner, {{p, l1}, {l2, n}});
    EXPECT_EQ(joiner.Pass3(1000), 1);
    EXPECT_TRUE(HasSquareCorner(Chain(joiner, 0)));
    EXPECT_EQ(Chain(joiner, 0).size(), 3u) << "a bridge, where a notch point would add none";
}

TEST(ChainJoinerPass4Test, AGapOfAboutOneDistanceAtASharpCorner)
{
    struct Case {
        std::int32_t x2; // the second line's x; the gap is 11 + x2
        std::int32_t turn;
        bool joined;
    };
    // Join distance 20: gaps up to 22 are taken.
    const Case cases[] = {{11, 13000, true}, {12, 13000, false}, {11, 12000, false}};
    // Each refused case differs from the accepted one in a single value: 11 + 12 = 23 exceeds the
    // limit of 22, and a turn of 12000 is too small although the gap fits.
    for (const Case& c : cases) {
        ChainJoiner joiner;
        joiner.lines.distance = 20;
        AddChains(joiner, {{LR(-11, 105, -11, 5, 0, 0, c.turn)}, {L(c.x2, 5, c.x2, 105)}});
        // Pass4 returns 0 even when it joins, so the join can only be seen in successor.
        EXPECT_EQ(joiner.Pass4(), 0);
        EXPECT_EQ(joiner.successor[0], c.joined ? 1 : -1) << c.x2 << " turn " << c.turn;
        if (c.joined) {
            EXPECT_EQ(Chain(joiner, 0).size(), 10u) << "the minimum of 9 arc lines";
            // Chain 0 now has 1 + 9 lines and chain 1 still has its one, which makes 11.
            EXPECT_EQ(joiner.lineCount, 11);
            EXPECT_EQ(joiner.lines.ownTemplates.size(), 2u);
        }
    }
}

TEST(ChainJoinerDistIntTest, CrossingChainsAreCutBackToTheirCrossing)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    // The first two chains run 500 past each other at (0, 0), and both overhangs have to go. The
    // third lies far off and crosses neither.
    AddChains(joiner, {{L(-3000, 0, 500, 0)}, {L(0, 500, 0, -3000)}, {L(5000, 5000, 6000, 6000)}});
    joiner.PassDistInt(0);
    EXPECT_EQ(joiner.successor[0], 1);
    EXPECT_EQ(Chain(joiner, 0).back().end.x, 0);
    EXPECT_EQ(Chain(joiner, 0).back().end.y, 0);
    EXPECT_EQ(Chain(joiner, 1).front().start.x, 0);
    EXPECT_EQ(Chain(joiner, 1).front().start.y, 0);
}

TEST(ChainJoinerDistIntTest, ACrossingTooNearTheFigureLineIsRejected)
{
    // Two crossings; the open line was offset from a figure line that passes
    // 100 from the first, less than three quarters of the distance.
    for (const bool withFigure : {true, false}) {
        AccessPPList figure;
        for (const auto& [x, y] : {std::pair{900, 100}, {1100, 100}, {1100, 3000}})
            figure.AddPoint(P(x, y));
        figure.CloseChain(false);
        figure.SelectChain(0);
        // The joiner gets a pointer to the figure, which is declared first and so outlives it.
        ChainJoiner joiner(withFigure ? &figure : nullptr);
        joiner.lines.distance = 1000;
        FigureLine open = L(0, 0, 6000, 0);
        open.start.var2 = 0;
        // The zigzag crosses y = 0 at x = 1000 and x = 2000. With the figure, (1000, 0) is only
        // 100 from its line at y = 100, below 750, so the next crossing is used; that one is about
        // 905 from the nearest figure point, (1100, 100). Without the figure the first crossing
        // stands.
        AddChains(joiner, {{open}, {L(500, -1000, 1500, 1000), L(1500, 1000, 2500, -1000)}});
        joiner.PassDistInt(0);
        EXPECT_EQ(joiner.successor[0], 1);
        EXPECT_EQ(Chain(joiner, 0).back().end.x, withFigure ? 2000 : 1000) << withFigure;
        EXPECT_EQ(Chain(joiner, 1).front().start.x, withFigure ? 2000 : 1000);
    }
}

TEST(ChainJoinerDistIntTest, ASquareCornerIsNeverCut)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    AddChains(joiner, {{L(-3000, 0, 500, 0)}, {L(0, 500, 0, -3000)}, {L(5000, 5000, 6000, 6000)}});
    // Set after AddChains because the chain must exist. The chains are those of the crossing test
    // above, so the mark alone changes successor[0] from 1 to -1.
    joiner.lines.ChainLines(1)->front().start.typ = squareCornerMark;
    joiner.PassDistInt(0);
    EXPECT_EQ(joiner.successor[0], -1);
}

TEST(ChainJoinerDistIntTest, ASingleOpenChainClosesOnItsOwnCrossing)
{
    ChainJoiner joiner;
    joiner.lines.distance = 1000;
    // The first and last lines cross at (0, 0), each with 500 to spare. The chain becomes its own
    // successor and keeps its four lines, with only the outer ends trimmed.
    AddChains(joiner, {{L(-500, 0, 1000, 0), L(1000, 0, 1000, 1000), L(1000, 1000, 0, 1000), L(0, 1000, 0, -500)}});
    joiner.PassDistInt(0);
    EXPECT_EQ(joiner.successor[0], 0);
    const std::vector<FigureLine>& chain = Chain(joiner, 0);
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain.front().start.x, 0);
    EXPECT_EQ(chain.front().start.y, 0);
    EXPECT_TRUE(SamePoint(chain.back().end, chain.front().start));
}

TEST(ChainJoinerCollectCrossingsTest, ARepeatedPointKeepsTheLaterPair)
{
    AccessLineList a;
    AccessLineList b;
    for (FigureLine line : {L(0, 0, 100, 0), L(100, 0, 200, 0)})
        a.AddLine(line);
    a.CloseChain(false);
    for (FigureLine line : {L(100, 100, 100, -100), L(100, -100, 300, -100)})
        b.AddLine(line);
    b.CloseChain(false);
    std::vector<FigurePoint> all;
    std::vector<FigurePoint> kept;
    EXPECT_EQ(ChainJoiner::CollectCrossings(a, b, all, false), 2);
    EXPECT_EQ(ChainJoiner::CollectCrossings(a, b, kept, true), 1);
    EXPECT_EQ(kept[0].x, 100);
    EXPECT_EQ(kept[0].aux3, 1) << "the later line of a";
    EXPECT_EQ(kept[0].aux2, 0);
}

} // namespace
