/*
 * Checks a figure held as closed point chains plus one chain still under construction. AddPoint
 * fills the chain under construction; CloseChain turns it into a closed one, records its
 * attributes and makes room for the next, so tests fill before they close and select before using
 * the calls that work on the current chain. Bad indices are answered with codes or marker points,
 * which are checked together with the captured log texts.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FigureFixture.h"

using namespace Halvorn::Mirel;
using FigureFixture::Input;

namespace {

// Reduces a chain to its x and y, so chains that compare equal here may still differ in typ or var
// values. The chain must exist, as the pointer is dereferenced at once.
std::vector<std::pair<int, int>> Positions(const AccessPointVector& figure, int chain)
{
    std::vector<std::pair<int, int>> xy;
    for (const ChainPoint& p : *figure.ChainPoints(chain))
        xy.emplace_back(p.x, p.y);
    return xy;
}

class AccessPointVectorTest : public ::testing::Test {
protected:
    // Runs before each test body on a new figure, so changes don't carry over. The tests rely on
    // what Build leaves: closed chain 0 with four points, closed chain 1 with three, and an empty
    // chain 2 under construction.
    void SetUp() override { FigureFixture::Build(figure); }
    AccessPointVector figure;
    LogCapture log;
};

TEST(AccessPointVectorResetTest, StartsWithOneEmptyChain)
{
    LogCapture log;
    AccessPointVector figure;
    EXPECT_EQ(figure.Count(), 0);
    EXPECT_EQ(figure.type.size(), 50u);
    const ChainPoint p = figure.GetPoint(0);
    EXPECT_EQ(p.x, -9999);
    EXPECT_EQ(p.y, -99992);
    EXPECT_EQ(log.texts, std::vector<std::string>{"######8 Zugriff falsch IP"});
    // An empty chain can't be closed: -1 comes back and no attributes are recorded. With one point
    // in it the same call gives 1.
    EXPECT_EQ(figure.CloseChain(), -1);
    EXPECT_TRUE(figure.attributes.empty());
    figure.AddPoint(Input(1, 1));
    EXPECT_EQ(figure.CloseChain(), 1);
    EXPECT_EQ(figure.type.size(), 101u);
    figure.AddPoint(Input(2, 2));
    figure.CloseChain();
    EXPECT_EQ(figure.type.size(), 102u);
}

TEST_F(AccessPointVectorTest, ChainsAreClosedAndSelected)
{
    EXPECT_EQ(figure.Count(), 2);
    EXPECT_EQ(figure.pointCount[0], 4);
    EXPECT_EQ(figure.type[1], 4);
    EXPECT_EQ(figure.attributes.size(), 2u);
    EXPECT_EQ(figure.bounds[1].ymax, 2500);
    EXPECT_EQ(figure.SelectChain(2), -1); // the chain under construction
    EXPECT_EQ(figure.SelectChain(1), 1);
    EXPECT_EQ(figure.SelectedCount(), 3);
    EXPECT_EQ(figure.GetPoint(1).x, 500);
    // Neighbours wrap round the three points: before point 0 comes point 2 (x 1000), after point 2
    // comes point 0 (x 0). Index 3 is past the end and gives a marker point without a log text.
    EXPECT_EQ(figure.PreviousPoint(0).x, 1000);
    EXPECT_EQ(figure.NextPoint(2).x, 0);
    EXPECT_EQ(figure.NextPoint(3).typ, -9999);
    ChainPoint c, p, n;
    EXPECT_EQ(figure.GetNeighbours(5, c, p, n), -1);
    EXPECT_EQ(figure.GetNeighbours(0, c, p, n), 0);
    EXPECT_EQ(p.x, 1000);
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(figure.GetChainPoint(0, 2).y, -99992);
    EXPECT_EQ(figure.GetChainPoint(4, 0).y, -99992);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"######9 Zugriff falsch", "#####10 Zugriff falsch"}));
}

TEST_F(AccessPointVectorTest, SetPointReachesTheChainUnderConstruction)
{
    figure.AddPoint(Input(5, 5));
    // Chain -1 means the one under construction. The result is 1 when the point was replaced, -1
    // for an index past the chain's points and -2 for a chain number out of range; chain 2 is
    // being built here, so 3 is too high.
    EXPECT_EQ(figure.SetPoint(Input(6, 6), 0, -1), 1);
    EXPECT_EQ(figure.GetBuildPoint(0).x, 6);
    EXPECT_EQ(figure.GetBuildPoint(1).x, -9999);
    EXPECT_EQ(figure.SetPoint(Input(6, 6), 1, -1), -1);
    EXPECT_EQ(figure.SetPoint(Input(6, 6), 0, 3), -2);
    EXPECT_EQ(figure.SetPoint(Input(6, 6), 0, -2), -2);
}

TEST_F(AccessPointVectorTest, AddingAPointOfTheFigureItself)
{
    // Each add may reallocate the chain that holds its argument.
    figure.AddPoint(Input(3, 4));
    for (int i = 0; i < 40; ++i)
        figure.AddPoint(figure.ChainPoints(-1)->back());
    figure.AddPointCopy(figure.ChainPoints(-1)->front());
    EXPECT_EQ(figure.BuildCount(), 42);
    EXPECT_EQ(figure.ChainPoints(-1)->back().y, 4);
    EXPECT_EQ(figure.LastAddedPoint().x, 3);
}

TEST_F(AccessPointVectorTest, CopiesAndMoves)
{
    // Set after both chains were closed, so it belongs to the next chain: attributes[0] keeps 0,
    // as the last check shows.
    figure.currentAttributes.isCircle = 1;
    AccessPointVector copy(figure);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.CurrentIndex(), 0);
    EXPECT_EQ(copy.GetPoint(2).x, 1000); // its chain 0 is current
    EXPECT_EQ(Positions(copy, 1), Positions(figure, 1));
    copy.SelectChain(1);
    copy.Translate(1, 0);
    EXPECT_EQ(figure.GetChainPoint(0, 1).x, 0); // the copy is deep

    AccessPointVector moved(std::move(copy));
    EXPECT_EQ(moved.GetChainPoint(0, 1).x, 1);
    // The moved-from figure is read on purpose: a move has to leave its source usable and without
    // chains.
    EXPECT_EQ(copy.Count(), 0);

    AccessPointVector assigned;
    assigned = figure;
    EXPECT_EQ(assigned.Count(), 2);
    EXPECT_EQ(assigned.attributes[0].isCircle, 0);
}

TEST_F(AccessPointVectorTest, TranslateMovesClosedChainsOnly)
{
    ChainPoint cubic = Input(10, 10, PointKind::cubicInOne);
    // For this kind of point var1 and var2 are coordinates and must shift like x and y: 20 + 5 =
    // 25 and 30 - 5 = 25.
    cubic.var1 = 20;
    cubic.var2 = 30;
    figure.AddPoint(cubic);
    figure.CloseChain();
    figure.AddPoint(Input(7, 7));
    figure.Translate(0, 0);
    EXPECT_EQ(figure.GetChainPoint(0, 0).x, 0);
    figure.Translate(5, -5);
    EXPECT_EQ(figure.GetChainPoint(1, 0).x, 1005);
    EXPECT_EQ(figure.GetChainPoint(1, 0).y, -5);
    EXPECT_EQ(figure.bounds[0].xmin, 5);
    EXPECT_EQ(figure.bounds[0].ymax, 995);
    const ChainPoint moved = figure.GetChainPoint(0, 2);
    EXPECT_EQ(moved.var1, 25); // the second control point moves along
    EXPECT_EQ(moved.var2, 25);
    EXPECT_EQ(figure.GetBuildPoint(0).x, 7);
    EXPECT_EQ(figure.LastAddedPoint().x, 7);
}

TEST_F(AccessPointVectorTest, AppendChainsSkipsRepeatsAcrossChains)
{
    AccessPointVector target;
    target.AddPoint(Input(0, 1000)); // the first point of the chain appended next
    target.CloseChain();
    AccessPointVector other;
    other.AddPoint(Input(0, 1000));
    other.AddPoint(Input(5, 5));
    other.type[0] = 1;
    other.level[0] = 2;
    other.parent[0] = 7;
    other.currentAttributes.circleSize = 42;
    other.CloseChain();
    other.minRadiusA = {11};
    other.minRadiusB = {22};
    other.SelectChain(0);
    // Takes chain 0 through the last one (-1) and skips repeats: target ends in (0, 1000) and the
    // appended chain starts there, so (5, 5) alone arrives. Type, level and parent go along
    // unchanged; parent 7 isn't renumbered.
    EXPECT_EQ(target.AppendChains(other, 0, -1, true), 0);
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(Positions(target, 1), (std::vector<std::pair<int, int>>{{5, 5}}));
    EXPECT_EQ(target.type[1], 1);
    EXPECT_EQ(target.level[1], 2);
    EXPECT_EQ(target.parent[1], 7);
    EXPECT_EQ(target.attributes[1].circleSize, 42);
    EXPECT_EQ(target.minRadiusA, std::vector<int>{11});
    EXPECT_EQ(other.CurrentIndex(), 0);

    AccessPointVector whole;
    whole.AppendChains(figure, 0, -1, false);
    EXPECT_EQ(Positions(whole, 0), Positions(figure, 0));
    EXPECT_EQ(Positions(whole, 1), Positions(figure, 1));
}

TEST_F(AccessPointVectorTest, CopyCurrentChainNeedsAClosedChain)
{
    AccessPointVector other;
    FigureFixture::Build(other);
    other.SelectChain(1);
    figure.SelectChain(0);
    EXPECT_EQ(figure.CopyCurrentChainFrom(other), 3);
    EXPECT_EQ(figure.pointCount[0], 3);
    EXPECT_EQ(Positions(figure, 0), Positions(other, 1));

    AccessPointVector empty;
    empty.AddPoint(Input(1, 1));
    EXPECT_EQ(empty.CopyCurrentChainFrom(other), -1);
    EXPECT_EQ(empty.BuildCount(), 1);
    EXPECT_TRUE(empty.ChainPoints(-1)->empty());
}

TEST_F(AccessPointVectorTest, FindPointNearTakesTheLastInRange)
{
    figure.SelectChain(0);
    // Point 1 at (1000, 0) is 10 off in x and in y, so sqrt(200) = 14.14 away. From (500, 500) all
    // four corners are 707 away and the highest index, 3, wins. The last argument is the typ, with
    // -1 for any.
    EXPECT_EQ(figure.FindPointNear(Input(990, 10), 20, -1), 1);
    EXPECT_EQ(figure.FindPointNear(Input(990, 10), 14, -1), -1); // exact distance 14.1
    EXPECT_EQ(figure.FindPointNear(Input(500, 500), 1000, 0), 3);
    EXPECT_EQ(figure.FindPointNear(Input(500, 500), 1000, 3), -1);
}

// The look-ups at once find what each FindPointNear finds: the last point
// in range of the typ asked for, across cell edges, at negative places, at
// exactly the radius (outside) and without any point near.
TEST(AccessPointVectorNearTest, FindPointsNearFindsWhatEachLookUpFinds)
{
    AccessPointVector figure;
    for (int k = 0; k < 60; ++k)
        figure.AddPoint(Input(-300 + 13 * (k % 20), 7 * (k / 20) - 11, k % 7 == 0 ? 3 : 0));
    figure.CloseChain();
    figure.SelectChain(0);
    std::vector<ChainPoint> queries;
    for (int x = -330; x <= 0; x += 9)
        for (int y = -40; y <= 30; y += 11)
            queries.push_back(Input(x, y));
    queries.push_back(Input(-320, -11));  // 20 from the first point: outside
    queries.push_back(Input(5000, 5000)); // none near
    for (const std::int32_t typ : {-1, 0, 3}) {
        const std::vector<std::int32_t> found = figure.FindPointsNear(queries, 20, typ);
        ASSERT_EQ(found.size(), queries.size());
        std::int32_t hits = 0;
        for (std::size_t q = 0; q < queries.size(); ++q) {
            EXPECT_EQ(found[q], figure.FindPointNear(queries[q], 20, typ)) << queries[q].x << ", " << queries[q].y;
            hits += found[q] >= 0 ? 1 : 0;
        }
        // Both look-ups giving -1 throughout would agree as well; at least one hit per typ rules
        // that out.
        EXPECT_GT(hits, 0) << typ;
    }
}

TEST_F(AccessPointVectorTest, DumpWritesTheCurrentChain)
{
    ChainPoint centre = Input(3, 4, 3);
    centre.var1 = 1;
    figure.AddPoint(centre);
    figure.CloseChain();
    figure.SelectChain(2);
    figure.Dump();
    // The second text holds the chain's index, the number of closed chains and its point count.
    // var2 and var3 were not set and show -99999.
    EXPECT_EQ(log.texts,
              (std::vector<std::string>{"LogVector", "2 / 3 s:1", "x:3 y:4 typ:3 var1:1 var2:-99999 var3:-99999"}));
}

} // namespace
