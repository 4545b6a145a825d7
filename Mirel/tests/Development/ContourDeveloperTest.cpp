/*
 * Checks which contour list ContourDeveloper hands out through Contour() while levels are added,
 * designated, reset and destroyed, and which settings a reset leaves alone. Designating a level
 * makes Contour() return that level's own list, so the tests compare addresses as well as
 * contents. A reset then empties this list but goes on using it, even though it no longer stands
 * in Levels(). The last test switches a flag in the shared engine context and has to put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"
#include "Figures/EngineContext.h"

namespace {

using namespace DevelopmentFixture;

// A developer with level 0 (one square) and a level 1 of its own list.
void AddTwoLevels(ContourDeveloper& d)
{
    // BuildOuterContour has to come first: it makes level 0, and AddLevel appends behind it, so
    // the list moved in below lands at index 1.
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    d.BuildOuterContour(figure, 1);
    auto level1 = std::make_unique<AccessPPList>();
    AddChain(*level1, Square(100, 100, 800));
    d.AddLevel(std::move(level1));
}

TEST(ContourDeveloperTest, StartsWithItsNamedListsAndValues)
{
    ContourDeveloper d;
    EXPECT_EQ(d.MaxLevels(), 500);
    EXPECT_EQ(d.StepoverRatio(), 0.4);
    EXPECT_EQ(d.ToolDiameter(), 100);
    EXPECT_EQ(d.LevelOffset(), -1);
    EXPECT_EQ(d.LinkByPathSearch(), -1);
    EXPECT_EQ(d.Contour().name, "applContour");
    EXPECT_EQ(d.Outline().name, "applOutline");
    EXPECT_EQ(d.Applpc().keepUncontained, 1);
    EXPECT_TRUE(d.Levels().empty());
}

TEST(ContourDeveloperTest, SecondLevelNeedsTwoLevels)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    d.BuildOuterContour(figure, 1);
    AccessPPList* own = &d.Contour();
    ASSERT_EQ(d.Levels().size(), 1u);
    // With a single level the call fails and must leave Contour() on the list it had, which the
    // address taken before shows.
    EXPECT_EQ(d.SelectSecondLevel(), -1);
    EXPECT_EQ(&d.Contour(), own);
}

TEST(ContourDeveloperTest, DesignatesALevelOnlyAmongItsLevels)
{
    ContourDeveloper d;
    AddTwoLevels(d);
    AccessPPList* own = &d.Contour();
    // Two levels give the valid indices 0 and 1, so -1 and 2 are the nearest values outside on
    // either side.
    for (const std::int32_t outside : {-1, 2})
        d.DesignateLevel(outside);
    EXPECT_EQ(&d.Contour(), own);
    d.DesignateLevel(1);
    EXPECT_EQ(&d.Contour(), d.Levels()[1].get());
    EXPECT_EQ(d.Contour().chainCount, 1);
}

// A list left unfreed or freed twice is the address checks' to find.
TEST(ContourDeveloperTest, ResetKeepsTheDesignatedListEmptyAndFreesTheOthers)
{
    {
        ContourDeveloper d;
        AddTwoLevels(d);
        ASSERT_EQ(d.SelectSecondLevel(), 0);
        AccessPPList* level1 = d.Levels()[1].get();
        d.Reset();
        EXPECT_TRUE(d.Levels().empty());
        EXPECT_EQ(&d.Contour(), level1);
        EXPECT_EQ(d.Contour().chainCount, 0);
        // With no levels left, a second reset must still keep the same list and not put another in
        // its place.
        d.Reset();
        EXPECT_EQ(&d.Contour(), level1);
        // The kept list becomes level 0 of the next run.
        AccessPPList figure;
        AddChain(figure, Square(0, 0, 500));
        d.BuildOuterContour(figure, 1);
        ASSERT_EQ(d.Levels().size(), 1u);
        EXPECT_EQ(d.Levels()[0].get(), level1);
    }
}

TEST(ContourDeveloperTest, ResetKeepResultKeepsTheContourPassesAndTemplates)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    // Moved away from the starting 100, or the last check could not tell a reset diameter from an
    // untouched one.
    d.SetToolDiameter(3000);
    d.BuildOuterContour(figure, 1);
    FigurePoint p = Pt(1, 2);
    d.MillList().AddPoint(p);
    d.MillList().NewChain();
    const std::size_t templates = d.TemplateRecords().size();
    d.ResetKeepResult();
    EXPECT_TRUE(d.Levels().empty());
    EXPECT_EQ(d.Contour().chainCount, 1);
    EXPECT_EQ(d.Outline().chainCount, 1);
    EXPECT_EQ(d.MillList().chainCount, 1);
    EXPECT_EQ(d.TemplateRecords().size(), templates);
    EXPECT_EQ(d.ToolDiameter(), 100);
}

TEST(ContourDeveloperTest, SettingsOfTheRunSurviveReset)
{
    ContourDeveloper d;
    // The starting values are 500 for the levels, 0.4 for the stepover and -1 for the level
    // offset, so 200, 0.9 and 77 can be read back only if Reset leaves them alone.
    d.SetMaxLevels(200);
    d.SetStepoverRatio(0.9);
    d.SetFinishingDone(3);
    d.SetSimpleMode(true);
    d.SetLevelOffset(77);
    d.SetReproductionPercent(55);
    d.SetEngineFlags(0x80);
    d.SetOffsetAllowance(20);
    d.SetToolDiameter(6000);
    d.SetLinkByPathSearch(1);
    d.SetIntersections(std::vector<IntersectionInfo>(2));
    d.Reset();
    EXPECT_EQ(d.MaxLevels(), 200);
    EXPECT_EQ(d.StepoverRatio(), 0.9);
    EXPECT_EQ(d.FinishingDone(), 3);
    EXPECT_TRUE(d.SimpleMode());
    EXPECT_EQ(d.LevelOffset(), 77);
    EXPECT_EQ(d.ReproductionPercent(), 55);
    EXPECT_EQ(d.Intersections().size(), 2u);
    // From here on the settings fall back: the flags from 0x80 to 0, the allowance from 20 to 0,
    // the diameter from 6000 to 100 and the link setting from 1 to -1.
    EXPECT_EQ(d.EngineFlags(), 0);
    EXPECT_EQ(d.OffsetAllowance(), 0);
    EXPECT_EQ(d.ToolDiameter(), 100);
    EXPECT_EQ(d.LinkByPathSearch(), -1);
}

// The address checks see a list freed twice or left unfreed.
TEST(ContourDeveloperTest, DestroyingFreesTheDesignatedListOnceAlsoOutsideTheLevels)
{
    {
        ContourDeveloper d;
        AddTwoLevels(d);
        // The designated list still stands in Levels() here, so two routes lead to it when d is
        // destroyed.
        d.SelectSecondLevel();
    }
    {
        ContourDeveloper d;
        AddTwoLevels(d);
        d.SelectSecondLevel();
        d.Reset(); // level 1 now outside the levels
        EXPECT_TRUE(d.Levels().empty());
    }
}

} // namespace

// The fixture helpers are still found outside the unnamed namespace, because its using directive
// also reaches the enclosing scope.
TEST(ContourDeveloperTest, FindsArcsOnlyWhileTheArcAnalysisIsOn)
{
    // Twelve points of a circle of radius 1000.
    std::vector<FigurePoint> circle;
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees; i = 1 gives (866, 500) after rounding, at a distance of 999.98,
        // hence the tolerance of 1 on the radius below.
        const double a = i * std::numbers::pi / 6.0;
        circle.push_back(
            Pt(static_cast<int>(std::lround(1000 * std::cos(a))), static_cast<int>(std::lround(1000 * std::sin(a)))));
    }
    AccessPPList chains;
    AddChain(chains, circle);
    ASSERT_EQ(chains.SelectChain(0), 0);
    // The flag is shared by whatever runs later in this process. It is restored before the next
    // ASSERT, since a failing ASSERT leaves the test at once.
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
    // The end index is inclusive: 0 to 11 means that one arc takes in all twelve points.
    EXPECT_EQ(records[0].endIndex, 11);
    EXPECT_NEAR(records[0].startRadius, 1000, 1);
}
