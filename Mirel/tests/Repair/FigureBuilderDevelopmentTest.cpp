/*
 * Drives the figure builder on simple squares, once directly and once through the engine's own
 * work-figure run. The fixture installs one chain joiner in both of the builder's developers, and
 * Load then puts the squares into the engine's work figure and sets the cutter. From there the
 * tests call the outline, clearing, trial-diameter and second-cutter steps and read the lists the
 * builder points to. The trial and second-cutter tests run DevelopOutline first.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/JoinerLineChainJoin.h"

using namespace Halvorn::Mirel;

namespace {

// Appends the closed input chain through the corners with the wanted type.
void AddInputChain(AccessPointVector& figure, std::initializer_list<std::pair<std::int32_t, std::int32_t>> corners,
                   std::int32_t type)
{
    // Count() is the index of the chain still being built, so the type has to be written before
    // CloseChain finishes that chain.
    figure.type[static_cast<std::size_t>(figure.Count())] = type;
    for (const auto& [x, y] : corners)
        figure.AddPoint(BlankInputPointAt(x, y));
    figure.CloseChain();
}

// The figure builder's developers trimming through the chain joiner.
void Join(FigureBuilder& builder, JoinerLineChainJoin& join)
{
    // Both developers keep the address of the same joiner, so it has to live as long as they trim
    // with it.
    builder.developer.SetLineChainJoin(&join);
    builder.developer2.SetLineChainJoin(&join);
}

// An engine whose figure builder holds the squares (outer chains) of the
// given sizes side by side, tool diameter 1000.
struct Developments : ::testing::Test {
    // The body runs after every member is constructed, so join exists here although it is declared
    // last.
    Developments() { Join(builder, join); }
    void Load(std::vector<std::int32_t> sizes)
    {
        std::int32_t x = 0;
        for (std::int32_t size : sizes) {
            AddInputChain(engine.WorkFigure(), {{x, 0}, {x + size, 0}, {x + size, size}, {x, size}}, 2);
            // Leaves a gap of 5000 between neighbours: sizes 10000 and 20000 give squares from x 0
            // to 10000 and from 15000 to 35000.
            x += size + 5000;
        }
        // A failed ASSERT here returns from Load only; the test body carries on with the cutter
        // settings not made.
        ASSERT_EQ(engine.LoadWorkFigure(), 1);
        builder.toolDiameter = 1000;
        builder.stepOver = 0.5;
    }
    MirelEngine engine;
    // Bound to the engine's own builder, so engine has to be declared before it.
    FigureBuilder& builder = engine.Builder();
    JoinerLineChainJoin join;
};

TEST_F(Developments, DevelopGivesClearingAndFinishing)
{
    Load({20000});
    builder.allowance = 100;
    ASSERT_EQ(builder.Develop(false, 0, 0), 0);
    ASSERT_NE(builder.resultList, nullptr);
    EXPECT_GE(builder.resultList->chainCount, 1);
    ASSERT_NE(builder.toolPaths, nullptr);
    ASSERT_NE(builder.resultList2, nullptr);
    EXPECT_EQ(builder.resultList2->name, "Schlicht");
    EXPECT_EQ(builder.pendingCount, 8);

    // Without allowance there is no finishing contour.
    builder.allowance = 0;
    // Runs again on the same builder, so the finishing list of the first run has to be gone, not
    // merely left unfilled.
    ASSERT_EQ(builder.Develop(false, 0, 0), 0);
    EXPECT_EQ(builder.resultList2, nullptr);
}

TEST_F(Developments, FigureTooSmallForTheToolDoesNotDevelop)
{
    // A square of 800 is narrower than the cutter of 1000, and both entry points answer with the
    // same code.
    Load({800});
    EXPECT_EQ(builder.Develop(false, 0, 0), -3);
    EXPECT_EQ(builder.DevelopOutline(), -3);
}

TEST_F(Developments, OutlineChainsNameTheirInputChain)
{
    Load({10000, 20000});
    ASSERT_EQ(builder.DevelopOutline(), 0);
    ASSERT_NE(builder.resultList, nullptr);
    ASSERT_EQ(builder.resultList->chainCount, 2);
    for (std::int32_t c = 0; c < 2; ++c) {
        // Either input index is accepted, because the test does not fix the order of the outlines.
        const std::int32_t source = builder.resultList->sourceChain[static_cast<std::size_t>(c)];
        EXPECT_TRUE(source == 0 || source == 1) << c;
    }
}

TEST_F(Developments, TryDiameterKeepsChainsTheCutterShrinks)
{
    Load({10000});
    ASSERT_EQ(builder.DevelopOutline(), 0);
    EXPECT_EQ(builder.TryDiameter(2000, 0), 3);
    // A negative allowance shrinks the contour by less than the cutter:
    // the outer chain is dropped.
    EXPECT_EQ(builder.TryDiameter(2000, -500), 0);
    // The result of 0 still leaves a list behind, in which the dropped chain is marked by type 6.
    ASSERT_NE(builder.resultList2, nullptr);
    EXPECT_EQ(builder.resultList2->chainType[0], 6);
    // A cutter larger than the figure develops nothing.
    EXPECT_EQ(builder.TryDiameter(30000, 0), 0);
}

TEST_F(Developments, ProbeLargerToolsTakesTheLargestUsableCutters)
{
    Load({10000});
    ASSERT_EQ(builder.DevelopOutline(), 0);
    engine.SetToolDiameter(1000);
    engine.SetCutterTable({});
    // The return value is 0 with and without larger cutters, so the outcome is read from the two
    // maxima; with an empty table they stay at the tool's 1000.
    EXPECT_EQ(engine.ProbeLargerTools(1000), 0);
    EXPECT_EQ(engine.MaxCutterDiameter(), 1000);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), 1000);

    // 500 is below the current tool and 30000 exceeds the square of 10000; of 2000 and 4000, which
    // both fit, the larger wins.
    engine.SetCutterTable({500, 2000, 4000, 30000});
    EXPECT_EQ(engine.ProbeLargerTools(1000), 0);
    EXPECT_EQ(engine.MaxCutterDiameter(), 4000);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), 4000);
    engine.SetCutterTable({});
}

TEST_F(Developments, AllowanceSearchStartsAt200AndRestoresTheAllowance)
{
    Load({20000});
    // Differs from the 200 the search returns, so a value left over from the search would show.
    builder.allowance = 5;
    EXPECT_EQ(builder.DevelopWithAllowance(false, 0), 200);
    EXPECT_EQ(builder.allowance, 5);

    // Has a joiner but no figure, which gives the same -3 as a figure too small for the tool.
    FigureBuilder empty;
    Join(empty, join);
    EXPECT_EQ(empty.DevelopWithAllowance(false, 0), -3);
}

TEST_F(Developments, SecondDeveloperWithAnotherCutter)
{
    Load({20000});
    ASSERT_EQ(builder.DevelopOutline(), 0);
    EXPECT_GE(builder.DevelopSecond(2000), 2);
    // Compares addresses: toolPaths refers to the second developer's own list, not to a copy.
    EXPECT_EQ(builder.toolPaths, &builder.developer2.MillList());
    // Without an outline developed first the second cutter has nothing to work on and the call
    // gives -1.
    FigureBuilder fresh;
    EXPECT_EQ(fresh.DevelopSecond(2000), -1);
}

// Uses an engine of its own and fills the work figure without LoadWorkFigure, since
// DevelopWorkFigure does the preparing. Tool diameter and step-over are therefore set on the
// engine, not on the builder.
TEST(DevelopWorkFigure, PreparesAndDevelopsTheOuterAndHoleChains)
{
    MirelEngine engine;
    JoinerLineChainJoin join;
    Join(engine.Builder(), join);
    engine.SetToolDiameter(1000);
    engine.SetStepOver(0.5);
    AddInputChain(engine.WorkFigure(), {{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}}, 0);
    // Open chains are not developed.
    AddInputChain(engine.WorkFigure(), {{30000, 0}, {40000, 0}}, 4);
    EXPECT_EQ(engine.DevelopWorkFigure(), 0);
    // Two chains went in; only the closed one of type 0 reaches the builder.
    EXPECT_EQ(engine.Builder().chains.chainCount, 1);
    EXPECT_NE(engine.Builder().resultList, nullptr);
    EXPECT_EQ(engine.WorkingFigure(), nullptr);
    EXPECT_FALSE(engine.BuildRefinedInput());
}

} // namespace
