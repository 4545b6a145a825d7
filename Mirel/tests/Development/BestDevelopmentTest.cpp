/*
 * Runs the closing steps of a contour development on hand-made levels of rectangular chains:
 * pruning a tiny last level, clearing var1, and the fine development from chains in applBase. A
 * test first lays down the levels, then sets the parameters, and afterwards compares the return
 * value with the levels and settings left in the developer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// A developer whose levels are the given chains (one vector of chains per
// level), the last level current; levelCount the number of offset levels.
void Levels(ContourDeveloper& d, const std::vector<std::vector<XY>>& levels)
{
    for (const std::vector<XY>& chains : levels) {
        auto level = std::make_unique<AccessPPList>();
        for (const XY& chain : chains)
            level->ClassifyChain(AddChain(*level, chain), ChainType::unset);
        // Numbered before the move, while the pointer still holds the level; the size of the list
        // is the index it is about to get.
        level->userIndex = static_cast<std::int32_t>(d.Levels().size());
        d.AddLevel(std::move(level));
    }
    // The first level is the contour itself and not an offset, so three levels make a levelCount
    // of 2.
    d.DesignateLevel(static_cast<std::int32_t>(d.Levels().size()) - 1);
    d.SetLevelCount(static_cast<std::int32_t>(levels.size()) - 1);
}

// Corners run counter-clockwise from the origin, and the first one is not repeated at the end.
XY Box(int w, int h)
{
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

struct PruneCase {
    const char* name;
    std::int32_t diameter;
    int w, h;
    std::size_t levelsAfter;
    double ratioAfter;
    std::int32_t maxLevelsAfter;
};

class FinalPruningTest : public ::testing::TestWithParam<PruneCase> {};

// Three levels whose last one is a single small chain; the level loop is
// over (levelCount has reached maxLevels), so only the end runs.
TEST_P(FinalPruningTest, TinyLastLevelRemovedOrReplaced)
{
    const PruneCase& c = GetParam();
    ContourDeveloper d;
    Levels(d, {{Box(100000, 100000)}, {Box(90000, 90000)}, {Box(c.w, c.h)}});
    // Must come after Levels, which sets the count that is read here.
    d.SetMaxLevels(d.LevelCount());
    d.SetToolDiameter(c.diameter);
    d.SetStepoverRatio(0.4);
    EXPECT_EQ(d.DevelopBest(0, 0), static_cast<std::int32_t>(c.levelsAfter));
    ASSERT_EQ(d.Levels().size(), c.levelsAfter);
    // Compares addresses: after a removal the current level must not still refer to the level that
    // is gone.
    EXPECT_EQ(&d.Contour(), d.Levels().back().get()) << "the current level is always the last one";
    EXPECT_DOUBLE_EQ(d.StepoverRatio(), c.ratioAfter);
    EXPECT_EQ(d.MaxLevels(), c.maxLevelsAfter);
}

// The two cases with diameter 2000 differ only in width, so at that diameter the limit for a small
// box lies between 300 and 400. A replaced level leaves the same number of levels as a removed
// one; the changed ratio and maxLevels tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalPruningTest,
    ::testing::Values(PruneCase{"removed", 1000, 150, 80, 2, 0.4, 2},
                      // -0.45 from the reduction becomes 0.5 in the one recursive step; without a chain
                      // joiner that step builds nothing.
                      PruneCase{"replaced", 2000, 300, 100, 2, 0.5, 3},
                      PruneCase{"keptLargeBox", 2000, 400, 100, 3, 0.4, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BestDevelopmentTest, EveryPointLeavesWithVar1Cleared)
{
    ContourDeveloper d;
    // The second chain keeps the last level from being a single small chain, so both levels stay
    // and 2 is returned.
    Levels(d, {{Box(100000, 100000)}, {Box(90000, 90000), Box(1000, 1000)}});
    // Puts a value other than -1 into a level that is not the current one, to show that the
    // clearing reaches beyond the last level.
    d.Levels()[0]->SetAllVar1(5);
    d.SetMaxLevels(d.LevelCount());
    EXPECT_EQ(d.DevelopBest(0, 0), 2);
    for (const auto& level : d.Levels())
        for (std::int32_t c = 0; c < level->chainCount; ++c)
            for (const FigurePoint& p : *level->ChainPoints(c))
                EXPECT_EQ(p.var1, -1);
}

TEST(BestDevelopmentTest, NoLevelsGiveZeroAndAnEmptyFirstLevelFails)
{
    ContourDeveloper none;
    EXPECT_EQ(none.DevelopBest(0, 0), 0);

    ContourDeveloper d;
    // One level without chains, unlike the developer above, which has no level at all. The error
    // code is returned and the level stays in the list.
    Levels(d, {{}});
    EXPECT_EQ(d.DevelopBest(0, 0), DevelopedChain::degenerate);
    EXPECT_EQ(d.Levels().size(), 1u);
}

// Fine development: one closed-off outer chain in applBase whose first
// three points carry the offset sum, its level and its index there.
struct FineCase {
    const char* name;
    double ratio;
    // Goes to SetFinishingDone before the run; with 1 the call returns -1 and leaves applBase
    // alone.
    std::int32_t guard;
    int w, h;
    std::int32_t type;
    std::int32_t result;
    bool developed;
};

class FineDevelopmentTest : public ::testing::TestWithParam<FineCase> {};

TEST_P(FineDevelopmentTest, LargeOuterChainsOnlyOncePerRun)
{
    const FineCase& c = GetParam();
    ContourDeveloper d;
    Levels(d, {{Box(100000, 100000)}, {Box(90000, 90000)}});
    d.SetToolDiameter(3000);
    d.SetStepoverRatio(c.ratio);
    d.SetFinishingDone(c.guard);
    // Differs from the 12345 carried by the chain, so the sum afterwards shows whether the chain
    // was developed. The return value cannot, as it is 0 for rejected chains too.
    d.SetOffsetSum(7);
    std::vector<FigurePoint> chain;
    for (const auto& [x, y] : Box(c.w, c.h))
        chain.push_back(Pt(x, y));
    chain[0].aux2 = 12345;
    chain[1].aux2 = 1;
    chain[2].aux2 = 0;
    AddChain(d.ApplBase(), chain, c.type);
    // Taken before the run, which has to leave the current level and the tool diameter as they
    // were.
    AccessPPList* const current = &d.Contour();

    EXPECT_EQ(d.BuildFineFromLast(), c.result);
    EXPECT_EQ(d.OffsetSum(), c.developed ? 12345 : 7) << "a developed chain takes its offset sum";
    EXPECT_EQ(d.ToolDiameter(), 3000);
    EXPECT_EQ(&d.Contour(), current);
    // Above a ratio of 0.5 a run empties applBase even if it rejects the chain, as for tooNarrow
    // and innerChain. At exactly 0.5, or when the run is refused, the chain stays.
    EXPECT_EQ(d.ApplBase().chainCount, c.result == 0 && c.ratio > 0.5 ? 0 : 1);
}

// With diameter 3000 and ratio 0.6, a box of 601 by 601 is developed but one of 600 by 2000 is
// not: the narrower side decides, and a height of 2000 does not make up for it.
INSTANTIATE_TEST_SUITE_P(Cases, FineDevelopmentTest,
                         ::testing::Values(FineCase{"boxJustLargeEnough", 0.6, 0, 601, 601, 0, 0, true},
                                           FineCase{"tooNarrow", 0.6, 0, 600, 2000, 0, 0, false},
                                           FineCase{"innerChain", 0.6, 0, 5000, 5000, 1, 0, false},
                                           FineCase{"ratioOfOneHalf", 0.5, 0, 5000, 5000, 0, 0, false},
                                           FineCase{"alreadyRun", 0.6, 1, 5000, 5000, 0, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
