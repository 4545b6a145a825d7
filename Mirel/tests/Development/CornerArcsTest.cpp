#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"

namespace {

using namespace DevelopmentFixture;

constexpr double pi = 3.14159265358979323846;

// A chain whose vertex 1 at the origin is entered eastwards and left
// turning right by `turn` degrees; it becomes the developer's current chain.
void CornerChain(ContourDeveloper& d, double turn)
{
    const double t = turn * pi / 180.0;
    AddChain(d.Contour(),
             XY{{-5000, 0},
                {0, 0},
                {static_cast<int>(std::lround(5000 * std::cos(t))), static_cast<int>(std::lround(-5000 * std::sin(t)))},
                {-5000, -8000}});
    d.Contour().SelectChain(0);
}

TEST(RoundCornerTest, RightAngleCornerIsSteppedByTenDegrees)
{
    ContourDeveloper d;
    CornerChain(d, 90.0);
    ASSERT_EQ(d.RoundCorner(1000, 0, 1), 0);
    ASSERT_EQ(d.TemplateRecords().size(), 2u);
    EXPECT_EQ(d.TemplateRecords()[0].startRadius, -1) << "the corner's own radii are lowered";
    const CurveRecord& arc = d.TemplateRecords()[1];
    EXPECT_EQ(arc.startRadius, 999);
    EXPECT_DOUBLE_EQ(arc.stepAngle, 10.0);
    // 13 steps: 11 inner points and one last line over the last two steps.
    EXPECT_EQ(d.LineListA().BuildLineCount(), 12);
    for (std::int32_t n = 0; n < d.LineListA().BuildLineCount(); ++n) {
        const FigureLine line = d.LineListA().GetBuildLine(n);
        EXPECT_NEAR(std::sqrt(line.end.SquaredDistance(Pt(0, 0))), 999.0, 1.0) << n;
        EXPECT_GE(line.end.y, 0) << "the arc lies left of both edges";
    }
    const FigureLine last = d.LineListA().GetBuildLine(11);
    EXPECT_TRUE(SamePoint(last.end, Pt(999, 0)));
    EXPECT_TRUE(SamePoint(d.LineListA().GetBuildLine(0).start, Pt(0, 999)));
}

struct GapCase {
    std::int32_t a;
    double turn;
    std::int32_t result;
};

class CornerGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(CornerGapTest, OffsetPointsMustStandApart)
{
    ContourDeveloper d;
    CornerChain(d, GetParam().turn);
    EXPECT_EQ(d.RoundCorner(GetParam().a, 0, 1), GetParam().result);
    EXPECT_EQ(d.TemplateRecords().empty(), GetParam().result == -1);
}

// Offset points 2 a sin(turn / 2) apart: 70 is the limit for a = 200, 50
// for a = 100.
INSTANTIATE_TEST_SUITE_P(Cases, CornerGapTest,
                         ::testing::Values(GapCase{200, 19.0, -1}, GapCase{200, 21.0, 0}, GapCase{100, 28.0, -1},
                                           GapCase{100, 30.0, 0}));

TEST(RoundCornerTest, NoCornersOnTheFirstLevelBesideTightCorners)
{
    ContourDeveloper d;
    CornerChain(d, 90.0);
    CurrentEngineContext().tightCornerPoints.push_back(Pt(0, 0));
    EXPECT_EQ(d.RoundCorner(1000, 0, 1), -1);
    d.SetLevelCount(1);
    EXPECT_EQ(d.RoundCorner(1000, 0, 1), 0);
    CurrentEngineContext().tightCornerPoints.clear();
}

TEST(RoundCornerTest, ShortEdgeMakesNoCorner)
{
    ContourDeveloper d;
    AddChain(d.Contour(), XY{{-4, 0}, {0, 0}, {0, -5000}, {-5000, -5000}});
    d.Contour().SelectChain(0);
    EXPECT_EQ(d.RoundCorner(100, 0, 1), -1);
}

TEST(RoundCornerTest, SmallRadiusGivesTwoTangentSegments)
{
    ContourDeveloper d;
    CornerChain(d, 90.0);
    ASSERT_EQ(d.RoundCorner(8, 0, 1), 0);
    ASSERT_EQ(d.LineListA().BuildLineCount(), 2);
    for (std::int32_t n = 0; n < 2; ++n) {
        FigureLine line = d.LineListA().GetBuildLine(n);
        EXPECT_NEAR(line.Length(), 10.0, 0.5);
        EXPECT_TRUE(SamePoint(LineMidpoint(line), Pt(0, 0)));
    }
}

struct JoinCase {
    std::int32_t gap;   // distance of the last line's end from A
    bool onArc;         // the last line belongs to an arc
    std::int32_t added; // lines added before the corner's own
    bool moved;         // the last line's end moved onto A
};

class CornerJoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(CornerJoinTest, LastLineMeetsTheCorner)
{
    ContourDeveloper d;
    CornerChain(d, 90.0);
    // A lies at (0, 1000) for a = 1000; the last line ends `gap` before it.
    CurveRecord arc;
    arc.kind = 3;
    d.SetTemplateRecords({CurveRecord{}, arc});
    FigureLine last(Pt(-3000, 1000), Pt(-GetParam().gap, 1000));
    last.sourcePoint = GetParam().onArc ? 1 : -1;
    d.LineListA().AddLineWithRef(last, UnsetFigurePoint);
    ASSERT_EQ(d.RoundCorner(1000, 0, 1), 0);
    const FigureLine first = d.LineListA().GetBuildLine(0);
    EXPECT_EQ(SamePoint(first.end, Pt(0, 1000)), GetParam().moved);
    const FigureLine second = d.LineListA().GetBuildLine(1);
    EXPECT_EQ(SamePoint(second.start, first.end) && SamePoint(second.end, Pt(0, 1000)), GetParam().added == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerJoinTest,
                         ::testing::Values(JoinCase{30, false, 1, false}, JoinCase{30, true, 0, false},
                                           JoinCase{15, false, 0, true}, JoinCase{15, true, 0, false},
                                           JoinCase{3, true, 0, true}, JoinCase{60, true, 1, false}));

TEST(CalcCornerArcTest, VanishingCornerBetweenParallelLinesClosesThroughTheVertex)
{
    // A U-turn about the origin with offset points 3 units beside it: the
    // shifted neighbours are parallel, so they have no crossing to meet at.
    ContourDeveloper d;
    AddChain(d.Contour(), XY{{-5000, 3}, {0, 0}, {-5000, -3}});
    d.Contour().SelectChain(0);
    d.SetLevelOffset(3);
    CurveRecord corner;
    corner.kind = 3;
    corner.centre = Pt(0, 0);
    corner.startRadius = corner.endRadius = 0;
    corner.startIndex = corner.endIndex = 1;
    corner.clockwise = 1;
    d.SetTemplateRecords({corner});
    FigurePoint A = Pt(0, 3);
    EXPECT_EQ(d.CalcCornerArc(0, -3, A, Pt(0, -3), d.LineListA()), 0);
    ASSERT_EQ(d.LineListA().BuildLineCount(), 2);
    const FigureLine first = d.LineListA().GetBuildLine(0);
    const FigureLine second = d.LineListA().GetBuildLine(1);
    EXPECT_TRUE(SamePoint(first.start, Pt(0, 6)));
    EXPECT_TRUE(SamePoint(first.end, Pt(0, 0)));
    EXPECT_TRUE(SamePoint(second.end, Pt(0, -6)));
    EXPECT_EQ(d.TemplateRecords()[0].startRadius, -1);
    EXPECT_EQ(d.TemplateRecords().size(), 1u) << "no arc is recorded";
}

} // namespace
