/*
 * Checks how much of a level is reproduced on the next one, and the verdict drawn from that share.
 * ReproductionPercentage is fed ring-shaped chains whose var1 says directly which points have a
 * successor. CheckReproduction gets two linked levels instead, where the derived points name their
 * source points through var2, and it must work out the share itself before it returns 0 for
 * accepted or 1 for not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// n points round a circle of radius r, counter-clockwise.
std::vector<FigurePoint> Ring(int n, int r)
{
    // Point 0 lies at (r, 0) and coordinates are rounded to whole units, so the points are only
    // nearly on the circle.
    std::vector<FigurePoint> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.141592653589793 * i / n;
        points.push_back(
            Pt(static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(r * std::sin(a)))));
    }
    return points;
}

// A chain of n points, those in [gapStart, gapStart + gapLength) (cyclic)
// without a successor, the points listed in curve generated from a curve.
struct ChainCase {
    int n;
    int gapStart;
    int gapLength;
    std::vector<int> curve;
};

// Appends one ring to the list. Points outside the gap get their own index as successor, which
// merely has to be non-negative; points in the gap get -1.
void AddCaseChain(AccessPPList& list, const ChainCase& chainCase)
{
    std::vector<FigurePoint> points = Ring(chainCase.n, 10000);
    for (int i = 0; i < chainCase.n; ++i) {
        // Cyclic distance from the start of the gap; adding n keeps it from going negative. With n
        // 40, start 36 and length 8, point 2 gives 6 and is in the gap, while point 4 gives 8 and
        // is not.
        const int fromGap = (i - chainCase.gapStart + chainCase.n) % chainCase.n;
        points[static_cast<std::size_t>(i)].var1 = fromGap < chainCase.gapLength ? -1 : i;
    }
    for (const int c : chainCase.curve)
        points[static_cast<std::size_t>(c)].aux1 = 1;
    AddChain(list, points, ChainType::counterClockwise);
}

struct PercentCase {
    const char* name;
    std::vector<ChainCase> chains;
    std::int32_t percent;
};

class ReproductionPercentageTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ReproductionPercentageTest, SharePenalisedForSignificantGaps)
{
    ContourDeveloper d;
    auto level = std::make_unique<AccessPPList>();
    for (const ChainCase& chainCase : GetParam().chains)
        AddCaseChain(*level, chainCase);
    d.AddLevel(std::move(level));
    EXPECT_EQ(d.ReproductionPercentage(0), GetParam().percent);
}

// Points are pooled over all chains and the share is cut to a whole number: 30 of 35 gives 85. A
// significant gap then costs 50, so 32 of 40 gives 80 and ends at 30, and 35 of 40 gives 87 and
// ends at 37 unless two curve points excuse the gap. A share of 50 is not lowered further.
INSTANTIATE_TEST_SUITE_P(Cases, ReproductionPercentageTest,
                         ::testing::Values(PercentCase{"gapOf8In40", {{40, 10, 8, {}}}, 30},
                                           PercentCase{"gapOf8In100", {{100, 10, 8, {}}}, 92},
                                           PercentCase{"gapRoundTheStart", {{40, 36, 8, {}}}, 30},
                                           // f counts the gap's points after its first, the closing point included.
                                           PercentCase{"gapOf5TwoCurvePoints", {{40, 10, 5, {11, 15}}}, 87},
                                           PercentCase{"gapOf5OneCurvePoint", {{40, 10, 5, {11}}}, 37},
                                           PercentCase{"gapOf5FirstPointNotCounted", {{40, 10, 5, {10, 11}}}, 37},
                                           PercentCase{"gapOf3", {{20, 5, 3, {}}}, 85},
                                           PercentCase{"allReproduced", {{12, 0, 0, {}}}, 100},
                                           PercentCase{"chainWithoutSuccessor", {{30, 0, 0, {}}, {5, 0, 5, {}}}, 35},
                                           PercentCase{"lowShareKeepsItsValue", {{10, 0, 0, {}}, {10, 0, 10, {}}}, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// Minus one keeps a level with nothing to measure apart from a real share of zero percent.
TEST(ReproductionPercentageTest, LevelWithoutChainsOrMissingGivesMinusOne)
{
    ContourDeveloper d;
    EXPECT_EQ(d.ReproductionPercentage(0), -1);
    d.AddLevel(std::make_unique<AccessPPList>());
    EXPECT_EQ(d.ReproductionPercentage(0), -1);
}

// Level 0 a ring of 10 points, level 1 derived from it with `linked`
// points, each linked to the source point of its index; `extraLevels` more
// empty levels after it.
struct CheckCase {
    // Also the number of points in the derived ring, so the source points from this index up to 9
    // have no successor.
    int linked;
    int extraLevels;
    std::int32_t engineFlags;
    std::int32_t result;
};

TEST(CheckReproductionTest, AcceptsEnoughSuccessorsForTheNumberOfLevels)
{
    // The same 70 percent fails with two levels and passes with three, while with two levels even
    // 80 percent fails unless the flag is set.
    for (const CheckCase& k :
         {CheckCase{7, 0, 0, 1}, CheckCase{7, 1, 0, 0}, CheckCase{10, 0, 0, 0}, CheckCase{8, 0, 0, 1},
          // Two free probes: the development did not fail.
          CheckCase{8, 0, 0x80, 0}}) {
        ContourDeveloper d;
        d.SetLevelOffset(100);
        d.SetEngineFlags(k.engineFlags);
        auto source = std::make_unique<AccessPPList>();
        AddChain(*source, Ring(10, 10000), ChainType::counterClockwise);
        auto derived = std::make_unique<AccessPPList>();
        std::vector<FigurePoint> points = Ring(k.linked, 9000);
        for (int i = 0; i < k.linked; ++i)
            points[static_cast<std::size_t>(i)].var2 = i;
        AddChain(*derived, points, ChainType::counterClockwise);
        // Without a parent chain the var2 indices would have no chain to refer to.
        derived->sourceChain[0] = 0;
        d.AddLevel(std::move(source));
        d.AddLevel(std::move(derived));
        for (int e = 0; e < k.extraLevels; ++e)
            d.AddLevel(std::make_unique<AccessPPList>());

        EXPECT_EQ(d.CheckReproduction(1), k.result) << k.linked << " " << k.extraLevels;
        // Ten source points make every link worth 10 percent: 7 links give 70, whatever the
        // verdict.
        EXPECT_EQ(d.ReproductionPercent(), k.linked * 10);
    }
    ContourDeveloper d;
    // A developer with no level, or with a single empty one, is not accepted either.
    EXPECT_EQ(d.CheckReproduction(1), 1);
    d.AddLevel(std::make_unique<AccessPPList>());
    EXPECT_EQ(d.CheckReproduction(0), 1);
}

} // namespace
