/*
 * Turns developed chains into pass lines, and pass lines back into points. ChainToPassLines folds
 * the sides of a curve into one placeholder, puts their chords into the engine's curve records,
 * and looks up the corner codes in the input figure. PassLinesToPoints needs the same records
 * again to write a placeholder out as an arc, so lines and records belong together.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using namespace PassLineFixture;

namespace {

// Gives the engine a template record for a quarter arc of radius 5000 from -90 to 0 degrees. It
// has index 1, behind a filler at 0, and the chains name it by that index in their third value.
struct ContourLines : ::testing::Test {
    ContourLines()
    {
        engine.SetToolDiameter(1000);
        CurveRecord arc;
        arc.kind = 3;
        arc.startRadius = arc.endRadius = 5000;
        arc.startAngle = -90.0;
        arc.endAngle = 0.0;
        engine.Builder().developer.SetTemplateRecords({CurveRecord{}, arc});
    }
    MirelEngine engine;
    AccessPPList figure;
    std::vector<DLine> lines;
};

TEST_F(ContourLines, CurveOpensAtTheOpeningLinesStart)
{
    // Two points belong to the curve, but three sides go into it: the one leading to the first
    // curve point and the one leaving the last are included. The placeholder thus runs from (0,
    // -5000) to (0, 0), and the closing side is the one plain line left.
    AddDevelopedChain(figure, {{0, -5000, 0, -1, -1, 4500},
                               {3536, -3536, 1, -1, -1, 4500},
                               {5000, 0, 1, -1, -1, 4500},
                               {0, 0, 0, -1, -1, 4500}});
    figure.userIndex = 2;
    ASSERT_EQ(engine.ChainToPassLines(figure, lines, nullptr), 0);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(engine.CurveRecords().size(), 2u);
    ASSERT_TRUE(IsPlaceholder(lines[0]));
    EXPECT_EQ(lines[0].start.y, -5000);
    EXPECT_EQ(lines[0].end.x, 0);
    EXPECT_EQ(lines[0].end.y, 0);
    EXPECT_EQ(CornerSense(lines[0]), 11.0);
    EXPECT_EQ(CornerStartAngle(lines[0]), -90.0);
    EXPECT_EQ(engine.CurveRecords()[1].chordLines.size(), 3u);
    EXPECT_EQ(OwnArc(lines[1]), 0);
    EXPECT_EQ(ArcMark(lines[1]), -1);
    EXPECT_EQ(StartTurn(lines[1]), 45.0);
    // Offset level 2 and above traces no corner.
    EXPECT_EQ(CornerRadius(lines[1]), -4000.0);
    EXPECT_EQ(engine.LastError(), "");
}

TEST_F(ContourLines, EmptyChainGivesOnlyTheDummy)
{
    // A leftover line shows that the list is emptied even when the call fails with -3. The one
    // remaining curve record is the filler at index 0.
    lines.push_back(Line(0, 0, 1, 1));
    EXPECT_EQ(engine.ChainToPassLines(figure, lines, nullptr), -3);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(engine.CurveRecords().size(), 1u);
}

TEST_F(ContourLines, CornerCodesAreTracedToTheInputFigure)
{
    AccessPointVector input;
    input.type[0] = 2;
    for (ChainPoint p : {BlankInputPointAt(0, 0, 0, 100), BlankInputPointAt(4000, 0, 0, 200),
                         BlankInputPointAt(4000, 3000, 3, -11), BlankInputPointAt(0, 3000, 0, 400)})
        input.AddPoint(p);
    input.CloseChain();
    // The fifth value of a point is the index of the point it came from. The working chain leads
    // through these chains to the input figure, where the corner codes are.
    AddDevelopedChain(
        engine.Builder().chains,
        {{0, 0, 0, -1, 0, 4500}, {4000, 0, 0, -1, 1, 4500}, {4000, 3000, 0, -1, 2, 4500}, {0, 3000, 0, -1, 3, 4500}});
    AccessPPList outline;
    AddDevelopedChain(outline, {{0, 0, 0, -1, 0, 4500}, {4000, 0, 0, -1, 0, 4500}, {4000, 3000, 0, -1, 0, 4500}});
    outline.sourceChain[0] = 0;
    engine.Builder().developer.SetOutline(std::move(outline));
    // The last point is untraced but lies 7 units from an input point.
    AddDevelopedChain(
        figure,
        {{0, 0, 0, -1, 0, 4500}, {4000, 0, 0, -1, 1, 4500}, {4000, 3000, 0, -1, 2, 4500}, {5, 3005, 0, -1, -1, 4500}});
    figure.sourceChain[0] = 0;
    figure.userIndex = 1;
    ASSERT_EQ(engine.ChainToPassLines(figure, lines, &input), 0);
    EXPECT_EQ(engine.LastError(), "");
    ASSERT_EQ(lines.size(), 4u);
    // A line takes the code of the point at its end, so the list starts with the second point's
    // 200 and closes with the first point's 100. The arc point of typ 3 gives -3000 and not its
    // own -11. The 400 is found by nearness: (5, 3005) is about 7 units from (0, 3000).
    const double expected[] = {200, -3000, 400, 100};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(CornerRadius(lines[i]), expected[i]) << i;

    // An origin that has no chain in the first contour is reported.
    figure.sourceChain[0] = 5;
    engine.CurveRecords().clear();
    // The result is still 0 with the bad origin; LastError is where it shows.
    ASSERT_EQ(engine.ChainToPassLines(figure, lines, &input), 0);
    EXPECT_EQ(engine.LastError(), "#2002 Error aplAussen, Range exceeded");
}

TEST(PassLinesToPointsTest, GapsAreMarked)
{
    MirelEngine engine;
    // The first line ends at (1000, 0) and the next starts at (1000, 2). Both points are written,
    // each with -4000, so three lines give four points and the first line's 100 is lost. Where
    // lines meet, one point carries the code of the line ending there.
    std::vector<DLine> lines = {Line(0, 0, 1000, 0, 100), Line(1000, 2, 1000, 1000, 200), Line(1000, 1000, 0, 0, 300)};
    AccessPointVector target;
    ASSERT_EQ(engine.PassLinesToPoints(lines, target), 0);
    target.SelectChain(0);
    struct Expected {
        std::int32_t x, y, var1;
    } expected[] = {{1000, 0, -4000}, {1000, 2, -4000}, {1000, 1000, 200}, {0, 0, 300}};
    ASSERT_EQ(target.SelectedCount(), 4);
    for (std::int32_t i = 0; i < 4; ++i) {
        const ChainPoint p = target.GetPoint(i);
        EXPECT_EQ(p.x, expected[i].x) << i;
        EXPECT_EQ(p.y, expected[i].y) << i;
        EXPECT_EQ(p.var1, expected[i].var1) << i;
        EXPECT_EQ(p.typ, 0) << i;
    }
}

TEST(PassLinesToPointsTest, CircleKeepsItsRadiusAndArcsTakeTheToolRadius)
{
    MirelEngine engine;
    ChainArc& arc = QuarterArc(engine);
    // One chord that starts where it ends stands for a full circle. It becomes a single point with
    // the radius as its var1.
    std::vector<DLine> circle = {Placeholder({Line(5000, 0, 5000, 0)}, 1)};
    AccessPointVector target;
    ASSERT_EQ(engine.PassLinesToPoints(circle, target), 0);
    target.SelectChain(0);
    ASSERT_EQ(target.SelectedCount(), 1);
    EXPECT_EQ(target.GetPoint(0).var1, 5000);

    std::vector<DLine> lines = {Line(0, -4500, 4500, 0, 0), Placeholder(arc.chordLines, 1, 700),
                                Line(0, 4500, 0, -4500, 0)};
    AccessPointVector points;
    ASSERT_EQ(engine.PassLinesToPoints(lines, points), 0);
    points.SelectChain(0);
    ASSERT_EQ(points.SelectedCount(), 5);
    // The arc adds its centre as a point of typ 3 between its start and its end. The centre's var2
    // of 4500 is the radius at which the neighbouring lines meet the arc, and the placeholder's
    // 700 goes to the arc's end point.
    const ChainPoint centre = points.GetPoint(2);
    EXPECT_EQ(centre.typ, 3);
    EXPECT_EQ(centre.var2, 4500);
    EXPECT_EQ(centre.var3, 100);
    EXPECT_EQ(points.GetPoint(3).var1, 700);
}

} // namespace
