/*
 * Puts a chain into the developer's own contour list, offsets it with OffsetChain and measures the
 * lines left in LineListA against their source lines. A positive distance lies to the left of the
 * walk and a negative one to the right. A plain offset line has sourcePoint -1 and names its
 * source line in start.var2, while a line of a curve has the index of its template in sourcePoint.
 * Curves are known by their records, which must be set before the offset, and by the aux1 of the
 * points. The engine context is shared, so a test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"

namespace {

using namespace DevelopmentFixture;

constexpr double pi = 3.14159265358979323846;

// Chain 0 of the developer's current list from the points; selected.
void Chain(ContourDeveloper& d, const std::vector<FigurePoint>& points)
{
    AddChain(d.Contour(), points, ChainType::counterClockwise);
    d.Contour().SelectChain(0);
}

// An aux1 of 0 says that the point belongs to no curve; tests that need a run overwrite it
// afterwards.
std::vector<FigurePoint> Plain(const XY& xy)
{
    std::vector<FigurePoint> out;
    for (const auto& [x, y] : xy) {
        FigurePoint p = Pt(x, y);
        p.aux1 = 0;
        out.push_back(p);
    }
    return out;
}

// Reads the newest chain and leaves it selected. The list must not be empty, since top - 1 would
// then be -1.
std::vector<FigureLine> ChainLines(AccessLineList& lines)
{
    std::vector<FigureLine> out;
    lines.SelectChain(lines.top - 1);
    for (std::int32_t n = 0; n < lines.SelectedLineCount(); ++n)
        out.push_back(lines.GetLine(n));
    return out;
}

// Every plain offset line (one without a template) lies |distance| from its
// source line, on the side the sign asks for.
void ExpectPlainLinesAtOffset(ContourDeveloper& d, std::int32_t distance, std::int32_t expectedPlain)
{
    AccessPPList& list = d.Contour();
    std::int32_t plain = 0;
    for (const FigureLine& line : ChainLines(d.LineListA())) {
        if (line.sourcePoint != -1)
            continue;
        ++plain;
        // GetLine reads from the selected chain, so the source chain is selected before its line
        // is fetched.
        list.SelectChain(0);
        const FigureLine source = list.GetLine(line.start.var2);
        EXPECT_NEAR(source.SignedDistance(line.start), distance, 1.0) << line.start.var2;
        // With both ends at the signed distance the line is also parallel to its source.
        EXPECT_NEAR(source.SignedDistance(line.end), distance, 1.0) << line.start.var2;
    }
    // Without the count, a result with no plain lines at all would pass.
    EXPECT_EQ(plain, expectedPlain);
}

// The square run clockwise: four right turns of 90 degrees.
const XY clockwiseSquare = Reversed(Square(0, 0, 10000));

TEST(OffsetChainTest, SquareCornersAreRoundedUnlessAskedNotTo)
{
    for (const bool keepSharp : {false, true}) {
        ContourDeveloper d;
        Chain(d, Plain(clockwiseSquare));
        // OffsetChain takes this setting from the shared context and not as an argument. It goes
        // back to 0 right after the call, before a failed ASSERT can leave the test.
        CurrentEngineContext().mode = keepSharp ? 0x1000 : 0;
        d.OffsetChain(500, 0, d.Contour());
        CurrentEngineContext().mode = 0;
        EXPECT_EQ(d.LevelOffset(), 500);
        EXPECT_FALSE(d.OffsetInward());
        ASSERT_EQ(d.LineListA().top, 1);
        // Each rounded corner leaves its corner template and its arc.
        EXPECT_EQ(d.TemplateRecords().size(), keepSharp ? 0u : 8u);
        // Kept sharp, the result is just the four sides. Rounded, each of the four corners adds
        // lines of its own.
        const std::vector<FigureLine> lines = ChainLines(d.LineListA());
        if (keepSharp)
            EXPECT_EQ(lines.size(), 4u);
        else
            EXPECT_GT(lines.size(), 8u);
        ExpectPlainLinesAtOffset(d, 500, 4);
        // Consecutive lines meet: corners close the gaps.
        for (std::size_t i = 1; i < lines.size() && !keepSharp; ++i)
            EXPECT_LE(std::sqrt(lines[i - 1].end.SquaredDistance(lines[i].start)), 2.0) << i;
        EXPECT_EQ(d.LineListA().chainRef1[0], 0);
        EXPECT_EQ(d.LineListA().type[0], 0u);
    }
}

TEST(OffsetChainTest, LShapeLinesLieOnTheAskedSide)
{
    // Walked counterclockwise, the shape turns right only at (10000, 10000), from west to north.
    // That corner gives its two records with either sign of the distance.
    const XY L{{0, 0}, {20000, 0}, {20000, 10000}, {10000, 10000}, {10000, 20000}, {0, 20000}};
    for (const std::int32_t distance : {500, -500}) {
        ContourDeveloper d;
        Chain(d, Plain(L));
        d.OffsetChain(distance, 0, d.Contour());
        EXPECT_EQ(d.OffsetInward(), distance < 0);
        ExpectPlainLinesAtOffset(d, distance, 6);
        // One right turn: one corner.
        EXPECT_EQ(d.TemplateRecords().size(), 2u);
    }
}

TEST(OffsetChainTest, ArcRunIsRegeneratedAtTheOffsetRadius)
{
    // A D shape: the right side a half circle about (10000, 5000), its
    // inner points linked to template 1.
    for (const std::int32_t distance : {500, -500}) {
        ContourDeveloper d;
        CurveRecord arc;
        arc.kind = 3;
        arc.centre = Pt(10000, 5000);
        arc.startRadius = arc.endRadius = 5000;
        // About (10000, 5000), -90 degrees is the plain point (10000, 0) and 90 degrees is (10000,
        // 10000). The five linked points lie between them.
        arc.startAngle = -90.0;
        arc.endAngle = 90.0;
        arc.sweep = 180.0;
        d.SetTemplateRecords({CurveRecord{}, arc});
        std::vector<FigurePoint> points = Plain({{0, 0}, {10000, 0}});
        for (const int angle : {-60, -30, 0, 30, 60}) {
            FigurePoint p = Pt(10000 + static_cast<int>(std::lround(5000 * std::cos(angle * pi / 180))),
                               5000 + static_cast<int>(std::lround(5000 * std::sin(angle * pi / 180))));
            p.aux1 = 1;
            points.push_back(p);
        }
        for (const FigurePoint& p : Plain({{10000, 10000}, {0, 10000}}))
            points.push_back(p);
        Chain(d, points);
        d.OffsetChain(distance, 0, d.Contour());
        // The offset arc gets a record of its own after the two given ones. Its index 2 is the
        // sourcePoint looked for below.
        ASSERT_EQ(d.TemplateRecords().size(), 3u);
        // The run reaches from the plain point before the linked ones to the plain point after
        // them: points 2 to 6 are linked, so it goes from 1 to 7.
        EXPECT_EQ(d.TemplateRecords()[1].startIndex, 1);
        EXPECT_EQ(d.TemplateRecords()[1].endIndex, 7);
        // The walk is counterclockwise, so left is towards the centre: 5000 - 500 for a positive
        // distance, 5000 + 500 for a negative one.
        const double radius = distance > 0 ? 4500.0 : 5500.0;
        std::int32_t arcLines = 0;
        for (const FigureLine& line : ChainLines(d.LineListA())) {
            if (line.sourcePoint != 2)
                continue;
            ++arcLines;
            EXPECT_NEAR(std::sqrt(line.end.SquaredDistance(arc.centre)), radius, 1.0);
        }
        // The source has only six lines between points 1 and 7, so 13 or more show that the arc is
        // stepped anew from its record.
        EXPECT_GE(arcLines, 13);
        // The plain lines are 0, 7 and 8: the bottom, the top and the closing line.
        ExpectPlainLinesAtOffset(d, distance, 3);
    }
}

TEST(OffsetChainTest, FullyLinkedChainStartsAtAnUnlinkedPoint)
{
    ContourDeveloper d;
    CurveRecord spline;
    spline.kind = 9;
    d.SetTemplateRecords({CurveRecord{}, spline});
    std::vector<FigurePoint> points = Plain(Square(0, 0, 10000));
    for (FigurePoint& p : points)
        p.aux1 = 1;
    Chain(d, points);
    d.OffsetChain(100, 0, d.Contour());
    // With every point linked there is no plain point to begin at, so OffsetChain unlinks point 0
    // in the contour itself. Callers find their chain changed.
    EXPECT_EQ(d.Contour().GetPoint(0).aux1, 0);
    // Spline points are offset line by line.
    ExpectPlainLinesAtOffset(d, 100, 4);
}

TEST(OffsetChainTest, AdjacentRunsWithoutPlainPointBetween)
{
    // Points 2, 3 belong to one Bezier piece, 4, 5 to another: the first
    // run closes where the second begins, which is offset as plain lines.
    ContourDeveloper d;
    std::vector<CurveRecord> records(3);
    records[1].kind = 1;
    records[2].kind = 1;
    d.SetTemplateRecords(records);
    std::vector<FigurePoint> points = Plain(
        {{0, 0}, {10000, 0}, {10000, 2500}, {10000, 5000}, {10000, 7500}, {10000, 10000}, {5000, 10000}, {0, 10000}});
    points[2].aux1 = points[3].aux1 = 1;
    points[4].aux1 = points[5].aux1 = 2;
    Chain(d, points);
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so the old one must be back in place before the
    // test ends.
    const EngineLogSink before = std::exchange(CurrentEngineContext().logSink,
                                               [&](std::string_view text, std::int32_t) { log.emplace_back(text); });
    d.OffsetChain(500, 0, d.Contour());
    CurrentEngineContext().logSink = before;
    EXPECT_NE(std::find(log.begin(), log.end(), "## Fehlender Spline-Marker!"), log.end());
    EXPECT_EQ(d.TemplateRecords()[1].startIndex, 1);
    // Point 4 already belongs to the second piece, yet it ends the first run because no plain
    // point comes earlier.
    EXPECT_EQ(d.TemplateRecords()[1].endIndex, 4);
    ExpectPlainLinesAtOffset(d, 500, 5);
}

TEST(OffsetChainTest, TangentFallbackKeepsTheSideOfTheWalk)
{
    // A clockwise chain with a quarter arc of radius 1000 offset 2000 to
    // its right: the arc vanishes and its tangents stand in; the lines
    // after it stay on the right.
    ContourDeveloper d;
    CurveRecord arc;
    arc.kind = 3;
    // The arc runs clockwise from (9000, 10000) at 90 degrees to (10000, 9000) at 0. Moved 2000 to
    // the right, towards its centre, its radius would be 1000 - 2000, below zero.
    arc.centre = Pt(9000, 9000);
    arc.startRadius = arc.endRadius = 1000;
    arc.startAngle = 90.0;
    arc.endAngle = 0.0;
    arc.sweep = -90.0;
    arc.clockwise = 1;
    d.SetTemplateRecords({CurveRecord{}, arc});
    std::vector<FigurePoint> points =
        Plain({{0, 0}, {0, 10000}, {9000, 10000}, {9707, 9707}, {10000, 9000}, {10000, 0}});
    points[3].aux1 = 1;
    Chain(d, points);
    d.OffsetChain(-2000, 0, d.Contour());
    EXPECT_TRUE(d.OffsetInward());
    bool seen = false;
    for (const FigureLine& line : ChainLines(d.LineListA()))
        if (line.sourcePoint == -1 && line.start.var2 == 5) {
            seen = true;
            d.Contour().SelectChain(0);
            EXPECT_NEAR(d.Contour().GetLine(5).SignedDistance(line.start), -2000.0, 1.0);
        }
    EXPECT_TRUE(seen);
}

TEST(OffsetChainTest, DroppedChainsGiveNothing)
{
    ContourDeveloper d;
    AddChain(d.Contour(), Square(0, 0, 1000), ChainType::dropped);
    d.OffsetChain(100, 0, d.Contour());
    // A dropped chain does not even leave an empty chain in the line list.
    EXPECT_EQ(d.LineListA().top, 0);
}

} // namespace
