/*
 * Tests how an engine takes over contours that its repair has joined into closed chains. The tests
 * write such chains straight into the repair's working list, call one of the adopt functions and
 * then read the resulting figure. They check nesting, orientation, recognised shape and smallest
 * radii. The adopt functions return 0 on success and -1 when there is nothing to take.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "JoinerFixture.h"
#include "Repair/ContourRepair.h"
#include "Repair/MillingHelpers.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

using Points = std::vector<std::pair<int, int>>;

// Adds p to the repair as one finished, closed chain, on top of those already there. The points
// are not repeated at the end: the modulo draws the last line back to the first point.
void Joined(ContourRepair& repair, const Points& p)
{
    AccessLineList& working = repair.chains->lines;
    for (std::size_t i = 0; i < p.size(); ++i) {
        FigureLine line = L(p[i].first, p[i].second, p[(i + 1) % p.size()].first, p[(i + 1) % p.size()].second);
        working.AddLine(line);
    }
    working.CloseChain(false);
    // The chain just closed is the topmost one, at top - 1. Its state and the chain count are set
    // by hand, since no repair run does it here.
    working.type[static_cast<std::size_t>(working.top - 1)] = RepairState::closed;
    repair.chainCount = working.top;
}

Points Circle(int cx, int cy, double r)
{
    Points p;
    for (int i = 0; i < 64; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 64;
        // Rounding puts the corners on whole units, but the four extreme points stay exact, so
        // radius 5000 still gives a box of exactly 10000 by 10000.
        p.emplace_back(cx + static_cast<int>(std::lround(r * std::cos(a))),
                       cy + static_cast<int>(std::lround(r * std::sin(a))));
    }
    return p;
}

// Twice the signed area of the line points of chain k: positive
// counter-clockwise.
double Area(const AccessPointVector& f, std::int32_t k)
{
    std::vector<ChainPoint> pts;
    for (const ChainPoint& p : *f.ChainPoints(k))
        if (p.typ == 0)
            pts.push_back(p);
    double a = 0.0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const ChainPoint& p = pts[i];
        const ChainPoint& q = pts[(i + 1) % pts.size()];
        // The products are formed as doubles: 100000 * 50000 is already 5e9, more than 32 bits
        // hold. That rectangle, drawn counter-clockwise, gives +1e10.
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return a;
}

struct Adoption : ::testing::Test {
    Adoption()
    {
        helpers.Equip(engine);
        engine.SetToolDiameter(1000);
    }
    // Declared before the engine it equips, so it is destroyed after it; the engines local to a
    // test go even earlier.
    MillingHelpers helpers;
    MirelEngine engine;
};

} // namespace

TEST_F(Adoption, ContoursTakeTheirStateShapeAndOrientation)
{
    // Both types must give the same result, each on a fresh engine so that no chains are left over
    // from the round before.
    for (const std::int32_t type : {0, 2}) {
        MirelEngine e;
        helpers.Equip(e);
        e.SetToolDiameter(1000);
        ContourRepair& repair = e.Repair();
        // Both drawn counter-clockwise: the hole must turn round.
        Joined(repair, {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}});
        Joined(repair, Circle(30000, 25000, 5000));
        ASSERT_EQ(e.AdoptRepairedContours(type, true), 0);
        AccessPointVector& in = e.InputFigure();
        ASSERT_EQ(in.Count(), 2) << type;
        EXPECT_EQ(in.level[0], 0);
        EXPECT_EQ(in.level[1], 1);
        EXPECT_EQ(in.parent[1], 0);
        EXPECT_EQ(in.attributes[0].sourceChain, 0);
        EXPECT_EQ(in.attributes[1].sourceChain, 1);
        EXPECT_GT(Area(in, 0), 0.0) << type;
        EXPECT_LT(Area(in, 1), 0.0) << type;

        const ChainShape& outer = in.attributes[0].shape;
        // Kind 2 is the rectangle and kind 1 the circle, recognised here although it was drawn as
        // 64 lines. Its reference point is the centre and its width twice the radius.
        EXPECT_EQ(outer.kind, 2) << type;
        EXPECT_EQ(outer.width, 100000);
        EXPECT_EQ(outer.height, 50000);
        const ChainShape& hole = in.attributes[1].shape;
        EXPECT_EQ(hole.kind, 1);
        EXPECT_EQ(hole.index, 0);
        EXPECT_EQ(hole.width, 10000);
        EXPECT_EQ(hole.height, 10000);
        EXPECT_EQ(hole.referenceX, 30000);
        EXPECT_EQ(hole.referenceY, 25000);
    }
}

TEST_F(Adoption, ContoursGoToTheSpareFigureWhenAsked)
{
    ContourRepair& repair = engine.Repair();
    Joined(repair, {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}});
    // The last argument picks the target: true fills the input figure, false the spare one.
    ASSERT_EQ(engine.AdoptRepairedContours(0, false), 0);
    EXPECT_EQ(engine.SpareFigure().Count(), 1);
    EXPECT_EQ(engine.InputFigure().Count(), 0);
}

TEST_F(Adoption, NothingToAdopt)
{
    EXPECT_EQ(engine.AdoptRepairedContours(0, true), -1); // no repair
    // The first call to Repair sets the repair up, so the next adoption fails for want of a chain
    // and no longer for want of a repair.
    engine.Repair();
    EXPECT_EQ(engine.AdoptRepairedContours(0, true), -1); // no joined chain
    EXPECT_EQ(engine.AdoptRepairedChain(0, 0, true), -1);
    Joined(engine.Repair(), {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
    // Only chain 0 exists, so 1 is just past the end.
    EXPECT_EQ(engine.AdoptRepairedChain(1, 0, true), -1);
    EXPECT_EQ(engine.AdoptRepairedChain(-1, 0, true), -1);
    // The second argument 1 adopts the chain as a hole, which turns the counter-clockwise square
    // round.
    EXPECT_EQ(engine.AdoptRepairedChain(0, 1, true), 0);
    ASSERT_EQ(engine.InputFigure().Count(), 1);
    EXPECT_LT(Area(engine.InputFigure(), 0), 0.0); // a hole runs clockwise
}

TEST_F(Adoption, FoundArcsLowerTheSmallestRadiiWhileTheArcAnalysisIsOn)
{
    for (const bool on : {false, true}) {
        MirelEngine e;
        helpers.Equip(e);
        e.SetToolDiameter(1000);
        // A circle drawn as 64 lines: no arc point gives its radius.
        Joined(e.Repair(), {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}});
        Joined(e.Repair(), Circle(30000, 25000, 5000));
        // Has to be set before the adoption, which is where the radii are filled in.
        e.SetArcAnalysis(on);
        ASSERT_EQ(e.AdoptRepairedContours(0, true), 0);
        const AccessPointVector& in = e.InputFigure();
        ASSERT_EQ(in.Count(), 2);
        // Checked with ASSERT so that the indexing below cannot run past the end of the vectors.
        // An entry of -1 means no radius was found.
        ASSERT_GE(in.minRadiusA.size(), 2u);
        ASSERT_GE(in.minRadiusB.size(), 2u);
        SCOPED_TRACE(on);
        EXPECT_EQ(in.minRadiusA[0], -1); // the rectangle has no arc
        EXPECT_EQ(in.minRadiusB[0], -1);
        // The hole's counter-clockwise radius, found only with the analysis.
        if (on)
            EXPECT_NEAR(in.minRadiusA[1], 5000, 2);
        else
            EXPECT_EQ(in.minRadiusA[1], -1);
        EXPECT_EQ(in.minRadiusB[1], -1);
    }
}
