/*
 * Drives the engine's builders for D-shaped holes, trapezoids and rectangular pockets and reads
 * back what they leave behind. In these tests a result of 1 comes with an outline in WorkFigure, 2
 * with a single centre line in ChainLines, and -1 with nothing built. The tool diameter decides
 * between outline and slot, so it is set before building. Where outlines are built one after
 * another on the same engine, ResetResults clears the earlier one so that chain 0 is the newest.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Engine/MirelEngine.h"
#include "EngineFixture.h"
#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;
using EngineFixture::Corners;
using XY = std::vector<std::pair<std::int32_t, std::int32_t>>;
using P = std::array<std::int32_t, 4>;

namespace {

std::vector<P> Points(AccessPointVector& figure, std::int32_t chain)
{
    std::vector<P> out;
    // GetPoint and SelectedCount work on the selected chain, so the selection has to come first;
    // the figure is left with this chain selected.
    figure.SelectChain(chain);
    for (std::int32_t i = 0; i < figure.SelectedCount(); ++i) {
        const ChainPoint p = figure.GetPoint(i);
        out.push_back({p.x, p.y, p.typ, p.var1});
    }
    return out;
}

struct Holes : ::testing::Test {
    Holes() { engine.SetToolDiameter(3000); }
    MirelEngine engine;
};

} // namespace

TEST_F(Holes, DHoles)
{
    struct Case {
        double a, b;
        std::int32_t kind;
        std::int32_t result;
        std::vector<P> points;
    };
    // The hole has diameter 10000, so a flat 3000 from the centre meets the circle at y = 4000,
    // since 3000² + 4000² = 5000². Entries of typ 3 stand between two outline points and carry the
    // circle's centre (0, 0); var1 is 11 where the outline runs clockwise, as in the first case,
    // and -11 where it runs counter-clockwise. For kind 3 the corner distance decides: 6000 by
    // 6000 gives 4243, inside the radius, while 8000 by 8000 gives 5657 and the circle cuts the
    // corners off. For kind 0 the flat is at -5000 + 8000 = 3000.
    const Case cases[] = {
        {6000,
         0,
         2,
         1,
         {{3000, 4000, 0, -2000},
          {3000, -4000, 0, -2000},
          {0, 0, 3, 11},
          {-3000, -4000, 0, -2000},
          {-3000, 4000, 0, -2000},
          {0, 0, 3, 11}}},
        // Corners inside the circle: a plain rectangle.
        {6000,
         6000,
         3,
         1,
         {{-3000, -3000, 0, -2000}, {3000, -3000, 0, -2000}, {3000, 3000, 0, -2000}, {-3000, 3000, 0, -2000}}},
        // Flats that cut the circle: flats and arcs.
        {8000,
         8000,
         3,
         1,
         {{-4000, 3000, 0, -2000},
          {-4000, -3000, 0, -2000},
          {0, 0, 3, -11},
          {-3000, -4000, 0, -2000},
          {3000, -4000, 0, -2000},
          {0, 0, 3, -11},
          {4000, -3000, 0, -2000},
          {4000, 3000, 0, -2000},
          {0, 0, 3, -11},
          {3000, 4000, 0, -2000},
          {-3000, 4000, 0, -2000},
          {0, 0, 3, -11}}},
        // One flat 8000 from the far side.
        {8000, 0, 0, 1, {{3000, 4000, 0, -2000}, {0, 0, 3, -11}, {3000, -4000, 0, -2000}}},
    };
    for (const Case& c : cases) {
        // Without this the chain of the case before would still be counted, and chain 0 would be
        // the old outline.
        engine.ResetResults();
        EXPECT_EQ(engine.BuildDHole(c.a, c.b, 10000, c.kind, 0, 0, nullptr), c.result) << c.a << " kind " << c.kind;
        ASSERT_EQ(engine.WorkFigure().Count(), 1) << c.a << " kind " << c.kind;
        EXPECT_EQ(Points(engine.WorkFigure(), 0), c.points) << c.a << " kind " << c.kind;
    }
}

TEST_F(Holes, DHoleOfToolWidthIsASlot)
{
    EXPECT_EQ(engine.BuildDHole(3000, 0, 10000, 2, 0, 0, nullptr), 2);
    EXPECT_EQ(engine.WorkFigure().Count(), 0);
    ASSERT_EQ(engine.ChainLines().size(), 1u);
    // The slot ends half a tool inside the circle: 5000 - 1500 = 3500.
    EXPECT_EQ(engine.ChainLines()[0].start.y, 3500);
    EXPECT_EQ(engine.ChainLines()[0].end.y, -3500);
    EXPECT_EQ(engine.ChainLines()[0].start.x, 0);
}

TEST_F(Holes, DHolesThatCannotBeBuiltAddNothing)
{
    // For kind 2, 12000 across puts a flat 6000 from the centre of a circle of radius 5000, and
    // 6000 / 5000 = 1.2 is the cosine of no angle.
    struct Case {
        double a, b, c;
        std::int32_t kind;
    };
    // Flats beyond the hole (the angle's cosine outside -1 .. 1), no hole,
    // an unknown kind.
    for (const Case c : {Case{12000, 0, 10000, 2}, Case{-12000, 0, 10000, 0}, Case{12000, 0, 10000, 1},
                         Case{3000, 0, 0, 2}, Case{3000, 3000, -5, 3}, Case{3000, 0, 10000, 7}}) {
        engine.ResetResults();
        EXPECT_EQ(engine.BuildDHole(c.a, c.b, c.c, c.kind, 0, 0, nullptr), -1) << c.a << " kind " << c.kind;
        EXPECT_EQ(engine.WorkFigure().Count(), 0);
        // BuildCount covers the chain still under construction: points left there would become
        // part of the next outline.
        EXPECT_EQ(engine.WorkFigure().BuildCount(), 0);
    }
}

TEST_F(Holes, Trapezoids)
{
    engine.SetToolDiameter(1000);
    std::int32_t w = 0;
    std::int32_t h = 0;
    // A rectangle, counter-clockwise from the top left corner.
    EXPECT_EQ(engine.BuildTrapezoid(6000, 4000, 90, 90, &w, &h, 0, nullptr, nullptr), 1);
    EXPECT_EQ(Corners(engine.WorkFigure(), 0), (XY{{-3000, 2000}, {-3000, -2000}, {3000, -2000}, {3000, 2000}}));
    EXPECT_EQ(w, 6000);
    EXPECT_EQ(h, 4000);
    EXPECT_EQ(engine.WorkFigure().GetChainPoint(0, 0).aux1, -939393);

    // Turned by 180 degrees or more it starts at the bottom right.
    engine.ResetResults();
    EXPECT_EQ(engine.BuildTrapezoid(6000, 4000, 90, 90, &w, &h, 200, nullptr, nullptr), 1);
    EXPECT_EQ(Corners(engine.WorkFigure(), 0)[0], std::make_pair(3000, -2000));

    // Sides at 60 degrees that meet above the bottom make a triangle.
    engine.ResetResults();
    // The two sides meet after 4000 * 0.866 = 3464, short of the height of 4000, so the outline
    // has three corners and w comes back as -1.
    EXPECT_EQ(engine.BuildTrapezoid(4000, 4000, 60, 60, &w, &h, 0, nullptr, nullptr), 1);
    const XY triangle = Corners(engine.WorkFigure(), 0);
    ASSERT_EQ(triangle.size(), 3u);
    EXPECT_EQ(triangle[2].first, 0);
    EXPECT_EQ(w, -1);

    // An angle of 0 and an angle near 180 degrees (sides beyond 32 bits).
    engine.ResetResults();
    EXPECT_EQ(engine.BuildTrapezoid(4000, 4000, 0, 90, &w, &h, 0, nullptr, nullptr), -1);
    EXPECT_EQ(engine.BuildTrapezoid(4000, 4000, 180, 90, &w, &h, 0, nullptr, nullptr), -1);
    // At 0.00001 degrees short of 180 a side would have to run about 4000 / 0.000000175 units
    // sideways, some 23 thousand million, which a 32-bit coordinate cannot hold.
    EXPECT_EQ(engine.BuildTrapezoid(4000, 4000, 179.99999, 90, &w, &h, 0, nullptr, nullptr), -1);
    EXPECT_EQ(engine.WorkFigure().BuildCount(), 0);
}

TEST_F(Holes, TrapezoidsOfToolSize)
{
    engine.SetToolDiameter(1000);
    std::int32_t w = 0;
    std::int32_t h = 0;
    // Of tool height: a slot along the middle.
    EXPECT_EQ(engine.BuildTrapezoid(6000, 1000, 90, 90, &w, &h, 0, nullptr, nullptr), 2);
    ASSERT_EQ(engine.ChainLines().size(), 1u);
    EXPECT_EQ(w, 5000);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(engine.ChainLines()[0].start.x, -2500);
    // Of tool width: a vertical slot.
    EXPECT_EQ(engine.BuildTrapezoid(1000, 6000, 90, 90, &w, &h, 0, nullptr, nullptr), 2);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 5000);
    // A height of 900 is less than the tool of 1000, so not even a slot fits.
    EXPECT_EQ(engine.BuildTrapezoid(6000, 900, 90, 90, &w, &h, 0, nullptr, nullptr), -1);
    EXPECT_EQ(engine.WorkFigure().BuildCount(), 0);
    // engine.Context().mode 3 builds the figure itself.
    engine.SetMode(3);
    EXPECT_EQ(engine.BuildTrapezoid(6000, 1000, 90, 90, &w, &h, 0, nullptr, nullptr), 3);
    EXPECT_EQ(engine.WorkFigure().Count(), 1);
    engine.SetMode(0);
}

TEST_F(Holes, RectPockets)
{
    EXPECT_EQ(engine.SetUpRectPocket(1, 30000, 30000, 0, 1500, 20000, false, 0), 1);
    // The width 20000 less the tool of 3000 leaves 17000, divided into 13 equal steps of about
    // 1307.7, below the 1500 passed in. StepOver gives the step as a share of the tool diameter,
    // here about 0.436.
    EXPECT_NEAR(engine.StepOver(), 17000.0 / 13 / 3000, 1e-12);
    EXPECT_EQ(engine.WorkFigure().Count(), 2);

    // A slot 3 units wider than the tool is a single line.
    EXPECT_EQ(engine.SetUpRectPocket(2, 20000, 0, 0, 1500, 3003, false, 0), 2);
    EXPECT_EQ(engine.ChainLines().size(), 1u);
    EXPECT_EQ(engine.ToolDiameter(), 3000);

    // No step and no tool give no path count.
    engine.SetToolDiameter(1);
    EXPECT_EQ(engine.SetUpRectPocket(1, 30000, 30000, 0, -1, 20000, false, 0), -1);
    // The two chains of the first pocket are gone although ResetResults was not called in between.
    EXPECT_EQ(engine.WorkFigure().Count(), 0);
    engine.SetToolDiameter(0);
    EXPECT_EQ(engine.SetUpRectPocket(1, 30000, 30000, 0, 1500, 20000, true, 0), -1);
    EXPECT_EQ(engine.WorkFigure().Count(), 0);
}
