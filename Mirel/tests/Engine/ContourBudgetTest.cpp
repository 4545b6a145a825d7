// The budget of a contour's proximity checks: one budget for all the
// developments of one contour (levels, redevelopments, finishing, trials),
// begun anew for the next contour; a refusal leaves the milled shape
// unlogged, for its caller to show once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Development/DevelopmentBudget.h"
#include "Development/DevelopmentHelpers.h"
#include "Development/LineChainJoin.h"
#include "Engine/MirelEngine.h"
#include "Engine/Shapes.h"
#include "EngineFixture.h"
#include "ErrorLog.h"
#include "Figures/EngineContext.h"
#include "Paths/Path.h"
#include "Repair/MillingHelpers.h"
#include "Support/Goof.h"
#include "Surfaces/BoundedSurface.h"

using namespace Halvorn;
using namespace Halvorn::Mirel;
using namespace EngineFixture;

namespace {

class ContourBudgetTest : public ::testing::Test {
protected:
    MillingHelpers helpers;
};

// A comb outline in 1/1000 mm: 12 teeth 2.2 mm wide and 1.9 mm apart,
// 9 mm high, on a back 4 mm deep, from (3100, -2700).
AccessPointVector Comb()
{
    std::vector<ChainPoint> points;
    const std::int32_t x0 = 3100;
    const std::int32_t y0 = -2700;
    for (int t = 0; t < 12; ++t) {
        const std::int32_t x = x0 + 4100 * t;
        points.insert(points.end(),
                      {{x, y0 + 13000}, {x + 2200, y0 + 13000}, {x + 2200, y0 + 4000}, {x + 4100, y0 + 4000}});
    }
    points.push_back(In(x0 + 4100 * 12 - 1900, y0, 0, 0));
    points.push_back(In(x0, y0, 0, 0));
    AccessPointVector figure;
    AddInputChain(figure, points, 0);
    return figure;
}

// What milling the comb with its cutter trials spent, from the same start
// every time (the trials shorten the engine's cutter table).
std::uint64_t Milled(MirelEngine& engine, std::uint64_t bound)
{
    engine.SetCutterTable({});
    engine.SetTightCornerPoints({});
    engine.SetToolDiameter(1000);
    engine.Builder().developer.Proximity()->bound = bound;
    AccessPointVector figure = Comb();
    engine.MillFigure(&figure, true, true, false);
    return engine.Builder().developer.Proximity()->spent;
}

// Each development of the comb fits in the bound the whole contour needs
// less one; the contour does not. Its next milling begins anew.
TEST_F(ContourBudgetTest, AContoursDevelopmentsShareOneBudget)
{
    MirelEngine measuring;
    helpers.Equip(measuring);
    const std::uint64_t needed = Milled(measuring, DefaultProximityBudget);
    ASSERT_GT(needed, 0u);
    EXPECT_EQ(measuring.Builder().developer2.Proximity(), measuring.Builder().developer.Proximity());

    MirelEngine tight;
    helpers.Equip(tight);
    EXPECT_THROW(Milled(tight, needed - 1), DevelopmentBudgetError);

    MirelEngine enough;
    helpers.Equip(enough);
    EXPECT_EQ(Milled(enough, needed), needed);
    EXPECT_EQ(Milled(enough, needed), needed);
}

// A chain joiner that gives up as the development does when it goes
// beyond its budget, or with another error.
class RefusingJoin : public LineChainJoin {
public:
    explicit RefusingJoin(bool overBudget) : overBudget_(overBudget) {}
    void Join(AccessPPList&, std::int32_t, std::vector<CurveRecord>&, const std::vector<FigureLine>&, std::uint32_t,
              std::int32_t, AccessPPList&, bool, const std::vector<FigurePoint>&) override
    {
        if (overBudget_)
            throw OverBudget(50000000);
        throw ValueError("the join failed");
    }

private:
    bool overBudget_;
};

// The milled shape's refusal over the budget is thrown for its caller (the
// import shows it in its list or its box) and not logged besides, which
// would show it a second time; other errors are logged and thrown.
TEST_F(ContourBudgetTest, ARefusalOverTheBudgetIsThrownUnlogged)
{
    const SurfaceVar outline = BoundedSurface(Path(Rect<double, 0u>({3.5, -2.0}, {41.0, 17.5})));
    for (const bool overBudget : {true, false}) {
        RefusingJoin join(overBudget);
        DevelopmentHelpers refusing = helpers.Development();
        refusing.lineChainJoin = &join;
        ErrorLog log;
        try {
            GetMillShape(refusing, outline, 4, 3000, 1.0, -1, nullptr);
            ADD_FAILURE() << "milled";
        } catch (const DevelopmentBudgetError& error) {
            EXPECT_TRUE(overBudget);
            EXPECT_TRUE(error.Message().StartsWith("Fehler #450: ")) << error.Message();
        } catch (const ValueError& error) {
            EXPECT_FALSE(overBudget);
            EXPECT_EQ(error.Message(), "the join failed");
        }
        EXPECT_EQ(log.entries.size(), overBudget ? 0u : 1u);
    }
}

} // namespace
