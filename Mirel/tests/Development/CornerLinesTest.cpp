/*
 * Checks the extra lines a ContourDeveloper lays at sharp corners of a chain: when a turn is
 * sharp, how long the line is, which way it runs, and when it survives a full development. The
 * first tests ask IsSharpTurn and CornerLineAt directly, with a hand-set point and box. The
 * parameterised test at the end adds three levels, runs DevelopContours and then reads the line
 * list, the corner point and the resulting pass, so it also covers how a surviving line is tied
 * into the tool path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"
#include "Figures/IntegerGeometry.h"

namespace {

using namespace DevelopmentFixture;

// Turns are in hundredths of a degree, so 8000 is 80 degrees. The limit itself counts as sharp,
// and the sign is ignored.
TEST(CornerLinesTest, OnlyTurnsOfEightyDegreesOrMore)
{
    for (const auto& [turn, sharp] : std::vector<std::pair<std::int32_t, bool>>{
             {7999, false}, {-7999, false}, {8000, true}, {-8000, true}, {18000, true}, {0, false}})
        EXPECT_EQ(ContourDeveloper::IsSharpTurn(turn), sharp) << turn;
}

ChainBounds BoxOf(int x0, int y0, int x1, int y1)
{
    ChainBounds box;
    // Clear comes before the two Add calls so that the box is spanned by these two opposite
    // corners alone.
    box.Clear();
    box.Add(FigurePointXY(x0, y0));
    box.Add(FigurePointXY(x1, y1));
    return box;
}

// The right turn at (0, 0) from (1000, -1000) on to (1000, 1000): its
// bisector runs into the corner along +x.
FigureLine Corner(ContourDeveloper& d, std::int32_t turn, const ChainBounds& box)
{
    FigurePoint p = Pt(0, 0);
    p.turn = turn;
    return d.CornerLineAt(Pt(1000, -1000), p, Pt(1000, 1000), box);
}

TEST(CornerLinesTest, LengthFromTheStepoverAndHalfTheTurn)
{
    ContourDeveloper d;
    d.SetToolDiameter(6000);
    d.SetStepoverRatio(0.9);
    const FigureLine line = Corner(d, 9000, BoxOf(-100000, -100000, 100000, 100000));
    EXPECT_EQ(line.start.x, 0);
    // The length is 1.5 steps over the cosine of half the turn: 6000 * 0.9 = 5400, 1.5 * 5400 =
    // 8100, and 8100 / cos(45 degrees) = 11455. The box reaches far enough here not to shorten it.
    EXPECT_EQ(line.length, 11455);
    EXPECT_NEAR(line.end.x, 11455, 1);
    EXPECT_EQ(line.end.y, 0);
    EXPECT_EQ(line.mark, -1);
}

// The line runs from the corner towards the right of the chain, where the
// level before lies, whatever sign the stored turn carries.
TEST(CornerLinesTest, RunsIntoARightTurnAndOutOfALeftTurn)
{
    ContourDeveloper d;
    d.SetToolDiameter(6000);
    d.SetStepoverRatio(0.9);
    const ChainBounds box = BoxOf(-100000, -100000, 100000, 100000);
    for (const std::int32_t turn : {9000, -9000})
        for (const bool left : {false, true}) {
            FigurePoint p = Pt(0, 0);
            p.turn = turn;
            const FigurePoint up = Pt(1000, 1000);
            const FigurePoint down = Pt(1000, -1000);
            // Swapping the neighbours reverses the travel through the corner and so makes the
            // right turn a left one. The stored turn is varied separately, which shows that the
            // side comes from the points.
            const FigureLine line = d.CornerLineAt(left ? up : down, p, left ? down : up, box);
            EXPECT_EQ(line.start.x, 0) << turn << left;
            EXPECT_NEAR(line.end.x, left ? -11455 : 11455, 1) << turn << left;
            EXPECT_NEAR(line.end.y, 0, 1) << turn << left;
        }
}

// Near a full turn the cosine vanishes: the line stops a tool diameter
// beyond the farthest corner of the levels' box instead of overflowing.
TEST(CornerLinesTest, NearlyFullTurnIsCappedByTheBox)
{
    ContourDeveloper d;
    d.SetToolDiameter(6000);
    d.SetStepoverRatio(0.9);
    for (const std::int32_t turn : {17999, 18000}) {
        const FigureLine line = Corner(d, turn, BoxOf(0, 0, 30000, 40000));
        // The farthest box corner from (0, 0) is (30000, 40000), 50000 away; one tool diameter of
        // 6000 more gives 56000.
        EXPECT_EQ(line.length, 56000) << turn;
        EXPECT_NEAR(std::hypot(line.end.x - line.start.x, line.end.y - line.start.y), 56000, 2) << turn;
    }
}

// Three levels: the right turn at (0, 0) of the level-2 triangle sends its
// corner line along +x into the level-1 rectangle whose left edge stands at
// x = edge.
struct CrossCase {
    int edge;
    bool linked;
};

class CornerLineCrossingTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CornerLineCrossingTest, CrossingsNearTheStartDoNotCount)
{
    ContourDeveloper d;
    // A step of 500 makes the corner line about 1060 long, so it reaches the left edge at x = 2, 3
    // and 500 alike; the cases differ just in how near the crossing is to the start.
    d.SetToolDiameter(1000);
    d.SetStepoverRatio(0.5);
    d.SetLinkByPathSearch(1);
    const int e = GetParam().edge;
    for (int i = 0; i < 2; ++i) {
        auto level = std::make_unique<AccessPPList>();
        level->userIndex = i;
        AddChain(*level, XY{{e, -5000}, {20000, -5000}, {20000, 5000}, {e, 5000}}, ChainType::counterClockwise);
        d.AddLevel(std::move(level));
    }
    auto inner = std::make_unique<AccessPPList>();
    inner->userIndex = 2;
    std::vector<FigurePoint> triangle{Pt(0, 0), Pt(1000, 1000), Pt(1000, -1000)};
    // Point 0 is the one sharp corner, so at most one corner line can arise from this chain.
    triangle[0].turn = 9000;
    triangle[1].turn = triangle[2].turn = 0;
    AddChain(*inner, triangle, ChainType::counterClockwise);
    // The triangle names chain 0 of the level before as its source.
    inner->sourceChain[0] = 0;
    d.AddLevel(std::move(inner));

    EXPECT_EQ(d.DevelopContours(), 0);
    d.LineListA().SelectChain(0);
    const FigurePoint corner = d.Levels()[2]->GetChainPoint(0, 0);
    if (!GetParam().linked) {
        EXPECT_EQ(d.LineListA().SelectedLineCount(), 0) << "a line crossing nothing is dropped";
        EXPECT_NE(corner.var1, ContourDeveloper::cornerLinkMark);
        return;
    }
    ASSERT_EQ(d.LineListA().SelectedLineCount(), 1);
    const FigureLine line = d.LineListA().GetLine(0);
    EXPECT_EQ(line.end.x, e) << "cut where it crosses the level before";
    EXPECT_EQ(corner.var1, ContourDeveloper::cornerLinkMark);
    EXPECT_EQ(corner.aux3, 0);
    ASSERT_GE(d.MillList().chainCount, 1);
    const std::vector<FigurePoint>& pass = *d.MillList().ChainPoints(0);
    // The pass is looked up by the midpoint of the cut line, for example (250, 0) when the edge is
    // at 500.
    const FigurePoint mid = LineMidpoint(line);
    EXPECT_TRUE(std::any_of(pass.begin(), pass.end(), [&](const FigurePoint& p) { return SamePoint(p, mid); }))
        << "the pass visits the corner line";
}

// A crossing 2 units from the corner is ignored and the line goes; from 3 units on it counts,
// which fixes the limit between the two.
INSTANTIATE_TEST_SUITE_P(Cases, CornerLineCrossingTest,
                         ::testing::Values(CrossCase{2, false}, CrossCase{3, true}, CrossCase{500, true}));

} // namespace
