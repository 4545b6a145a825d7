/*
 * Checks two ways of offsetting an arc. CalcOffsetArc steps along the arc at its new radius with
 * short chords and also stores a record of the made arc, while OffsetArcByTangents uses a few long
 * segments beside a polygon around the arc. In both, a positive distance shrinks the radius and a
 * negative one enlarges it. The tests pass the arc with its end points, then read the build lines
 * back and compare radii, positions and the point indices carried in var2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"
#include "Figures/IntegerGeometry.h"

namespace {

using namespace DevelopmentFixture;

std::vector<FigureLine> BuildLines(const AccessLineList& lines)
{
    std::vector<FigureLine> out;
    for (std::int32_t n = 0; n < lines.BuildLineCount(); ++n)
        out.push_back(lines.GetBuildLine(n));
    return out;
}

double Distance(const FigurePoint& a, const FigurePoint& b)
{
    return std::sqrt(a.SquaredDistance(b));
}

CurveRecord Arc(FigurePoint centre, std::int32_t r, double sweep, bool clockwise)
{
    // The sign of the sweep and the clockwise flag are stored independently, so callers must pass
    // a matching pair, such as -90 with true.
    CurveRecord arc;
    arc.kind = 3;
    arc.centre = centre;
    arc.startRadius = arc.endRadius = r;
    arc.sweep = sweep;
    arc.clockwise = clockwise ? 1 : 0;
    arc.startIndex = 0;
    arc.endIndex = 5;
    return arc;
}

struct QuarterCase {
    bool clockwise;
    std::int32_t lines;
};

class QuarterArcTest : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(QuarterArcTest, StepsWithinTheChordToleranceAtTheOffsetRadius)
{
    ContourDeveloper d;
    const bool cw = GetParam().clockwise;
    // S is not const because CalcOffsetArc moves it onto the offset arc.
    FigurePoint S = Pt(cw ? 0 : 10000, cw ? 10000 : 0);
    const FigurePoint E = Pt(cw ? 10000 : 0, cw ? 0 : 10000);
    const CurveRecord arc = Arc(Pt(0, 0), 10000, cw ? -90.0 : 90.0, cw);
    const auto before = d.TemplateRecords().size();
    EXPECT_EQ(d.CalcOffsetArc(arc, 1000, S, E, d.LineListA(), false), GetParam().lines);
    const std::vector<FigureLine> lines = BuildLines(d.LineListA());
    ASSERT_EQ(static_cast<std::int32_t>(lines.size()), GetParam().lines);
    ASSERT_EQ(d.TemplateRecords().size(), before + 1);
    const CurveRecord& made = d.TemplateRecords().back();
    EXPECT_EQ(made.startRadius, 9000);
    // The step is the angle whose cosine is 8965 / 9000, a drop of 35 from the radius. That is
    // about 5.06 degrees, so 90 degrees takes 18 steps counter-clockwise; clockwise, 16 are
    // expected.
    EXPECT_NEAR(made.stepAngle, std::acos(8965.0 / 9000.0) * 180.0 / 3.14159265358979, 1e-9);
    for (const FigureLine& line : lines) {
        EXPECT_NEAR(Distance(line.start, Pt(0, 0)), 9000.0, 1.0);
        EXPECT_NEAR(Distance(line.end, Pt(0, 0)), 9000.0, 1.0);
        // A chord's midpoint lies nearest the centre, so this bounds how far the line strays from
        // the arc.
        EXPECT_LE(9000.0 - Distance(LineMidpoint(line), Pt(0, 0)), 36.0);
    }
    EXPECT_TRUE(SamePoint(lines.front().start, S)) << "the start point moves onto the offset arc";
    // The last end takes the arc's endIndex, not a running number.
    EXPECT_EQ(lines.back().end.var2, 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuarterArcTest, ::testing::Values(QuarterCase{false, 18}, QuarterCase{true, 16}));

TEST(OffsetArcTest, VanishedArcMakesNothing)
{
    ContourDeveloper d;
    FigurePoint S = Pt(100, 0);
    const CurveRecord arc = Arc(Pt(0, 0), 100, 90.0, false);
    // A radius of 100 less 200 would be negative, so the call gives -1 and leaves neither lines
    // nor a record.
    EXPECT_EQ(d.CalcOffsetArc(arc, 200, S, Pt(0, 100), d.LineListA(), false), -1);
    EXPECT_EQ(d.LineListA().BuildLineCount(), 0);
    EXPECT_TRUE(d.TemplateRecords().empty());
}

TEST(OffsetArcTest, GrowingArcHasAtLeastThirteenSteps)
{
    ContourDeveloper d;
    FigurePoint S = Pt(10000, 0);
    const CurveRecord arc = Arc(Pt(0, 0), 10000, 10.0, false);
    const FigurePoint E = Pt(9848, 1736);
    const std::int32_t made = d.CalcOffsetArc(arc, -100, S, E, d.LineListA(), false);
    // Ten degrees would need just a few steps of about five degrees; the minimum of 13 takes over.
    EXPECT_EQ(made, 13);
}

struct TangentCase {
    FigurePoint E;
    double sweep;
    std::int32_t distance;
    std::vector<std::pair<FigurePoint, FigurePoint>> expected; // x, y of each segment
};

class TangentOffsetTest : public ::testing::TestWithParam<TangentCase> {};

TEST_P(TangentOffsetTest, SegmentsBesideTheTangentPolygon)
{
    ContourDeveloper d;
    d.SetLevelOffset(100);
    FigurePoint S = Pt(1000, 0);
    S.var2 = 3;
    FigurePoint E = GetParam().E;
    // Leaves a gap between the indices 3 and 7, so the checks below can tell counted indices from
    // the one taken from E.
    E.var2 = 7;
    const CurveRecord arc = Arc(Pt(0, 0), 1000, GetParam().sweep, false);
    EXPECT_EQ(d.OffsetArcByTangents(arc, GetParam().distance, S, E, d.LineListA(), 20), 0);
    // The half-circle case emits no segments, and the side is not checked for it.
    if (!GetParam().expected.empty()) {
        EXPECT_EQ(d.OffsetInward(), GetParam().distance < 0) << "the sign sets the side";
    }
    const std::vector<FigureLine> lines = BuildLines(d.LineListA());
    ASSERT_EQ(lines.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(SamePoint(lines[i].start, GetParam().expected[i].first)) << i;
        EXPECT_TRUE(SamePoint(lines[i].end, GetParam().expected[i].second)) << i;
    }
    if (!lines.empty()) {
        EXPECT_EQ(lines.front().start.var2, 3);
        // Inner ends count up from the start's index, but the last end keeps the index of E, even
        // with two segments.
        EXPECT_EQ(lines.front().end.var2, 4);
        EXPECT_EQ(lines.back().end.var2, 7);
    }
}

// For the quarter arc the polygon corner is (1000, 1000). A distance of -100 moves the first side
// from x = 1000 to 1100, and 100 moves it to 900; the sides are shifted one by one and not joined
// again at the corner. At 120 degrees there is a middle side, (1000, 1000) to (366, 1366), shifted
// by (50, 87). A half circle returns 0 with no segments.
INSTANTIATE_TEST_SUITE_P(
    Cases, TangentOffsetTest,
    ::testing::Values(
        TangentCase{Pt(0, 1000), 90.0, -100, {{Pt(1100, 0), Pt(1100, 1000)}, {Pt(1000, 1100), Pt(0, 1100)}}},
        TangentCase{Pt(0, 1000), 90.0, 100, {{Pt(900, 0), Pt(900, 1000)}, {Pt(1000, 900), Pt(0, 900)}}},
        TangentCase{Pt(-500, 866),
                    120.0,
                    -100,
                    {{Pt(1100, 0), Pt(1100, 1000)}, {Pt(1050, 1087), Pt(416, 1453)}, {Pt(316, 1453), Pt(-550, 953)}}},
        TangentCase{Pt(-1000, 0), 180.0, -100, {}}));

TEST(TangentOffsetTest, ZeroRadiusIsDegenerate)
{
    ContourDeveloper d;
    d.SetLevelOffset(100);
    FigurePoint S = Pt(0, 0);
    S.var2 = 0;
    FigurePoint E = Pt(0, 1000);
    E.var2 = 1;
    // Unlike the half circle, which makes nothing but returns 0, a zero radius is reported as -1.
    EXPECT_EQ(d.OffsetArcByTangents(Arc(Pt(0, 0), 0, 90.0, false), -100, S, E, d.LineListA(), 4), -1);
}

} // namespace
