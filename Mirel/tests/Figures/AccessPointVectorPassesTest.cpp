/*
 * Checks passes that rewrite or measure the selected chain of a figure: dropping needless points,
 * merging arcs, reversing, trimming, matching and finding radii. In these inputs typ 0 is a line
 * point, typ 3 an arc centre standing between the ends of its arc, and 20 and 23 are control
 * points and knots of a curve. Chain builds, closes and selects one chain, and Positions and Field
 * read it back after the pass. Results differ by pass, from a count of removals to a status, a
 * type or a radius.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FigureFixture.h"

using namespace Halvorn::Mirel;
using FigureFixture::Input;

namespace {

// Aggregate initialisation fills the fields in this order, so {0, 0, 20, 4, 1000, 1000, 7} sets
// typ 20, var1 4, var2 and var3 1000 and aux3 7; fields left out keep their defaults.
struct P {
    int x, y, typ = 0, var1 = -3000, var2 = -99999, var3 = -99999, aux3 = -99999;
};

// A figure of one closed chain of the points, selected.
AccessPointVector Chain(const std::vector<P>& points, int type = 0)
{
    AccessPointVector figure;
    for (const P& p : points) {
        ChainPoint c = Input(p.x, p.y, p.typ);
        c.var1 = p.var1;
        c.var2 = p.var2;
        c.var3 = p.var3;
        c.aux3 = p.aux3;
        figure.AddPoint(c);
    }
    figure.type[0] = type;
    figure.CloseChain();
    figure.SelectChain(0);
    return figure;
}

std::vector<std::pair<int, int>> Positions(const AccessPointVector& figure)
{
    std::vector<std::pair<int, int>> xy;
    for (const ChainPoint& p : *figure.ChainPoints(figure.CurrentIndex()))
        xy.emplace_back(p.x, p.y);
    return xy;
}

std::vector<int> Field(const AccessPointVector& figure, int ChainPoint::*field)
{
    std::vector<int> values;
    for (const ChainPoint& p : *figure.ChainPoints(figure.CurrentIndex()))
        values.push_back(p.*field);
    return values;
}

// The offset is the distance of the second point from the chord between its neighbours. The longer
// the chord, the less is allowed: 4 units at 69 but not at 70, 1 unit at 299 but not at 300, while
// 0 goes at 5000 too.
struct CollinearCase {
    int chord, offset;
    int removed;
};

class RemoveCollinearPointsTest : public ::testing::TestWithParam<CollinearCase> {};

TEST_P(RemoveCollinearPointsTest, ByDistanceAndChordLength)
{
    const CollinearCase& c = GetParam();
    AccessPointVector figure = Chain({{0, 0}, {c.chord / 3, c.offset}, {c.chord, 0}, {c.chord, 1000}, {0, 1000}});
    EXPECT_EQ(figure.RemoveCollinearPoints(), c.removed);
    EXPECT_EQ(figure.SelectedCount(), 5 - c.removed);
    EXPECT_EQ(figure.pointCount[0], 5); // this pass leaves the entry alone
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveCollinearPointsTest,
                         ::testing::Values(CollinearCase{299, 1, 1}, CollinearCase{300, 1, 0},
                                           CollinearCase{5000, 0, 1}, CollinearCase{69, 4, 1}, CollinearCase{70, 4, 0},
                                           CollinearCase{69, 5, 0}));

TEST(RemoveCollinearPointsTest, TheFirstPointCanGoTheLastNever)
{
    // (500, 0) lies on the line from the last point (0, 0) to (1000, 0). In the second chain (0,
    // 500) is just as straight between its neighbours, but it is the last point and stays.
    AccessPointVector first = Chain({{500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
    EXPECT_EQ(first.RemoveCollinearPoints(), 1);
    EXPECT_EQ(Positions(first).front(), std::make_pair(1000, 0));
    AccessPointVector last = Chain({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 500}});
    EXPECT_EQ(last.RemoveCollinearPoints(), 0);
}

TEST(RemoveNegligibleKinksTest, TurnAgainstIncomingLength)
{
    // After an incoming line of 100 units a turn of 5/100 degree stays, 4 goes.
    AccessPointVector five = Chain({{0, 0}, {100, 0}, {10100, 9}});
    EXPECT_EQ(five.RemoveNegligibleKinks(false), 0);
    // Over 10000 units a rise of 7 is 0.040 degrees, which gives 4 hundredths; the 9 above is
    // 0.052 degrees, which gives 5.
    AccessPointVector four = Chain({{0, 0}, {100, 0}, {10100, 7}});
    EXPECT_EQ(four.RemoveNegligibleKinks(false), 1);
    EXPECT_EQ(four.pointCount[0], 2);

    // A vertex whose next point coincides with it goes; the point after it is
    // skipped.
    AccessPointVector repeat = Chain({{0, 0}, {100, 0}, {100, 0}, {100, 500}});
    EXPECT_EQ(repeat.RemoveNegligibleKinks(false), 1);
    EXPECT_EQ(Positions(repeat), (std::vector<std::pair<int, int>>{{0, 0}, {100, 0}, {100, 500}}));

    // The last point of an open chain is left alone; a curve point protects
    // its neighbours.
    AccessPointVector open = Chain({{0, 0}, {100, 0}, {100, 500}, {100, 500}});
    EXPECT_EQ(open.RemoveNegligibleKinks(true), 1); // point 2, whose next coincides
    AccessPointVector arc = Chain({{0, 0}, {100, 0}, {100, 0, 3}, {100, 500}});
    EXPECT_EQ(arc.RemoveNegligibleKinks(false), 0);
}

TEST(RemoveFlatPointsTest, LimitInTenthsOfAUnit)
{
    AccessPointVector figure = Chain({{0, 0}, {50, 1}, {100, 0}, {100, 100}});
    // The point is 1 unit off its chord, that is 10 tenths. It has to be below the limit to go, so
    // 10 keeps it and 11 removes it.
    EXPECT_EQ(figure.RemoveFlatPoints(10), 0);
    EXPECT_EQ(figure.RemoveFlatPoints(11), 1);
    EXPECT_EQ(figure.pointCount[0], 3);
    EXPECT_EQ(figure.SelectedCount(), 3);
}

struct ShortArcCase {
    int px, py, nx, ny;
    bool removed;
};

class SimplifyShortArcsTest : public ::testing::TestWithParam<ShortArcCase> {};

TEST_P(SimplifyShortArcsTest, ChordAndSweep)
{
    const ShortArcCase& c = GetParam();
    // An arc about (0, 0) from the first point to the third. It is simplified up to a chord of 50
    // and below a sweep of 20 degrees, whichever way it turns.
    AccessPointVector figure = Chain({{c.px, c.py}, {0, 0, 3}, {c.nx, c.ny}, {0, -300}});
    EXPECT_EQ(figure.SimplifyShortArcs(), c.removed ? 1 : 0);
    EXPECT_EQ(figure.SelectedCount(), c.removed ? 3 : 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimplifyShortArcsTest,
                         ::testing::Values(ShortArcCase{120, -35, 92, 6, true},     // chord 50, 19.99 degrees
                                           ShortArcCase{92, 6, 120, -35, true},     // the other way round
                                           ShortArcCase{120, -32, 90, 8, false},    // 20.00 degrees
                                           ShortArcCase{120, -24, 85, 13, false})); // chord 51

TEST(SimplifyArcTransitionsTest, ASecondArcAboutTheSameCentreMerges)
{
    // A, M1, B, M2, C, D: the arc about M1 from A to B and the arc about M2
    // from B to C, both counter-clockwise.
    const std::vector<P> points{{100, 0}, {0, 0, 3, 1}, {0, 100}, {0, 0, 3, 1}, {-100, 0}, {0, -500}};
    AccessPointVector figure = Chain(points);
    // The result counts merges, not points: B and one of the centres go, so 6 points become 4.
    EXPECT_EQ(figure.SimplifyArcTransitions(), 1);
    EXPECT_EQ(Positions(figure), (std::vector<std::pair<int, int>>{{100, 0}, {0, 0}, {-100, 0}, {0, -500}}));
    EXPECT_EQ(figure.pointCount[0], 4);

    // A clockwise second arc turning the other way is left alone.
    std::vector<P> against = points;
    against[3].var1 = 1;
    against[4] = {-100, 0};
    against[2] = {0, -100};
    EXPECT_EQ(Chain(against).SimplifyArcTransitions(), 0);

    // Centres further apart than 4 units with radii agreeing: a new reference.
    std::vector<P> apart = points;
    apart[3].x = 10;
    EXPECT_EQ(Chain(apart).SimplifyArcTransitions(), 0);
}

TEST(ReverseChainTest, AnArcCentreNeverStartsTheChain)
{
    // Line points A, B, P; M the centre of the closing arc from P back to A.
    AccessPointVector figure = Chain({{1, 0}, {2, 0}, {3, 0}, {4, 0, 3}});
    // Plain reversal would give 4, 3, 2, 1 with the centre in front, so the order is rotated and a
    // line point leads.
    EXPECT_EQ(figure.ReverseChain(), 0);
    EXPECT_EQ(Field(figure, &ChainPoint::x), (std::vector<int>{1, 4, 3, 2}));

    AccessPointVector empty;
    EXPECT_EQ(empty.ReverseChain(), -1);
}

TEST(ReverseChainTest, AWrappedCurveRunBecomesContiguous)
{
    // Control points 3 and 0 (typ 20) meet only across the chain's end. Plain reversal, 3, 2, 1,
    // 0, would keep them apart; starting at 2 puts the knots first and then 0 beside 3.
    AccessPointVector figure = Chain({{0, 0, 20, 4, 1000, 1000, 7},
                                      {1, 0, 23, -99999, 1000, 0, 7},
                                      {2, 0, 23, -99999, 1000, 1000, 7},
                                      {3, 0, 20, 4, 1000, 1000, 7}});
    figure.ReverseChain();
    EXPECT_EQ(Field(figure, &ChainPoint::x), (std::vector<int>{2, 1, 0, 3}));
}

TEST(ReverseAndFlipTest, SensesAndTypesTurn)
{
    AccessPointVector figure = Chain({{0, 0}, {5, 5, 3, 0}, {10, 0}, {5, -5, 3, -1}, {20, 0, 300, -1}}, 0);
    // The result is the new type: 0 turns into 1, 3 gives 0, and the open type 4 stays 4.
    EXPECT_EQ(figure.ReverseAndFlip(), 1);
    EXPECT_EQ(figure.type[0], 1);
    std::vector<int> senses;
    for (const ChainPoint& p : *figure.ChainPoints(0))
        if (p.typ != 0)
            senses.push_back(p.var1);
    EXPECT_EQ(senses, (std::vector<int>{1, 1, 1})); // 300: -(-1); 3: -1 and 0 both become 1
    figure.type[0] = 3;
    EXPECT_EQ(figure.ReverseAndFlip(), 0);
    figure.type[0] = 4;
    EXPECT_EQ(figure.ReverseAndFlip(), 4);
}

TEST(ReverseKnotRunsTest, MirrorsClosedRunsOnly)
{
    // A knot carries its value in var3 and its scale in var2; the control point after a run is
    // what closes it.
    auto knot = [](int value, int scale = 1000) { return P{0, 0, 23, -99999, scale, value}; };
    const P control{0, 0, 20, 4, 1000, 1000};
    AccessPointVector figure =
        Chain({{0, 0}, knot(0), knot(0), knot(500), knot(1000), knot(1000), control, knot(10), knot(20)});
    EXPECT_EQ(figure.ReverseKnotRuns(), 1); // the trailing run stays open
    EXPECT_EQ(Field(figure, &ChainPoint::var3), (std::vector<int>{-99999, 1000, 1000, 500, 0, 0, 1000, 10, 20}));

    // A run mixing scales refuses the whole chain and changes nothing.
    AccessPointVector mixed = Chain({knot(0), knot(100), control, knot(0), knot(5, 100), knot(9), control});
    // The run 0, 100 in front is valid by itself and still has to stay as it was, so a refusal
    // must leave no run half done.
    const std::vector<int> before = Field(mixed, &ChainPoint::var3);
    EXPECT_EQ(mixed.ReverseKnotRuns(), -3);
    EXPECT_EQ(Field(mixed, &ChainPoint::var3), before);
}

TEST(TrimRepeatedCycleTest, CutsAChainThatRunsAroundTwice)
{
    // From the fifth point on the chain repeats its first four; (11, 1) still passes for (10, 0).
    // One point too far off, as (20, 20) below, or the open type 4 prevents the cut.
    const std::vector<P> loop{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {11, 1}, {10, 10}, {0, 10}};
    AccessPointVector figure = Chain(loop);
    EXPECT_EQ(figure.TrimRepeatedCycle(), 4);
    EXPECT_EQ(figure.pointCount[0], 4);
    AccessPointVector open = Chain(loop, 4);
    EXPECT_EQ(open.TrimRepeatedCycle(), 0);
    EXPECT_EQ(open.SelectedCount(), 8);
    std::vector<P> different = loop;
    different[6] = {20, 20};
    EXPECT_EQ(Chain(different).TrimRepeatedCycle(), 0);
}

TEST(ArcRadiusRangesTest, SmallestRadiusOfEachSense)
{
    AccessPointVector figure;
    FigureFixture::Build(figure);
    figure.SelectChain(0);
    auto centre = [](int sense, int radius) {
        ChainPoint c = Input(0, 0, 300);
        c.var1 = sense;
        c.var2 = radius;
        return c;
    };
    // Radii count only if positive and with sense 1 or -1: 50 has sense 0 and -5 is negative,
    // leaving 500 for one sense and 200 for the other.
    for (const ChainPoint& c : {centre(1, 500), centre(-1, 300), centre(-1, 200), centre(0, 50), centre(1, -5)})
        figure.AddPoint(c);
    figure.type[2] = 1;
    figure.CloseChain();
    figure.SelectChain(1);
    EXPECT_EQ(figure.ArcRadiusRanges(), 0);
    EXPECT_EQ(figure.minRadiusA, (std::vector<int>{-1, -1, 500})); // an inner chain: the positive sense first
    EXPECT_EQ(figure.minRadiusB, (std::vector<int>{-1, -1, 200}));
    EXPECT_EQ(figure.CurrentIndex(), 1);
}

TEST(MatchChainPointsTest, CarriesReferenceValuesByProximity)
{
    AccessPointVector figure;
    FigureFixture::Build(figure);
    AccessPointVector other;
    int value = 11;
    // Each point is at most 4 units off a corner in x or y, within the 5 allowed. The corner (0,
    // 1000) has no partner and keeps -3000. The result 0 is not the number of values carried over.
    for (auto [x, y] : {std::pair{2, 1}, {1003, 0}, {1000, 996}}) {
        ChainPoint p = Input(x, y);
        p.var1 = value++;
        other.AddPoint(p);
    }
    other.type[0] = 0;
    other.CloseChain();
    EXPECT_EQ(figure.MatchChains(other, 5), 0);
    figure.SelectChain(0);
    EXPECT_EQ(Field(figure, &ChainPoint::var1), (std::vector<int>{11, 12, 13, -3000}));
    EXPECT_EQ(figure.MatchChains(figure, 5), 4); // matched with itself: every point identical
}

TEST(CircleRadiusTest, AChainAroundOneCentre)
{
    // Centres 1 unit apart pass for one; the next chain shows that 5 units apart do not.
    AccessPointVector circle = Chain({{1000, 0}, {0, 0, 3}, {-1000, 0}, {1, 0, 3}});
    EXPECT_EQ(circle.CircleRadius(), 1000);
    AccessPointVector twoCentres = Chain({{1000, 0}, {0, 0, 3}, {-1000, 0}, {5, 0, 3}});
    EXPECT_EQ(twoCentres.CircleRadius(), -1);
    // From (0, 1000) to (-1000, 0) the middle is (-500, 500), about 707 from the centre instead of
    // 1000.
    AccessPointVector square = Chain({{1000, 0}, {0, 0, 3}, {0, 1000}, {-1000, 0}});
    EXPECT_EQ(square.CircleRadius(), -1); // the chord's middle lies far inside
    AccessPointVector lines = Chain({{1000, 0}, {0, 1000}});
    EXPECT_EQ(lines.CircleRadius(), -1);
}

TEST(MarkLinePointsTest, MarksOnlyLinePoints)
{
    // The earlier values 5 and 7 of the line points are overwritten, while the centre keeps its
    // sense 1.
    AccessPointVector figure = Chain({{0, 0, 0, 5}, {1, 1, 3, 1}, {2, 2, 0, 7}});
    EXPECT_EQ(figure.MarkLinePoints(), 0);
    EXPECT_EQ(Field(figure, &ChainPoint::var1), (std::vector<int>{-2000, 1, -2000}));
}

} // namespace
