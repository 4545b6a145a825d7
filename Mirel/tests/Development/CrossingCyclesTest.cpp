/*
 * Checks how crossings between offset chains are looked up and resolved. CrossingsAtLine picks the
 * crossings on one line of one chain, nearest first. ResolveInnerCrossings settles holes that
 * overlap one another: by union when their parents differ, by dropping the smaller when they share
 * one. ResolveRingCrossings cuts a hole out of an outer ring, and it relies on crossings that were
 * computed and handed to the developer beforehand, whereas the inner variant is called here
 * without any.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// A hole: the square run clockwise, of type 1 with the given parent.
int Hole(AccessPPList& list, int x0, int y0, int size, int parent)
{
    // Square runs counter-clockwise, so reversing it gives the direction of a hole. The type is
    // left unset because ClassifyChain is to derive it.
    const int c = AddChain(list, Reversed(Square(x0, y0, size)), ChainType::unset);
    list.ClassifyChain(c, ChainType::unset);
    list.sourceChain[static_cast<std::size_t>(c)] = parent;
    return c;
}

TEST(CrossingsAtLineTest, NearestFirstOnEitherSideOfTheChain)
{
    std::vector<IntersectionInfo> crossings(4);
    const auto set = [&](int k, int lineA, int chainA, int lineB, int chainB, int x) {
        crossings[static_cast<std::size_t>(k)].lineA = lineA;
        crossings[static_cast<std::size_t>(k)].chainA = chainA;
        crossings[static_cast<std::size_t>(k)].lineB = lineB;
        crossings[static_cast<std::size_t>(k)].chainB = chainB;
        crossings[static_cast<std::size_t>(k)].point = Pt(x, 0);
    };
    set(0, 2, 0, 5, 1, 300);
    set(1, 7, 1, 2, 0, 100); // line 2 of chain 0 as its line B
    set(2, 2, 1, 5, 0, 50);  // another chain's line 2
    set(3, 2, 0, 1, 1, 200);
    crossings[3].valid = 0;
    FigurePoint p = Pt(0, 0);
    // The point's var3 names the chain whose line is asked for, here chain 0.
    p.var3 = 0;
    std::vector<IntersectionInfo> result;
    EXPECT_EQ(ContourDeveloper::CrossingsAtLine(p, 2, crossings, result), 2);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].point.x, 100);
    // The nearer crossing names the line as its line B and sets flag3; the farther one names it as
    // line A and sets flag2.
    EXPECT_EQ(result[0].flag3, 1);
    EXPECT_EQ(result[1].point.x, 300);
    EXPECT_EQ(result[1].flag2, 1);
    EXPECT_EQ(result[1].extra2, 1);
    result.clear();
    // With true, just the crossings that hold the line on side A are returned, so the nearer one
    // at x = 100 drops out.
    EXPECT_EQ(ContourDeveloper::CrossingsAtLineSide(p, 2, true, crossings, result), 1);
    EXPECT_EQ(result[0].point.x, 300);
}

TEST(ResolveInnerCrossingsTest, CrossingHolesOfTwoParentsBecomeTheirUnion)
{
    // The holes of the current level whose offsets have grown into each
    // other.
    ContourDeveloper d;
    Hole(d.Contour(), 100, 100, 800, -1);
    Hole(d.Contour(), 600, 600, 800, -1);
    Hole(d.Applri(), 0, 0, 1000, 0);
    Hole(d.Applri(), 500, 500, 1000, 1);
    d.ResolveInnerCrossings(d.Applri());
    ASSERT_EQ(d.Applri().chainCount, 1);
    EXPECT_EQ(d.Applri().chainType[0], ChainType::clockwise);
    // Two squares of 1.0e6 less their common 500 by 500 corner leave 1.75e6.
    EXPECT_NEAR(std::abs(d.Applri().chainArea[0]), 2 * 1.75e6, 1.0) << "areas are kept doubled";
    const XY union_ = ChainXY(d.Applri(), 0);
    // Each square loses the one corner that lies inside the other, which leaves six, and the
    // crossings at (1000, 500) and (500, 1000) make eight.
    EXPECT_EQ(union_.size(), 8u) << "no crossing point is repeated";
    for (const auto& [x, y] : union_) {
        const bool inA = x > 0 && x < 1000 && y > 0 && y < 1000;
        const bool inB = x > 500 && x < 1500 && y > 500 && y < 1500;
        EXPECT_FALSE(inA || inB) << x << "," << y << " lies inside a hole";
    }
    EXPECT_TRUE(d.Intersections().empty());
}

TEST(ResolveInnerCrossingsTest, OfTwoCrossingHolesOfOneParentTheSmallerGoes)
{
    ContourDeveloper d;
    Hole(d.Applri(), 0, 0, 1000, 0);
    Hole(d.Applri(), 500, 500, 700, 0);
    d.ResolveInnerCrossings(d.Applri());
    // The smaller hole, 490000 against 1000000 in area, is marked as dropped but stays in the
    // list, so the chain indices do not shift.
    ASSERT_EQ(d.Applri().chainCount, 2);
    EXPECT_EQ(d.Applri().chainType[0], ChainType::clockwise);
    EXPECT_EQ(d.Applri().chainType[1], ChainType::dropped);
}

TEST(ResolveInnerCrossingsTest, HolesApartStay)
{
    ContourDeveloper d;
    Hole(d.Applri(), 0, 0, 1000, 0);
    Hole(d.Applri(), 2000, 0, 1000, 1);
    d.ResolveInnerCrossings(d.Applri());
    ASSERT_EQ(d.Applri().chainCount, 2);
    EXPECT_EQ(d.Applri().chainType[0], ChainType::clockwise);
    EXPECT_EQ(d.Applri().chainType[1], ChainType::clockwise);
}

} // namespace

namespace {

TEST(ResolveRingCrossingsTest, OuterRingLosesTheHoleThatCrossesIt)
{
    ContourDeveloper d;
    AddChain(d.Applro(), Square(0, 0, 10000), ChainType::unset);
    d.Applro().ClassifyChain(0, ChainType::unset);
    const int hole =
        AddChain(d.Applri(), Reversed(XY{{8000, 4000}, {12000, 4000}, {12000, 6000}, {8000, 6000}}), ChainType::unset);
    d.Applri().ClassifyChain(hole, ChainType::unset);
    // Both lists get their sweep events after their chains are complete and before IntersectChains
    // runs on them.
    d.Applri().BuildAllSweepEvents();
    d.Applro().BuildAllSweepEvents();
    std::vector<IntersectionInfo> crossings;
    d.Applri().IntersectChains(0, d.Applro(), 0, crossings);
    d.SetIntersections(crossings);
    // The hole's two horizontal edges cross the ring's right side at (10000, 4000) and (10000,
    // 6000).
    ASSERT_EQ(d.Intersections().size(), 2u);
    EXPECT_EQ(d.ResolveRingCrossings(d.Applri(), d.Applro(), d.Applro()), 0);
    // The cut ring is appended as chain 1, so the original square keeps index 0.
    ASSERT_EQ(d.Applro().chainCount, 2);
    EXPECT_EQ(d.Applro().chainType[1], ChainType::counterClockwise);
    // The hole covers 2000 by 2000 of the square, hence 4.0e6 less than 1.0e8, doubled like other
    // chain areas.
    EXPECT_NEAR(d.Applro().chainArea[1], 2 * (1.0e8 - 4.0e6), 1.0);
    const XY ring = ChainXY(d.Applro(), 1);
    EXPECT_EQ(ring.size(), 8u);
    for (const auto& [x, y] : ring)
        EXPECT_FALSE(x > 8000 && y > 4000 && y < 6000) << x << "," << y << " lies in the hole";
}

TEST(ResolveRingCrossingsTest, NothingToResolveWithoutCrossings)
{
    ContourDeveloper d;
    AddChain(d.Applro(), Square(0, 0, 10000), ChainType::counterClockwise);
    // An empty set of crossings is reported as -1, not 0, and the ring list is left as it was.
    EXPECT_EQ(d.ResolveRingCrossings(d.Applri(), d.Applro(), d.Applro()), -1);
    EXPECT_EQ(d.Applro().chainCount, 1);
}

} // namespace
