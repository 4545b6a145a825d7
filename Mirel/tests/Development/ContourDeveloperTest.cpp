#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"
#include "Figures/AccessPPListRegistry.h"
#include "Figures/EngineContext.h"

namespace {

using namespace DevelopmentFixture;

std::int32_t LiveLists()
{
    return AccessPPListRegistry::EnsureInstance().LiveCount();
}

// A developer with level 0 (one square) and a level 1 of its own list.
void AddTwoLevels(ContourDeveloper& d)
{
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    d.BuildOuterContour(figure, 1);
    auto level1 = std::make_unique<AccessPPList>();
    AddChain(*level1, Square(100, 100, 800));
    d.Work().levels.push_back(std::move(level1));
}

TEST(ContourDeveloperTest, StartsWithItsNamedListsAndValues)
{
    ContourDeveloper d;
    EXPECT_EQ(d.Work().maxLevels, 500);
    EXPECT_EQ(d.Work().stepoverRatio, 0.4);
    EXPECT_EQ(d.Work().toolDiameter, 100);
    EXPECT_EQ(d.Work().levelOffset, -1);
    EXPECT_EQ(d.Work().linkByPathSearch, -1);
    EXPECT_EQ(d.Work().applContour->name, "applContour");
    EXPECT_EQ(d.Work().applOutline.name, "applOutline");
    EXPECT_EQ(d.Work().applpc.keepUncontained, 1);
    EXPECT_TRUE(d.Work().levels.empty());
}

TEST(ContourDeveloperTest, SecondLevelNeedsTwoLevels)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    d.BuildOuterContour(figure, 1);
    AccessPPList* own = d.Work().applContour;
    ASSERT_EQ(d.Work().levels.size(), 1u);
    EXPECT_EQ(d.SelectSecondLevel(), -1);
    EXPECT_EQ(d.Work().applContour, own);
}

TEST(ContourDeveloperTest, ResetKeepsTheDesignatedListEmptyAndFreesTheOthers)
{
    const std::int32_t before = LiveLists();
    {
        ContourDeveloper d;
        AddTwoLevels(d);
        ASSERT_EQ(d.SelectSecondLevel(), 0);
        AccessPPList* level1 = d.Work().levels[1].get();
        const std::int32_t withLevels = LiveLists();
        d.Reset();
        EXPECT_TRUE(d.Work().levels.empty());
        EXPECT_EQ(d.Work().applContour, level1);
        EXPECT_EQ(d.Work().applContour->chainCount, 0);
        EXPECT_EQ(LiveLists(), withLevels - 1); // level 0 freed
        d.Reset();
        EXPECT_EQ(d.Work().applContour, level1);
        EXPECT_EQ(LiveLists(), withLevels - 1);
        // The kept list becomes level 0 of the next run.
        AccessPPList figure;
        AddChain(figure, Square(0, 0, 500));
        d.BuildOuterContour(figure, 1);
        ASSERT_EQ(d.Work().levels.size(), 1u);
        EXPECT_EQ(d.Work().levels[0].get(), level1);
    }
    EXPECT_EQ(LiveLists(), before);
}

TEST(ContourDeveloperTest, ResetKeepResultKeepsTheContourPassesAndTemplates)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    d.Work().toolDiameter = 3000;
    d.BuildOuterContour(figure, 1);
    FigurePoint p = Pt(1, 2);
    d.Work().millList.AddPoint(p);
    d.Work().millList.NewChain();
    const std::size_t templates = d.Work().templateRecords.size();
    d.ResetKeepResult();
    EXPECT_TRUE(d.Work().levels.empty());
    EXPECT_EQ(d.Work().applContour->chainCount, 1);
    EXPECT_EQ(d.Work().applOutline.chainCount, 1);
    EXPECT_EQ(d.Work().millList.chainCount, 1);
    EXPECT_EQ(d.Work().templateRecords.size(), templates);
    EXPECT_EQ(d.Work().toolDiameter, 100);
}

TEST(ContourDeveloperTest, SettingsOfTheRunSurviveReset)
{
    ContourDeveloper d;
    d.Work().maxLevels = 200;
    d.Work().stepoverRatio = 0.9;
    d.Work().finishingDone = 3;
    d.Work().simpleMode = true;
    d.Work().levelOffset = 77;
    d.Work().reproductionPercent = 55;
    d.Work().engineFlags = 0x80;
    d.Work().offsetAllowance = 20;
    d.Work().toolDiameter = 6000;
    d.Work().linkByPathSearch = 1;
    d.Work().intersections.resize(2);
    d.Reset();
    EXPECT_EQ(d.Work().maxLevels, 200);
    EXPECT_EQ(d.Work().stepoverRatio, 0.9);
    EXPECT_EQ(d.Work().finishingDone, 3);
    EXPECT_TRUE(d.Work().simpleMode);
    EXPECT_EQ(d.Work().levelOffset, 77);
    EXPECT_EQ(d.Work().reproductionPercent, 55);
    EXPECT_EQ(d.Work().intersections.size(), 2u);
    EXPECT_EQ(d.Work().engineFlags, 0);
    EXPECT_EQ(d.Work().offsetAllowance, 0);
    EXPECT_EQ(d.Work().toolDiameter, 100);
    EXPECT_EQ(d.Work().linkByPathSearch, -1);
}

TEST(ContourDeveloperTest, DestroyingFreesTheDesignatedListOnceAlsoOutsideTheLevels)
{
    const std::int32_t before = LiveLists();
    {
        ContourDeveloper d;
        AddTwoLevels(d);
        d.SelectSecondLevel();
    }
    {
        ContourDeveloper d;
        AddTwoLevels(d);
        d.SelectSecondLevel();
        d.Reset(); // level 1 now outside the levels
    }
    EXPECT_EQ(LiveLists(), before);
}

} // namespace

TEST(ContourDeveloperTest, FindsArcsOnlyWhileTheArcAnalysisIsOn)
{
    // Twelve points of a circle of radius 1000.
    std::vector<FigurePoint> circle;
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6.0;
        circle.push_back(
            Pt(static_cast<int>(std::lround(1000 * std::cos(a))), static_cast<int>(std::lround(1000 * std::sin(a)))));
    }
    AccessPPList chains;
    AddChain(chains, circle);
    ASSERT_EQ(chains.SelectChain(0), 0);
    const bool saved = CurrentEngineContext().arcAnalysis;
    ContourDeveloper d;
    std::vector<CurveRecord> records;
    CurrentEngineContext().arcAnalysis = false;
    EXPECT_EQ(d.FindArcs(chains, records), -1);
    EXPECT_TRUE(records.empty());
    CurrentEngineContext().arcAnalysis = true;
    EXPECT_EQ(d.FindArcs(chains, records), 1);
    CurrentEngineContext().arcAnalysis = saved;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].startIndex, 0);
    EXPECT_EQ(records[0].endIndex, 11);
    EXPECT_NEAR(records[0].startRadius, 1000, 1);
}
