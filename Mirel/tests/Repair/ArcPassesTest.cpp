/*
 * Checks the joiner passes that connect neighbouring chains where an arc is involved, and the
 * helpers ExtendArc and CrossNeighbours. Each test fills a joiner with chains, makes direct calls
 * and reads back the links and the moved end points. ArcChain is handed lines.ownTemplates, the
 * table whose arc record is later read at index 1, so it must belong to the joiner under test. In
 * successor stand the index of the following chain, -1 for an open end or -2 for a chain taken
 * out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "JoinerFixture.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

const std::vector<FigureLine>& Chain(ChainJoiner& joiner, std::int32_t k)
{
    return *joiner.lines.ChainLines(k);
}

TEST(ChainJoinerArcArcTest, CirclesThatJustMissAreWidenedToMeet)
{
    struct Case {
        std::int32_t gap; // between the two circles
        bool joined;
    };
    // Both gaps are below the join distance of 10, yet only 5 is bridged, so the limit for
    // widening lies between 5 and 9.
    for (const Case c : {Case{5, true}, Case{9, false}}) {
        ChainJoiner joiner;
        joiner.lines.distance = 10;
        std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
        // A runs counter-clockwise up to (20, 0); B clockwise from 180
        // degrees on the circle beyond the gap.
        const auto a = ArcChain(table, 0, 0, 20, -90, 0, 6);
        // The centre is two radii plus the gap away: for a gap of 5 it is (45, 0), which puts the
        // start of B at (25, 0), facing A's end at (20, 0).
        const auto b = ArcChain(table, 40 + c.gap, 0, 20, 180, 90, 6);
        AddChains(joiner, {a, b});
        ASSERT_EQ(joiner.lines.top, 2);
        joiner.PassArcArc(0);
        EXPECT_EQ(joiner.successor[0], c.joined ? 1 : -1) << c.gap;
        if (c.joined) {
            EXPECT_TRUE(SamePoint(Chain(joiner, 0).back().end, Chain(joiner, 1).front().start));
            EXPECT_EQ(Chain(joiner, 1).front().start.var2, -88888) << "a joint point";
        }
        EXPECT_EQ(table[1].startRadius, 20) << "the table keeps its radii";
    }
}

TEST(ChainJoinerArcArcTest, NestedOppositeArcsAreBridgedOntoTheNextChain)
{
    ChainJoiner joiner;
    joiner.lines.distance = 10;
    std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
    const auto a = ArcChain(table, 0, 0, 1000, 40, 10, 3);
    const auto b = ArcChain(table, 100, 0, 500, 0, 40, 4);
    AddChains(joiner, {a, b});
    joiner.PassArcArc(0);
    EXPECT_EQ(joiner.successor[0], 1);
    const std::vector<FigureLine>& chain = Chain(joiner, 0);
    ASSERT_EQ(chain.size(), 6u) << "three lines appended";
    // The bridge follows the line through both centres: out to A's circle at 0 + 1000, then across
    // to B's at 100 + 500.
    EXPECT_EQ(chain[3].end.x, 1000);
    EXPECT_EQ(chain[4].end.x, 600);
    EXPECT_TRUE(SamePoint(chain[5].end, Chain(joiner, 1).front().start)) << "the last record leads on to c";
    EXPECT_TRUE(SamePoint(chain[5].start, chain[4].end));
}

TEST(ChainJoinerArcArcTest, CoincidingCentresAreNeverJoined)
{
    ChainJoiner joiner;
    joiner.lines.distance = 10;
    std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
    const auto a = ArcChain(table, 0, 0, 1000, 40, 10, 3);
    const auto b = ArcChain(table, 10, 0, 500, 0, 40, 4);
    AddChains(joiner, {a, b});
    EXPECT_EQ(joiner.PassArcArc(0), 0);
    EXPECT_EQ(joiner.successor[0], -1);
}

TEST(ChainJoinerArcLineTest, AnArcIsShortenedToWhereItsCircleMeetsTheLine)
{
    ChainJoiner joiner;
    joiner.lines.distance = 100;
    std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
    const auto arc = ArcChain(table, 0, 0, 1000, -90, 0, 18);
    AddChains(joiner, {arc, {L(995, 300, 995, 2000)}});
    EXPECT_EQ(joiner.PassArcLine(0), 0);
    EXPECT_EQ(joiner.successor[0], 1);
    const FigurePoint J = Chain(joiner, 1).front().start;
    EXPECT_EQ(J.x, 995);
    // On x = 995 the circle has y = -sqrt(1000000 - 990025) = -99.87, rounded to -100. The line is
    // prolonged down from y = 300 to get there.
    EXPECT_EQ(J.y, -100);
    EXPECT_TRUE(SamePoint(Chain(joiner, 0).back().end, J));
    // The 18 chords span 5 degrees each. J lies at -5.74 degrees, inside the 17th chord, which is
    // shortened to J while the 18th goes.
    EXPECT_EQ(Chain(joiner, 0).size(), 17u) << "the line beyond J is cut";
    // The record is cut along with the chords: from 270 degrees to 360 - 5.74 a sweep of 84.26 is
    // left.
    EXPECT_NEAR(table[1].endAngle, 354.26, 0.05);
    EXPECT_NEAR(table[1].sweep, 84.26, 0.05);
}

TEST(ChainJoinerArcLineTest, ALineOutsideTheCircleIsReachedOnlyInMode1)
{
    for (const std::int32_t mode : {0, 1}) {
        ChainJoiner joiner;
        joiner.lines.distance = 100;
        std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
        AddChains(joiner, {ArcChain(table, 0, 0, 1000, -90, 0, 9), {L(1016, 200, 1016, 2000)}});
        joiner.PassArcLine(mode);
        EXPECT_EQ(joiner.successor[0], mode == 1 ? 1 : -1) << "mode " << mode;
        if (mode == 1) {
            EXPECT_EQ(Chain(joiner, 0).size(), 11u) << "over the circle to the line";
            EXPECT_EQ(Chain(joiner, 1).front().start.x, 1016);
            // The circle comes nearest to the vertical line at (1000, 0), 16 units short of it, so
            // the line is prolonged from y = 200 to 0.
            EXPECT_EQ(Chain(joiner, 1).front().start.y, 0);
        }
    }
}

TEST(ChainJoinerArcLineTest, ASmallArcMetBeyondItsFarEndIsDropped)
{
    // The facing line passes 5 units outside the circle at 200 degrees,
    // beyond the start of an arc that runs counter-clockwise from 0.
    const double a = 200.0 * 3.14159265358979323846 / 180.0;
    const double fx = 1005 * std::cos(a), fy = 1005 * std::sin(a);
    // (dx, dy) is at right angles to the radius, so at(s) lies s units along the line from its
    // point nearest the circle.
    const double dx = std::sin(a), dy = -std::cos(a);
    const auto at = [&](double s) {
        return P(static_cast<std::int32_t>(std::lround(fx + s * dx)),
                 static_cast<std::int32_t>(std::lround(fy + s * dy)));
    };
    for (const double sweep : {100.0, 130.0}) {
        ChainJoiner joiner;
        joiner.lines.distance = 100;
        std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
        const auto arc = ArcChain(table, 0, 0, 1000, 0, sweep, 10);
        // The line starts 300 units past that nearest point and runs away from it, so only its
        // prolongation backwards comes near the circle.
        AddChains(joiner, {arc, {FigureLine(at(300), at(1300))}});
        const std::int32_t result = joiner.PassArcLine(0);
        const bool dropped = sweep < 130.0;
        EXPECT_EQ(result, dropped ? -1 : 0) << sweep;
        EXPECT_EQ(joiner.successor[0], dropped ? -2 : -1) << sweep;
    }
}

TEST(ChainJoinerExtendArcTest, TheArcGrowsAlongItsCircleToThePoint)
{
    struct Case {
        double step;
        std::size_t added;
    };
    // 30 degrees to go; a step of 0 (or none) makes one line.
    for (const Case c : {Case{10.0, 3}, Case{0.0, 1}, Case{std::nan(""), 1}, Case{-5.0, 1}}) {
        ChainJoiner joiner;
        std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
        AddChains(joiner, {ArcChain(table, 0, 0, 1000, 0, 30, 3)});
        // Set after the three chords are built, so the step affects only the lines ExtendArc adds:
        // 30 degrees at 10 make three.
        table[1].stepAngle = c.step;
        const FigurePoint J = P(500, 866);
        EXPECT_EQ(joiner.ExtendArc(0, table[1], 0, J), 1);
        const std::vector<FigureLine>& chain = Chain(joiner, 0);
        ASSERT_EQ(chain.size(), 3 + c.added) << c.step;
        EXPECT_EQ(chain.back().end, J);
        EXPECT_EQ(chain.back().sourcePoint, 1);
        // Only the new points before J are checked; with one added line the loop does not run.
        for (std::size_t n = 3; n + 1 < chain.size(); ++n)
            EXPECT_NEAR(std::sqrt(chain[n].end.SquaredDistance(P(0, 0))), 1000.0, 1.0);
    }
}

TEST(ChainJoinerExtendArcTest, BackwardsAtTheFrontOfAChain)
{
    ChainJoiner joiner;
    std::vector<CurveRecord>& table = joiner.lines.ownTemplates;
    AddChains(joiner, {ArcChain(table, 0, 0, 1000, 30, 60, 3)});
    const FigurePoint J = P(1000, 0);
    // A first argument of 1 adds the lines before the chain's start, running from J at 0 degrees
    // up to the old start at 30.
    EXPECT_EQ(joiner.ExtendArc(1, table[1], 0, J), 1);
    const std::vector<FigureLine>& chain = Chain(joiner, 0);
    ASSERT_EQ(chain.size(), 6u);
    EXPECT_EQ(chain.front().start, J);
    EXPECT_TRUE(SamePoint(chain[2].end, chain[3].start));
    EXPECT_EQ(joiner.lineCount, 6);
}

TEST(ChainJoinerCrossNeighboursTest, TheSecondBitNeedsMoreThanThreeChains)
{
    ChainJoiner joiner;
    // Chain 0 crosses chain 2; chain 1 crosses nothing.
    AddChains(joiner, {{L(0, 0, 100, 100)}, {L(500, 0, 600, 100)}, {L(0, 100, 600, 0)}});
    EXPECT_EQ(joiner.CrossNeighbours(0, 1), 1) << "chain 0 meets chain 2, the one after 1";
    EXPECT_EQ(joiner.CrossNeighbours(1, 2), 0) << "with three chains only bit 0 counts";
    // The fourth chain lies far from the others, so the changed result comes from the count alone.
    AddChains(joiner, {{L(5000, 5000, 5100, 5100)}});
    EXPECT_EQ(joiner.CrossNeighbours(1, 2), 2) << "chain 0, before 1, meets chain 2";
}

} // namespace
