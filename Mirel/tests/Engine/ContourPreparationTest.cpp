#include <gtest/gtest.h>

#include "Engine/MirelEngine.h"
#include "EngineFixture.h"
#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;
using namespace EngineFixture;

namespace {

class ContourPreparation : public ::testing::Test {};

// toolDiameter 3000 against offsetCorrection 4000: the builder's allowance
// grows by half the difference when the mode asks for it.
TEST_F(ContourPreparation, AllowanceCorrection)
{
    struct Case {
        std::int32_t mode;
        bool refined;
        std::int32_t allowance;
        std::int32_t arcFlags;
    };
    const Case cases[] = {
        {2, false, 600, 0}, {10, false, 100, 1}, {10, true, 600, 0},
        {8, false, 100, 1}, {8, true, 100, 1},   {0, true, 100, 1},
    };
    for (const Case& c : cases) {
        MirelEngine engine;
        AccessPointVector input;
        AddInputChain(input, Lines({{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}}, -1000), 2);
        engine.LoadWorkFigure(&input, -1);
        engine.SetToolDiameter(3000);
        engine.SetOffsetCorrection(4000);
        engine.SetFinishAllowance(100);
        engine.SetMode(c.mode);
        engine.SetArcFlags(1);
        if (c.refined)
            engine.PrepareRefined(false);
        else
            engine.PreparePlain();
        EXPECT_EQ(engine.Builder().allowance, c.allowance) << c.mode << " " << c.refined;
        EXPECT_EQ(engine.Context().arcFlags, c.arcFlags) << c.mode << " " << c.refined;
        EXPECT_FALSE(engine.BuildRefinedInput());
    }
}

TEST_F(ContourPreparation, NothingToRefine)
{
    MirelEngine engine;
    engine.SetToolDiameter(3000);
    EXPECT_EQ(engine.PrepareRefined(false), -1);
    EXPECT_EQ(engine.LastError(), "No refined InputData");
}

// The refined input holds the developed chain with its corners; in the
// milling mode a long side is not subdivided, outside it is.
TEST_F(ContourPreparation, RefinedInputSubdividedOutsideTheMillingMode)
{
    for (const std::int32_t mode : {0, 18}) {
        MirelEngine engine;
        AccessPointVector input;
        AddInputChain(input, Lines({{0, 0}, {40000, 0}, {40000, 10000}, {0, 10000}}, -3000), 2);
        engine.LoadWorkFigure(&input, -1);
        engine.SetToolDiameter(2000);
        engine.SetMode(mode);
        engine.PrepareRefined(false);
        ASSERT_EQ(engine.RefinedInput().Count(), 1) << mode;
        const std::int32_t points = engine.RefinedInput().pointCount[0];
        if (mode == 18)
            EXPECT_EQ(points, 4);
        else
            EXPECT_GT(points, 4);
        EXPECT_EQ(engine.Context().mode, mode);
    }
}

// The rating preparation takes the work figure's chains as they are and
// builds their outline; the development with the settings leaves the
// refined-input switch on.
TEST_F(ContourPreparation, RatingAndSettingsForms)
{
    MirelEngine engine;
    AccessPointVector input;
    AddInputChain(input, Lines({{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}}, -1000), 2);
    engine.LoadWorkFigure(&input, -1);
    engine.SetToolDiameter(3000);
    EXPECT_EQ(engine.PrepareForRating(true), 1);
    EXPECT_EQ(engine.RefinedInput().Count(), 1);
    EXPECT_EQ(engine.Builder().chains.chainCount, 1);
    EXPECT_FALSE(engine.BuildRefinedInput());
    ASSERT_NE(engine.WorkingFigure(), nullptr);
    EXPECT_EQ(engine.WorkingFigure()->chainCount, 1);

    engine.DevelopWithSettings();
    EXPECT_TRUE(engine.BuildRefinedInput());
    EXPECT_EQ(engine.Builder().toolDiameter, 3000);
}

} // namespace
