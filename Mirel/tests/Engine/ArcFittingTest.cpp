/*
 * Sends chains of integer points through FitArcs and compares the chain that comes back.
 * Neighbouring points with the same marker in typ, such as -10, are candidates for one arc; a
 * successful fit keeps the two end points of the run and puts a centre point of typ 300 between
 * them. The inputs are rounded points of known circles, so centre, radius and angles can be stated
 * exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/MirelEngine.h"

using namespace Halvorn::Mirel;

namespace {

ChainPoint Pt(std::int32_t x, std::int32_t y, std::int32_t typ = 0)
{
    ChainPoint p = BlankInputPointAt(x, y);
    p.typ = typ;
    return p;
}

// Points of the circle about (cx, cy) from angle a to b (degrees), n steps,
// marked typ.
std::vector<ChainPoint> ArcPoints(double cx, double cy, double r, double a, double b, int n, std::int32_t typ)
{
    std::vector<ChainPoint> out;
    // Both ends are included, which makes n + 1 points: 180 to 90 in 8 steps gives nine, 11.25
    // degrees apart. With b below a they run clockwise.
    for (int i = 0; i <= n; ++i) {
        const double t = (a + (b - a) * i / n) * std::numbers::pi / 180.0;
        out.push_back(Pt(static_cast<std::int32_t>(std::lround(cx + r * std::cos(t))),
                         static_cast<std::int32_t>(std::lround(cy + r * std::sin(t))), typ));
    }
    return out;
}

std::vector<ChainPoint> Fitted(const std::vector<ChainPoint>& points)
{
    MirelEngine engine;
    AccessPointVector f;
    f.Reset();
    for (const ChainPoint& p : points)
        f.AddPoint(p);
    // The chain must be closed and selected before the fit, which changes it in place; the result
    // is read from the same container.
    f.CloseChain();
    f.SelectChain(0);
    EXPECT_EQ(engine.FitArcs(f), 0);
    return *f.ChainPoints(0);
}

} // namespace

TEST(ArcFittingTest, AMarkedRunBecomesItsArc)
{
    std::vector<ChainPoint> points = {Pt(-20000, 0)};
    const auto arc = ArcPoints(0, 0, 10000, 180, 90, 8, -10); // clockwise quarter
    points.insert(points.end(), arc.begin(), arc.end());
    points.push_back(Pt(20000, 10000));
    const std::vector<ChainPoint> out = Fitted(points);
    // Eleven points become five: the first, the arc's start, its centre, its end and the last.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[1].x, -10000);
    EXPECT_EQ(out[1].typ, 0);
    EXPECT_EQ(out[1].var1, -3000);
    const ChainPoint& c = out[2];
    EXPECT_EQ(c.typ, 300);
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.var1, 1); // clockwise
    EXPECT_EQ(c.var2, 10000);
    // Angles are in hundredths of a degree: start 180, end 90.
    EXPECT_EQ(c.var3, 18000);
    EXPECT_EQ(c.aux1, 9000);
    EXPECT_EQ(out[3].y, 10000);
    EXPECT_EQ(out[4].x, 20000);
}

TEST(ArcFittingTest, RunsWithoutACircleAndUnmarkedPointsStay)
{
    // Two marked points give no circle; collinear marked points neither.
    const std::vector<ChainPoint> shortRun = {Pt(0, 0), Pt(1000, 0, -11), Pt(2000, 0, -11), Pt(3000, 5000)};
    const std::vector<ChainPoint> straight = {Pt(0, 0), Pt(1000, 0, -12), Pt(2000, 0, -12), Pt(3000, 0, -12),
                                              Pt(3000, 5000)};
    // The marker -9 does not make a point part of an arc.
    const std::vector<ChainPoint> plain = {Pt(0, 0), Pt(1000, 0, -9), Pt(2000, 3000)};
    for (const auto& points : {shortRun, straight, plain})
        EXPECT_EQ(Fitted(points), points);
}

TEST(ArcFittingTest, ArcsMeetingAtAPointShareIt)
{
    // An S: arc 0 a counter-clockwise half, arc 1 a clockwise half from its
    // end.
    std::vector<ChainPoint> points = ArcPoints(0, 0, 5000, 270, 450, 9, -10);
    const auto second = ArcPoints(0, 10000, 5000, 270, 90, 9, -11);
    // The first point is skipped because arc 0 already ends there, at (0, 5000). It carries only
    // the marker -10, yet arc 1 must start from it.
    points.insert(points.end(), second.begin() + 1, second.end());
    points.push_back(Pt(-20000, 0));
    const std::vector<ChainPoint> out = Fitted(points);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].y, -5000);
    EXPECT_EQ(out[1].typ, 300);
    EXPECT_EQ(out[1].var1, -1);
    EXPECT_EQ(out[1].var2, 5000);
    EXPECT_EQ(out[1].var3, 27000);
    EXPECT_EQ(out[1].aux1, 9000);
    EXPECT_EQ(out[2].y, 5000); // the end of arc 0, the start of arc 1
    EXPECT_EQ(out[3].typ, 300);
    EXPECT_EQ(out[3].y, 10000);
    EXPECT_EQ(out[3].var1, 1);
    EXPECT_EQ(out[4].y, 15000);
    EXPECT_EQ(out[5].x, -20000);
}
