/*
 * Feeds closed point chains to Polyg2vecDL and checks the lines it fills, then checks how
 * vecDL2iPointList turns such lines into typed points. Points on a curve fold into one placeholder
 * line, while their chords go to an entry of the engine's CurveRecords; the placeholder carries
 * the index of that entry, so lines and records have to be read together. Repeated Polyg2vecDL
 * calls within a test are preceded by clearing both. The PassLinePoints tests fill CurveRecords by
 * hand, which checks the second stage without the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using namespace PassLineFixture;

namespace {

// The points of a circle of radius r about (0, 0), all on curve 1.
std::vector<DevelopedPoint> Circle(double r, std::int32_t n, std::int32_t curve)
{
    std::vector<DevelopedPoint> points;
    for (std::int32_t i = 0; i < n; ++i) {
        // With n = 36 the step is 10 degrees and the last point lies at 350, so the first point is
        // not repeated and the chain's closing segment completes the circle.
        const double a = 2.0 * M_PI * i / n;
        points.push_back({static_cast<std::int32_t>(std::lround(r * std::cos(a))),
                          static_cast<std::int32_t>(std::lround(r * std::sin(a))), curve, -1000});
    }
    return points;
}

CurveRecord ArcRecord(std::int32_t radius)
{
    CurveRecord record;
    record.kind = 3;
    record.centre.x = 0;
    record.centre.y = 0;
    record.startRadius = record.endRadius = radius;
    record.startPoint.x = radius;
    record.endPoint.x = radius;
    return record;
}

// GoogleTest builds a new fixture for each test, so figure and lines start empty and only the
// constructor's settings are common to the tests.
struct Developed : ::testing::Test {
    Developed()
    {
        engine.SetToolDiameter(1000);
        engine.SetCornerPass(true);
        // A point's curve index selects an entry of this table. Entry 0 is blank because index 0
        // means no curve, which leaves 1 and 2 as the usable indices.
        engine.Builder().developer.SetTemplateRecords({CurveRecord{}, ArcRecord(5000), ArcRecord(5000)});
    }
    MirelEngine engine;
    AccessPPList figure;
    std::vector<DLine> lines;
};

TEST_F(Developed, ChainWithoutCurvesGivesPlainLines)
{
    // The repeated point is a zero-length segment and is skipped.
    AddDevelopedChain(figure,
                      {{0, 0, 0, 100}, {4000, 0, 0, 200}, {4000, 0, 0, 200}, {4000, 3000, -5, 300}, {0, 3000, 0, 400}});
    ASSERT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, -1), 0);
    // Five points close into five segments; dropping the one from point 1 to its repetition leaves
    // four.
    ASSERT_EQ(lines.size(), 4u);
    // Entry 0 is present even when no curve was found, so the first real arc gets index 1.
    ASSERT_EQ(engine.CurveRecords().size(), 1u);
    EXPECT_EQ(CornerRadius(lines[0]), 200);
    EXPECT_EQ(CornerRadius(lines[3]), 100);
    EXPECT_EQ(StartIndex(lines[2]), 3);
    EXPECT_EQ(EndIndex(lines[3]), 0);
    EXPECT_EQ(ArcMark(lines[0]), 0);
    EXPECT_EQ(OwnArc(lines[0]), -1);
    EXPECT_EQ(ReliefX(lines[0]), noRelief);
    EXPECT_EQ(StartTurn(lines[0]), -999999.0);
    // Negative curve indices of the stored chain become 0.
    EXPECT_EQ(figure.GetPoint(3).aux1, 0);
}

TEST_F(Developed, ClosedCircleIsOnePlaceholder)
{
    AddDevelopedChain(figure, Circle(5000, 36, 1));
    ASSERT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, -1), 0);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(engine.CurveRecords().size(), 2u);
    EXPECT_TRUE(IsPlaceholder(lines[0]));
    EXPECT_EQ(ArcIndex(lines[0]), 1);
    EXPECT_EQ(OwnArc(lines[0]), 1);
    const ChainArc& arc = engine.CurveRecords()[1];
    EXPECT_EQ(arc.kind, 3);
    EXPECT_EQ(arc.chordLines.size(), 36u);
    EXPECT_EQ(arc.startRadius, 5000);
    EXPECT_EQ(arc.a.angle, 11.0);

    AccessPointVector target;
    ASSERT_EQ(engine.vecDL2iPointList(lines, target), 0);
    target.SelectChain(0);
    ASSERT_EQ(target.SelectedCount(), 1);
    EXPECT_EQ(target.GetPoint(0).typ, 11);
}

TEST_F(Developed, CurveIndexBeyondTheTableIsNoCurve)
{
    // The table ends at index 2, so 7 is treated like 0 and the three points give three plain
    // lines.
    AddDevelopedChain(figure, {{0, 0, 0, 0}, {4000, 0, 7, 0}, {4000, 3000, 0, 0}});
    ASSERT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, -1), 0);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(engine.CurveRecords().size(), 1u);
}

TEST_F(Developed, ArcBetweenLinesFoldsIntoOnePlaceholder)
{
    // A line, three points on curve 1, a line back.
    AddDevelopedChain(figure, {{0, 0, 0, 100},
                               {5000, 0, 1, -1000},
                               {6000, 1000, 1, -1000},
                               {7000, 3000, 1, -1000},
                               {7000, 6000, 0, 200},
                               {0, 6000, 0, 300}});
    ASSERT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, -1), 0);
    // Six points make six segments. The four that touch a point on curve 1 become chords of one
    // placeholder; those from 4 to 5 and from 5 to 0 stay lines, which makes three.
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(engine.CurveRecords().size(), 2u);
    ASSERT_TRUE(IsPlaceholder(lines[0]));
    EXPECT_FALSE(IsPlaceholder(lines[1]));
    // The lines into, along and out of the curve are its chords; the
    // placeholder starts at its first chord's end and ends at its last
    // chord's end.
    const auto& chords = engine.CurveRecords()[1].chordLines;
    ASSERT_EQ(chords.size(), 4u);
    EXPECT_EQ(lines[0].start.x, 5000);
    EXPECT_EQ(lines[0].end.y, 6000);
    EXPECT_EQ(StartIndex(lines[0]), 0);
    EXPECT_EQ(EndIndex(lines[0]), 4);
    EXPECT_EQ(CornerRadius(lines[0]), 200);
    // Observed indices (given only where the corners are prepared): point 4
    // starts line 1, point 3 lies inside the placeholder.
    engine.SetCornerPass(false);
    lines.clear();
    engine.CurveRecords().clear();
    // With an observed point the result is the index of the line holding it, so 1 is a line number
    // here and not a status.
    EXPECT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, 4), 1);
    lines.clear();
    engine.CurveRecords().clear();
    EXPECT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, 3), 0);
    lines.clear();
    engine.CurveRecords().clear();
    // The chain has no point 99; -666 keeps this case apart from the -1 of a dropped chain.
    EXPECT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, 99), -666);
}

TEST_F(Developed, WholeChainCurveClosedByTheWalkMakesNoEmptyArc)
{
    // Two curves and no plain point: the walk closes both itself.
    AddDevelopedChain(figure, {{5000, 0, 1, 0}, {0, 5000, 1, 0}, {-5000, 0, 2, 0}, {0, -5000, 2, 0}});
    ASSERT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, -1), 0);
    ASSERT_EQ(engine.CurveRecords().size(), 3u);
    // Starts at 1 because entry 0 belongs to no curve.
    for (std::size_t i = 1; i < engine.CurveRecords().size(); ++i)
        EXPECT_FALSE(engine.CurveRecords()[i].chordLines.empty()) << i;
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Developed, EmptyOrDroppedChainGivesNothing)
{
    AddDevelopedChain(figure, {{0, 0, 0, 0}, {4000, 0, 0, 0}, {4000, 3000, 0, 0}});
    // The type alone drops this chain, as its three points would otherwise give three lines. Not
    // even the blank curve entry 0 is written then.
    figure.chainType[0] = 6;
    EXPECT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, -1), -1);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(engine.CurveRecords().empty());
}

TEST_F(Developed, CornersArePreparedAndRefinedInputWritten)
{
    engine.SetCornerPass(false);
    engine.SetBuildRefinedInput(true);
    AddDevelopedChain(figure, {{500, 500, 0, 0}, {9500, 500, 0, 0}, {9500, 9500, 0, 0}, {500, 9500, 0, 0}});
    figure.chainType[0] = 0;
    ASSERT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, 2), 2);
    EXPECT_EQ(CornerSense(lines[0]), 9999); // relief at the corner of radius 0
    ASSERT_EQ(engine.RefinedInput().Count(), 1);
    EXPECT_EQ(engine.RefinedInput().type[0], 0);
    engine.RefinedInput().SelectChain(0);
    // Per line its two ends with the relief radius.
    ASSERT_EQ(engine.RefinedInput().SelectedCount(), 8);
    // The size is half the tool diameter, 1000 / 2.
    EXPECT_EQ(engine.RefinedInput().GetPoint(1).var1, -500);

    // With cornerPass set neither runs, and an observed index gives 0.
    engine.SetCornerPass(true);
    lines.clear();
    engine.CurveRecords().clear();
    EXPECT_EQ(engine.Polyg2vecDL(figure, lines, 0.0, 2), 0);
    EXPECT_EQ(CornerRadius(lines[0]), 0);
    EXPECT_EQ(engine.RefinedInput().Count(), 1);
}

TEST(PassLinePoints, LoneCircleBecomesOneCirclePoint)
{
    for (std::int32_t type : {0, 1}) {
        MirelEngine engine;
        engine.SetToolDiameter(1000);
        engine.CurveRecords().resize(2);
        // Taken after the resize, since growing the vector may move its elements and leave an
        // earlier reference dangling.
        ChainArc& arc = engine.CurveRecords()[1];
        arc.kind = 3;
        arc.startRadius = 5000;
        arc.chordLines = {Line(5000, 0, 5000, 0)};
        std::vector<DLine> lines = {Placeholder(arc.chordLines, 1)};
        AccessPointVector target;
        // Has to be set before the conversion, as it decides the side of the tool offset: 5000 +
        // 500 for type 1, 5000 - 500 for type 0.
        target.type[0] = type;
        ASSERT_EQ(engine.vecDL2iPointList(lines, target), 0);
        target.SelectChain(0);
        ASSERT_EQ(target.SelectedCount(), 1);
        EXPECT_EQ(target.GetPoint(0).typ, 11);
        EXPECT_EQ(target.GetPoint(0).var1, type == 1 ? 5500 : 4500);
    }
}

TEST(PassLinePoints, ArcCentreWithItsOffsetRadiusAndAngles)
{
    MirelEngine engine;
    ChainArc& arc = QuarterArc(engine);
    std::vector<DLine> lines = {Line(0, -4500, 4500, 0, -3000), Placeholder(arc.chordLines, 1),
                                Line(0, 4500, 0, -4500, -3000)};
    AccessPointVector target;
    ASSERT_EQ(engine.vecDL2iPointList(lines, target), 0);
    target.SelectChain(0);
    // Each plain line writes its two ends and the placeholder its start, centre and end, so 2 + 3
    // + 2. The centre is therefore point 3, between the arc's ends at 2 and 4.
    ASSERT_EQ(target.SelectedCount(), 7);
    const ChainPoint centre = target.GetPoint(3);
    EXPECT_EQ(centre.typ, 3);
    EXPECT_EQ(centre.var1, -11);
    EXPECT_EQ(centre.var2, 4500);
    // Angles are held in hundredths of a degree: 1 degree is 100, and the end at (0, 4500) lies at
    // 90 degrees, or 9000.
    EXPECT_EQ(centre.var3, 100);  // 0 degrees moved by 1
    EXPECT_EQ(centre.aux1, 9000); // to the placeholder's end
    EXPECT_EQ(target.GetPoint(2).var1, -1000);
    EXPECT_EQ(target.GetPoint(4).var1, -1000);
    EXPECT_EQ(target.GetPoint(0).var1, -3000);

    // A measured radius more than 50 away replaces the offset radius.
    arc.startRadius = 6000;
    AccessPointVector other;
    engine.vecDL2iPointList(lines, other);
    other.SelectChain(0);
    // The record now says 6000, but the neighbouring lines still end 4500 from (0, 0), and that
    // measured distance wins.
    EXPECT_EQ(other.GetPoint(3).var2, 4500);
}

TEST(PassLinePoints, EmptyCurvesAreHandled)
{
    MirelEngine engine;
    AccessPointVector target;
    std::vector<DLine> none;
    EXPECT_EQ(engine.vecDL2iPointList(none, target), 0);
    EXPECT_EQ(target.Count(), 0); // an empty chain cannot close

    engine.CurveRecords().resize(3);
    // Both records stay without chords and differ only in kind, which decides whether the
    // conversion skips the curve or fails with -1.
    engine.CurveRecords()[1].kind = 3;
    engine.CurveRecords()[2].kind = 4;
    std::vector<DLine> circular = {Line(0, 0, 100, 0), Placeholder({Line(100, 0, 100, 100)}, 1), Line(100, 100, 0, 0)};
    ASSERT_EQ(engine.vecDL2iPointList(circular, target), 0);
    target.SelectChain(0);
    EXPECT_EQ(target.SelectedCount(), 4); // the chordless arc writes nothing

    std::vector<DLine> other = {Line(0, 0, 100, 0), Placeholder({Line(100, 0, 100, 100)}, 2), Line(100, 100, 0, 0)};
    EXPECT_EQ(engine.vecDL2iPointList(other, target), -1);
    // The chain is closed all the same: the next chain starts empty.
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(target.BuildCount(), 0);
}

} // namespace
