/*
 * Follows noses from lines to cuts in a tool path. FindNoseCuts notes where nose lines meet the
 * chain, as distances from its first point, and InsertNosePoints turns those cuts into marked
 * points of the path. MaskNoseLines works from positions instead and names the lines of the
 * developer's second level that the noses cross. The first two are run in that order, since the
 * insertion takes the cuts the search has filled in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "Engine/MirelEngine.h"
#include "EngineFixture.h"

using namespace Halvorn::Mirel;

namespace {

using EngineFixture::AddWorkChain;

using Corners = std::vector<std::pair<std::int32_t, std::int32_t>>;

const Corners square = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};

// The kind is derived from the position by integer division, 2000 giving 2, so a cut shows which
// nose it came from.
void AddNose(AccessLineList& lines, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
             std::int32_t position)
{
    FigureLine line(FigurePointXY(x0, y0), FigurePointXY(x1, y1));
    line.nosePosition = position;
    line.noseKind = position / 1000;
    lines.AddLineWithRef(line, UnsetFigurePoint);
}

std::vector<std::int32_t> PositionsOf(const std::vector<NoseCut>& cuts)
{
    std::vector<std::int32_t> out;
    for (const NoseCut& c : cuts)
        out.push_back(c.chainPosition);
    return out;
}

struct NoseCuts : ::testing::Test {
    MirelEngine engine;
    AccessPPList path;
    AccessLineList noses;
    std::vector<NoseCut> cuts;

    void SetUp() override
    {
        AddWorkChain(path, square, ChainType::clockwise);
        AddNose(noses, 3000, -500, 3000, 500, 1000);      // crosses line 0
        AddNose(noses, -500, 5000, 10500, 5000, 2000);    // crosses lines 1 and 3
        // The start lies about 141 from the corner (10000, 10000), within the smallest search
        // radius of 200, though the line crosses no side.
        AddNose(noses, 10100, 10100, 10300, 10300, 3000); // near point 2
        AddNose(noses, 5000, 5000, 5100, 5000, 4000);     // nothing
        noses.CloseChain(false);
        noses.SelectChain(0);
    }
};

} // namespace

// The radii fit one and a half tool diameters plus 100, with 200 as the least: 2000 gives 3100,
// while 66 would give 199 and is raised.
TEST(NoseSearchRadius, FollowsTheToolDiameter)
{
    for (const auto& [tool, radius] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 200}, {66, 200}, {67, 200}, {2000, 3100}}) {
        MirelEngine engine;
        engine.SetToolDiameter(tool);
        EXPECT_EQ(engine.NoseSearchRadius(), radius) << tool;
    }
}

TEST_F(NoseCuts, CutEachNoseOnceInChainOrder)
{
    EXPECT_EQ(engine.FindNoseCuts(path, noses, cuts), 40000);
    // The second nose meets the chain at 15000 and again at 35000, but only the first meeting
    // becomes a cut. Noses that made a cut carry the mark -99999 afterwards; the fourth keeps -1.
    EXPECT_EQ(PositionsOf(cuts), (std::vector<std::int32_t>{3000, 15000, 20000}));
    EXPECT_EQ(cuts[1].nosePosition, 2000);
    EXPECT_EQ(cuts[1].noseKind, 2);
    EXPECT_EQ(cuts[1].carriedExtra, -1);
    EXPECT_EQ(cuts[1].carriedRadius, -1);
    std::vector<std::int32_t> marks;
    for (std::int32_t i = 0; i < 4; ++i)
        marks.push_back(noses.GetLine(i).mark);
    EXPECT_EQ(marks, (std::vector<std::int32_t>{-99999, -99999, -99999, -1}));
}

TEST_F(NoseCuts, ADroppedChainKeepsTheCuts)
{
    path.chainType[0] = ChainType::dropped;
    // An entry put in beforehand shows that the refusal comes before the output list is touched.
    cuts.push_back(NoseCut{});
    EXPECT_EQ(engine.FindNoseCuts(path, noses, cuts), -1);
    EXPECT_EQ(cuts.size(), 1u);
}

TEST_F(NoseCuts, InsertMarkedPointsBehindEachOther)
{
    engine.FindNoseCuts(path, noses, cuts);
    ASSERT_EQ(InsertNosePoints(path, cuts), 0);
    path.SelectChain(0);
    Corners points;
    for (std::int32_t i = 0; i < path.currentPointCount; ++i)
        points.emplace_back(path.GetPoint(i).x, path.GetPoint(i).y);
    EXPECT_EQ(points,
              (Corners{{0, 0}, {3000, 0}, {10000, 0}, {10000, 5000}, {10000, 10000}, {10000, 10000}, {0, 10000}}));
    // Positions stay as measured, but pointIndex counts in the lengthened chain: the point at 3000
    // moves the old corner 1 to index 2, so the cut at 15000 gets index 3. The cut at 20000 falls
    // on a corner and stands before it as a second point with the same coordinates.
    EXPECT_EQ(PositionsOf(cuts), (std::vector<std::int32_t>{3000, 15000, 20000}));
    EXPECT_EQ(cuts[0].pointIndex, 1);
    EXPECT_EQ(cuts[1].pointIndex, 3);
    EXPECT_EQ(cuts[2].pointIndex, 4);
    const FigurePoint nose = path.GetPoint(3);
    EXPECT_EQ(nose.var1, -668);
    EXPECT_EQ(nose.var2, -668);
    EXPECT_EQ(nose.turn, 2000);
}

TEST(NosePoints, KeepFiveUnitsIntoTheLineAndStopAtTheEnd)
{
    MirelEngine engine;
    AccessPPList path;
    AddWorkChain(path, square, ChainType::clockwise);
    std::vector<NoseCut> cuts(2);
    cuts[0].chainPosition = 0;
    cuts[1].chainPosition = 10002;
    EXPECT_EQ(InsertNosePoints(path, cuts), 0);
    path.SelectChain(0);
    EXPECT_EQ(std::make_pair(path.GetPoint(1).x, path.GetPoint(1).y), std::make_pair(5, 0));
    EXPECT_EQ(std::make_pair(path.GetPoint(3).x, path.GetPoint(3).y), std::make_pair(10000, 5));

    std::vector<NoseCut> past(1);
    past[0].chainPosition = 90000;
    EXPECT_EQ(InsertNosePoints(path, past), -1);
}

TEST(MaskedNoseLines, NameTheCrossedLinesOfTheSecondLevel)
{
    MirelEngine engine;
    AddWorkChain(engine.Figure(), square, ChainType::clockwise);
    ContourDeveloper& developer = engine.Builder().developer;
    developer.AddLevel(std::make_unique<AccessPPList>());
    developer.AddLevel(std::make_unique<AccessPPList>());
    AddWorkChain(*developer.Levels()[1], {{100, 100}, {9900, 100}, {9900, 9900}, {100, 9900}}, ChainType::clockwise);
    std::vector<NosePosition> positions = {{30000, 0}, {15000, 0}, {5000, 0}};
    std::vector<std::int32_t> a;
    // Filled beforehand to show that the call empties it.
    std::vector<std::int32_t> b = {7};
    EXPECT_EQ(engine.MaskNoseLines(positions, a, b), 0);
    EXPECT_EQ(a, (std::vector<std::int32_t>{-1, 0, 1}));
    EXPECT_TRUE(b.empty());
}

TEST(MaskedNoseLines, WithoutASecondLevelBuildNothing)
{
    MirelEngine engine;
    AddWorkChain(engine.Figure(), square, ChainType::clockwise);
    std::vector<NosePosition> positions = {{5000, 0}};
    std::vector<std::int32_t> a;
    std::vector<std::int32_t> b;
    EXPECT_EQ(engine.MaskNoseLines(positions, a, b), -1);
    EXPECT_EQ(engine.Builder().developer.LineListA().top, 0);
}
