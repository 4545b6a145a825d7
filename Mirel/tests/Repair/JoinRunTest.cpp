#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Figures/EngineGlobals.h"
#include "JoinerFixture.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

// The four offset lines of the clockwise square (0, 0) .. (10000, 10000),
// offset outwards by 1000, each carrying the corner vertex at its end.
void OffsetSquare(ChainJoiner& joiner)
{
    joiner.lines.distance = 1000;
    AddChains(joiner, {{LR(-1000, 0, -1000, 10000, 0, 10000, -9000)},
                       {LR(0, 11000, 10000, 11000, 10000, 10000, -9000)},
                       {LR(11000, 10000, 11000, 0, 10000, 0, -9000)},
                       {LR(10000, -1000, 0, -1000, 0, 0, -9000)}});
}

TEST(ChainJoinerRunTest, AnOffsetSquareGetsSquareCorners)
{
    TightCornerPoints.clear();
    ChainJoiner joiner;
    OffsetSquare(joiner);
    AccessPPList target;
    joiner.Run(1000, 0, target, false);
    ASSERT_EQ(target.chainCount, 1);
    const std::vector<FigurePoint> points = ChainPoints(target, 0);
    ASSERT_EQ(points.size(), 4u);
    const std::int32_t expected[4][2] = {{-1000, -1000}, {-1000, 11000}, {11000, 11000}, {11000, -1000}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(points[k].x, expected[k][0]) << k;
        EXPECT_EQ(points[k].y, expected[k][1]) << k;
    }
    EXPECT_EQ(joiner.lines.top, 0) << "the engine is reset";
    EXPECT_EQ(joiner.successor.size(), 71u);
}

TEST(ChainJoinerRunTest, InPreviewTheOffsetSquareGetsRoundCorners)
{
    TightCornerPoints.clear();
    ChainJoiner joiner;
    OffsetSquare(joiner);
    std::vector<CurveRecord> table;
    joiner.lines.templates = &table;
    AccessPPList target;
    joiner.Run(1000, 0, target, true);
    ASSERT_EQ(target.chainCount, 1);
    const std::vector<FigurePoint> points = ChainPoints(target, 0);
    EXPECT_EQ(points.size(), 48u) << "four arcs of 11 lines and four sides";
    EXPECT_EQ(table.size(), 5u) << "a placeholder and four arcs";
    // Every point keeps the offset distance from the square.
    for (const FigurePoint& p : points) {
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
    EXPECT_EQ(joiner.lineCount, 1);
    EXPECT_EQ(joiner.lines.top, 1);
}

TEST(ChainJoinerRunTest, OpenSingleLinesAreNotEmitted)
{
    TightCornerPoints.clear();
    ChainJoiner joiner;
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
    EXPECT_EQ(points[0].var2, 3145735);
    EXPECT_EQ(points[1].var2, -1);
    EXPECT_EQ(points[2].var2, 12 + (3 << 20));
}

TEST(ChainJoinerEmitTest, NothingLiveNothingEmitted)
{
    ChainJoiner joiner;
    AddChains(joiner, {{L(0, 0, 1000, 0)}});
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
    EXPECT_EQ(joiner.figure, &figure);
}

TEST(ChainJoinerDistanceTest, TheNearestLineOfTheCurrentChain)
{
    ChainJoiner joiner;
    EXPECT_EQ(joiner.DistanceToChain(P(5, 5)), -9999.0);
    AddChains(joiner, {{L(0, 0, 1000, 0), L(1000, 0, 1000, 1000)}});
    joiner.lines.SelectChain(0);
    EXPECT_DOUBLE_EQ(joiner.DistanceToChain(P(990, 300)), 10.0);
}

} // namespace
