#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"

using namespace Halvorn::Mirel;

namespace {

using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

void Chain(AccessPPList& list, const Points& points, std::int32_t type)
{
    for (const auto& [x, y] : points) {
        FigurePoint p;
        p.x = x;
        p.y = y;
        p.typ = 0;
        list.AddPoint(p);
    }
    list.CloseChain(false);
    list.chainType[static_cast<std::size_t>(list.chainCount - 1)] = type;
}

// A 10 x 10 mm square, counter-clockwise, to be marked; tool 1000 and
// allowance 200: probes every 1000, reaching 300 to either side.
struct NearStretches : ::testing::Test {
    NearStretches()
    {
        Chain(square, {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, 0);
        engine.SetWorkingFigure2(&square);
        engine.SetToolDiameter(1000);
        engine.SetFinishAllowance(200);
    }
    std::vector<std::int32_t> Var1() const
    {
        std::vector<std::int32_t> out;
        for (const FigurePoint& p : *square.ChainPoints(0))
            out.push_back(p.var1);
        return out;
    }
    AccessPPList square;
    AccessPPList other;
    MirelEngine engine;
};

} // namespace

TEST_F(NearStretches, OneNearStretchGetsTwoMarkers)
{
    // A bar 100 to 200 below the bottom side, from x 2500 to 7500.
    Chain(other, {{2500, -200}, {7500, -200}, {7500, -100}, {2500, -100}}, 0);
    ASSERT_EQ(engine.MarkNearStretches(0, other), 2);
    const std::vector<FigurePoint>& pts = *square.ChainPoints(0);
    ASSERT_EQ(pts.size(), 6u);
    // The probes at 3000 .. 7000 cross the bar: the stretch begins at the
    // probe after the first crossing one and ends at the last.
    EXPECT_EQ(pts[1].x, 4000);
    EXPECT_EQ(pts[1].var2, -666113);
    EXPECT_EQ(pts[2].x, 7000);
    EXPECT_EQ(pts[2].var2, -666114);
    EXPECT_EQ(Var1(), (std::vector<std::int32_t>{-666111, -1, -666111, -666111, -666111, -666111}));
}

TEST_F(NearStretches, NoBoundariesNoMarkers)
{
    // Reach: a probe of 300 does not find a bar 400 away.
    Chain(other, {{2500, -500}, {7500, -500}, {7500, -400}, {2500, -400}}, 0);
    EXPECT_EQ(engine.MarkNearStretches(0, other), 0);
    EXPECT_EQ(square.ChainPoints(0)->size(), 4u);

    // Near all round: a ring about the square.
    AccessPPList ring;
    Chain(ring, {{-150, -150}, {10150, -150}, {10150, 10150}, {-150, 10150}}, 0);
    EXPECT_EQ(engine.MarkNearStretches(0, ring), 0);
    EXPECT_EQ(square.ChainPoints(0)->size(), 4u);

    // A chain of two points, a chain out of range.
    AccessPPList two;
    Chain(two, {{0, 0}, {1000, 0}}, 4);
    engine.SetWorkingFigure2(&two);
    EXPECT_EQ(engine.MarkNearStretches(0, other), 0);
    EXPECT_EQ(engine.MarkNearStretches(3, other), 0);
}
