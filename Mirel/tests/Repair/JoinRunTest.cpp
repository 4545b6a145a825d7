/*
 * Runs the ChainJoiner from open chains to finished contours, and tests emission, reset and
 * distance measuring by themselves. Lines go in through the joiner, Run links the chains, works
 * out the corners and writes closed contours to the target list, and a run that goes to its end
 * leaves the joiner empty. The list tightCornerPoints belongs to the current engine context and
 * not to the joiner, so tests that build corners clear it first to be independent of their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Figures/EngineContext.h"
#include "JoinerFixture.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

// The four offset lines of the clockwise square (0, 0) .. (10000, 10000),
// offset outwards by 1000, each carrying the corner vertex at its end.
void OffsetSquare(ChainJoiner& joiner)
{
    joiner.lines.distance = 1000;
    // Neighbouring sides stop 1000 short of their common corner in x and in y, as from (-1000,
    // 10000) to (0, 11000), so Run has a gap to fill at every corner. The turn is in hundredths of
    // a degree, negative for clockwise: -9000 is a right angle.
    AddChains(joiner, {{LR(-1000, 0, -1000, 10000, 0, 10000, -9000)},
                       {LR(0, 11000, 10000, 11000, 10000, 10000, -9000)},
                       {LR(11000, 10000, 11000, 0, 10000, 0, -9000)},
                       {LR(10000, -1000, 0, -1000, 0, 0, -9000)}});
}

TEST(ChainJoinerRunTest, AnOffsetSquareGetsSquareCorners)
{
    CurrentEngineContext().tightCornerPoints.clear();
    ChainJoiner joiner;
    OffsetSquare(joiner);
    AccessPPList target;
    joiner.Run(1000, 0, target, false);
    ASSERT_EQ(target.chainCount, 1);
    const std::vector<FigurePoint> points = ChainPoints(target, 0);
    ASSERT_EQ(points.size(), 4u);
    // Neighbouring sides are lengthened until they meet: x = -1000 and y = 11000 give (-1000,
    // 11000). The contour begins at the start of the first line added.
    const std::int32_t expected[4][2] = {{-1000, -1000}, {-1000, 11000}, {11000, 11000}, {11000, -1000}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(points[k].x, expected[k][0]) << k;
        EXPECT_EQ(points[k].y, expected[k][1]) << k;
    }
    EXPECT_EQ(joiner.lines.top, 0) << "the engine is reset";
    // The successor table goes back to its starting size of 71 entries instead of shrinking to
    // none.
    EXPECT_EQ(joiner.successor.size(), 71u);
}

TEST(ChainJoinerRunTest, InPreviewTheOffsetSquareGetsRoundCorners)
{
    CurrentEngineContext().tightCornerPoints.clear();
    ChainJoiner joiner;
    OffsetSquare(joiner);
    std::vector<CurveRecord> table;
    // Must be set before Run, which appends a template for each corner arc to this table.
    joiner.lines.templates = &table;
    AccessPPList target;
    joiner.Run(1000, 0, target, true);
    ASSERT_EQ(target.chainCount, 1);
    const std::vector<FigurePoint> points = ChainPoints(target, 0);
    EXPECT_EQ(points.size(), 48u) << "four arcs of 11 lines and four sides";
    EXPECT_EQ(table.size(), 5u) << "a placeholder and four arcs";
    // Every point keeps the offset distance from the square.
    for (const FigurePoint& p : points) {
        // How far the point lies outside the square along one axis: x = -1000 gives 1000, x =
        // 10600 gives 600, and an x between 0 and 10000 gives 0. Beside a side one of the two
        // parts is 0; at a corner both count, so the hypotenuse is the distance to the corner.
        const double dx = std::max({0 - p.x, 0, p.x - 10000});
        const double dy = std::max({0 - p.y, 0, p.y - 10000});
        EXPECT_NEAR(std::hypot(dx, dy), 1000.0, 40.0) << p.x << "," << p.y;
    }
}

TEST(ChainJoinerRunTest, OneLineAloneIsNeitherEmittedNorReset)
{
    ChainJoiner joiner;
    AddChains(joiner, {{L(0, 0, 1000, 0)}});
    AccessPPList target;
    joiner.Run(1000, 0, target, false);
    EXPECT_EQ(target.chainCount, 0);
    // With a single line Run returns before its reset, so a caller can't count on an empty joiner
    // afterwards.
    EXPECT_EQ(joiner.lineCount, 1);
    EXPECT_EQ(joiner.lines.top, 1);
}

TEST(ChainJoinerRunTest, OpenSingleLinesAreNotEmitted)
{
    CurrentEngineContext().tightCornerPoints.clear();
    ChainJoiner joiner;
    // The lines are far too distant to join at 100, but being two they let Run go through to its
    // reset. The target is empty as in the case of one line; only the joiner's state tells the two
    // apart.
    AddChains(joiner, {{L(0, 0, 1000, 0)}, {L(50000, 50000, 51000, 50000)}});
    AccessPPList target;
    joiner.Run(100, 0, target, false);
    EXPECT_EQ(target.chainCount, 0);
    EXPECT_EQ(joiner.lines.top, 0) << "the run ended normally and reset the engine";
}

TEST(ChainJoinerEmitTest, PointReferencesCarryTheSourceChain)
{
    ChainJoiner joiner;
    FigureLine a = L(0, 0, 1000, 0);
    FigureLine b = L(1000, 0, 1000, 1000);
    FigureLine c = L(1000, 1000, 0, 0);
    a.start.var2 = 7;
    b.start.var2 = -1;
    c.start.var2 = 12;
    AddChains(joiner, {{a, b, c}});
    AccessPPList target;
    EXPECT_EQ(joiner.EmitChains(target, 3), 0);
    const std::vector<FigurePoint> points = ChainPoints(target, 0);
    ASSERT_EQ(points.size(), 3u);
    // The source chain goes above bit 20 and the point's own index stays below it: 3 << 20 is
    // 3145728, and 7 more gives 3145735. A reference of -1 means no point and is passed on
    // unpacked.
    EXPECT_EQ(points[0].var2, 3145735);
    EXPECT_EQ(points[1].var2, -1);
    EXPECT_EQ(points[2].var2, 12 + (3 << 20));
}

TEST(ChainJoinerEmitTest, NothingLiveNothingEmitted)
{
    ChainJoiner joiner;
    AddChains(joiner, {{L(0, 0, 1000, 0)}});
    // A successor of -2 marks a chain as taken out, while -1 marks an open end. With the only
    // chain taken out, EmitChains answers -1 and adds no contour.
    joiner.successor[0] = -2;
    AccessPPList target;
    EXPECT_EQ(joiner.EmitChains(target, 0), -1);
    EXPECT_EQ(target.chainCount, 0);
}

TEST(ChainJoinerResetTest, ResetEmptiesTheEngineButKeepsTheFigure)
{
    AccessPPList figure;
    ChainJoiner joiner(&figure);
    AddChains(joiner, {{L(0, 0, 1000, 0, 4)}, {L(9, 9, 20, 20, -1)}});
    joiner.previewMode = true;
    joiner.Reset();
    EXPECT_EQ(joiner.lines.top, 0);
    EXPECT_EQ(joiner.successor, std::vector<std::int32_t>(71, -1));
    EXPECT_EQ(joiner.openChains, 0);
    EXPECT_EQ(joiner.lineCount, 0);
    EXPECT_EQ(joiner.firstSource, -1);
    EXPECT_TRUE(joiner.singleSource);
    EXPECT_FALSE(joiner.previewMode);
    // The figure is the one thing that survives, so the joiner can take new lines for it without
    // being given it again.
    EXPECT_EQ(joiner.figure, &figure);
}

TEST(ChainJoinerDistanceTest, TheNearestLineOfTheCurrentChain)
{
    ChainJoiner joiner;
    // Without any chain the answer is a negative marker, which a caller looking for the smallest
    // distance has to sort out first.
    EXPECT_EQ(joiner.DistanceToChain(P(5, 5)), -9999.0);
    AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1000, 1000)}});
    joiner.lines.SelectChain(0);
    // The point is 300 from the level line and 10 from the upright one; the smaller distance
    // counts.
    EXPECT_DOUBLE_EQ(joiner.DistanceToChain(P(990, 300)), 10.0);
}

} // namespace

namespace {

TEST(ChainJoinerRunTest, AnOffsetPolygonWithArcRunsClosesIntoOneChain)
{
    // A clockwise 40-gon offset outwards, five lines a side, every fourth
    // side an arc run of its own template, a gap at every corner.
    constexpr int corners = 40;
    constexpr double radius = 100000.0;
    constexpr int offset = 1000;
    // The placeholder at index 0 makes the first real template number 1.
    std::vector<CurveRecord> table(1);
    CurrentEngineContext().tightCornerPoints.clear();
    ChainJoiner joiner;
    joiner.lines.distance = offset;
    joiner.lines.templates = &table;
    for (int k = 0; k < corners; ++k) {
        const double a0 = -2.0 * 3.14159265358979323846 * k / corners;
        const double a1 = -2.0 * 3.14159265358979323846 * (k + 1) / corners;
        const double x0 = radius * std::cos(a0), y0 = radius * std::sin(a0);
        const double x1 = radius * std::cos(a1), y1 = radius * std::sin(a1);
        const double len = std::hypot(x1 - x0, y1 - y0);
        // The unit normal to the left of the travel direction, scaled to the offset; on a
        // clockwise walk left is outwards. The first side runs down from (100000, 0), and its
        // normal is about (997, -78).
        const double nx = -(y1 - y0) / len * offset, ny = (x1 - x0) / len * offset;
        int source = -1;
        if (k % 4 == 3) {
            CurveRecord arc;
            arc.kind = 3;
            arc.centre = P(0, 0);
            arc.startRadius = arc.endRadius = static_cast<int>(radius + offset);
            // Adding 360 brings the negative angles into range: side 3 runs from -27 to -36
            // degrees, stored as 333 to 324, with a sweep of -9 and a step of 1.8.
            arc.startAngle = a0 * 180.0 / 3.14159265358979323846 + 360.0;
            arc.endAngle = a1 * 180.0 / 3.14159265358979323846 + 360.0;
            arc.sweep = arc.endAngle - arc.startAngle;
            arc.clockwise = 1;
            // Taken before the push_back, so it equals the position the record is about to get.
            arc.ownIndex = static_cast<int>(table.size());
            arc.stepAngle = std::abs(arc.sweep) / 5;
            source = arc.ownIndex;
            table.push_back(arc);
        }
        for (int m = 0; m < 5; ++m) {
            // The end of one piece and the start of the next come from the same fraction and round
            // alike, so lines within a side meet exactly and gaps appear only between sides.
            const double f0 = m / 5.0, f1 = (m + 1) / 5.0;
            FigureLine line = L(static_cast<int>(std::lround(x0 + (x1 - x0) * f0 + nx)),
                                static_cast<int>(std::lround(y0 + (y1 - y0) * f0 + ny)),
                                static_cast<int>(std::lround(x0 + (x1 - x0) * f1 + nx)),
                                static_cast<int>(std::lround(y0 + (y1 - y0) * f1 + ny)), source);
            line.ref = P(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
            // The sides turn by 360 / 40 = 9 degrees at each corner.
            line.ref.turn = -900;
            line.ref.var1 = 0;
            joiner.AddLine(line);
        }
    }
    joiner.CloseChain(false);
    // One CloseChain for all 200 lines still gives 40 chains, because AddLine starts a new chain
    // where a line doesn't begin at the end of the last.
    EXPECT_EQ(joiner.lines.top, corners);
    joiner.lines.SelectChain(0);
    AccessPPList target;
    joiner.Run(offset, 2, target, false);
    ASSERT_EQ(target.chainCount, 1);
    const std::vector<FigurePoint> points = ChainPoints(target, 0);
    EXPECT_GE(points.size(), static_cast<std::size_t>(corners));
    // Every point lies on the offset polygon: between its sides' middles
    // and its corners.
    for (const FigurePoint& p : points) {
        // The middle of a side lies at about 99692 + 1000 from the centre and a corner at about
        // 101003; the 10 units either way leave room for rounding.
        EXPECT_GT(std::hypot(p.x, p.y), radius * std::cos(3.14159265358979323846 / corners) + offset - 10)
            << p.x << "," << p.y;
        EXPECT_LT(std::hypot(p.x, p.y), radius + offset / std::cos(3.14159265358979323846 / corners) + 10)
            << p.x << "," << p.y;
    }
}

} // namespace
