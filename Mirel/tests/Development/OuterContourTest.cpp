/*
 * Builds small figures and checks the level zero that BuildOuterContour or CollectChains makes
 * from them. BuildOuterContour develops the figure's chains, classifies them, pairs holes with
 * outer chains and cuts out crossings, while CollectChains takes over chains whose types are
 * already set. Both leave a copy of the input in Outline() and the result in Contour(), which is
 * the same object as the first entry of Levels(). The sourceChain entries lead from a contour
 * chain back to its outline position, and the two differ once a chain has been dropped or split.
 */
#include <gtest/gtest.h>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

TEST(OuterContourTest, SquareWithAHoleBecomesLevelZeroWithPartners)
{
    ContourDeveloper d;
    // The engine flags must be set before the build, because level zero takes them over as its
    // listFlags.
    d.SetEngineFlags(0x40);
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    // Reversing the point order makes the square run clockwise, and that alone makes it a hole
    // here, since no chain type is passed.
    AddChain(figure, Reversed(Square(250, 250, 500)));
    d.BuildOuterContour(figure, 1);
    ASSERT_EQ(d.Levels().size(), 1u);
    AccessPPList& level0 = *d.Levels()[0];
    EXPECT_EQ(&level0, &d.Contour());
    ASSERT_EQ(level0.chainCount, 2);
    EXPECT_EQ(level0.chainType[0], ChainType::counterClockwise);
    EXPECT_EQ(level0.chainType[1], ChainType::clockwise);
    EXPECT_EQ(level0.linkedChain[0], 1);
    EXPECT_EQ(level0.linkedChain[1], 0);
    EXPECT_EQ(level0.sourceChain[1], 1);
    EXPECT_EQ(level0.listFlags, 0x40u);
    // Turns are in hundredths of a degree, so a square's corner gives 9000. The sign depends on
    // the direction of the chain, hence the absolute value.
    EXPECT_EQ(std::abs(level0.GetChainPoint(1, 0).turn), 9000);
    EXPECT_EQ(d.Outline().chainCount, 2);
    EXPECT_EQ(d.LevelOffset(), 0);
}

TEST(OuterContourTest, HoleInsideTwoOuterChainsPairsWithTheLast)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 3000));
    AddChain(figure, Square(-100, -100, 3200));
    AddChain(figure, Reversed(Square(1000, 1000, 500)));
    d.BuildOuterContour(figure, 1);
    AccessPPList& level0 = d.Contour();
    ASSERT_EQ(level0.chainCount, 3);
    EXPECT_EQ(level0.linkedChain[2], 1);
    EXPECT_EQ(level0.linkedChain[1], 2);
    // Links need not be mutual: both outer chains name hole 2, but the hole names only chain 1,
    // the later of the two.
    EXPECT_EQ(level0.linkedChain[0], 2);
}

TEST(OuterContourTest, ADeveloperWithALevelIsLeftAlone)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    d.BuildOuterContour(figure, 1);
    // The figure grows between the calls, so a second build that did run would show up as a second
    // chain in the outline and the contour.
    AddChain(figure, Square(5000, 0, 1000));
    d.BuildOuterContour(figure, 1);
    EXPECT_EQ(d.Outline().chainCount, 1);
    EXPECT_EQ(d.Contour().chainCount, 1);
    EXPECT_EQ(d.TemplateRecords().size(), 1u);
    EXPECT_EQ(d.Levels().size(), 1u);
}

TEST(OuterContourTest, OpenChainsAreCarriedUnchangedWithoutPairing)
{
    ContourDeveloper d;
    AccessPPList figure;
    const XY open{{0, 0}, {1000, 0}, {1000, 1000}};
    AddChain(figure, open, ChainType::open, 5);
    // The square spans -500 to 2500 and so surrounds the open chain, yet neither gets a partner.
    AddChain(figure, Square(-500, -500, 3000), ChainType::closed);
    d.BuildOuterContour(figure, 1);
    ASSERT_EQ(d.Levels().size(), 1u);
    AccessPPList& level0 = *d.Levels()[0];
    ASSERT_EQ(level0.chainCount, 2);
    EXPECT_EQ(ChainXY(level0, 0), open);
    EXPECT_EQ(level0.chainType[0], ChainType::open);
    EXPECT_EQ(level0.chainType[1], ChainType::closed);
    EXPECT_EQ(level0.linkedChain[0], -1);
    EXPECT_EQ(level0.linkedChain[1], -1);
    // The last argument of AddChain arrives as sourceParent and has to survive the build.
    EXPECT_EQ(level0.sourceParent[0], 5);
}

TEST(OuterContourTest, CarriedChainsKeepTheirOwnLinksAfterAChainThatGaveTwo)
{
    // The figure-eight gives two contour chains (one dropped), so the square
    // and the open chain do not sit at their outline positions.
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, figureEight);
    AddChain(figure, Square(5000, 0, 1000), ChainType::unset, DevelopedChain::firstLevelMark);
    AddChain(figure, XY{{0, 5000}, {1000, 5000}, {1000, 6000}}, ChainType::open, 77);
    d.BuildOuterContour(figure, 1);
    AccessPPList& level0 = d.Contour();
    // Three chains rather than four, because the dropped loop of the figure-eight has been
    // compacted away.
    ASSERT_EQ(level0.chainCount, 3);
    EXPECT_EQ(level0.sourceChain[0], 0);
    EXPECT_EQ(level0.chainType[1], ChainType::counterClockwise);
    EXPECT_EQ(level0.sourceChain[1], 1);
    EXPECT_EQ(level0.sourceParent[1], DevelopedChain::firstLevelMark);
    EXPECT_EQ(level0.chainType[2], ChainType::open);
    EXPECT_EQ(level0.sourceChain[2], 2);
    EXPECT_EQ(level0.sourceParent[2], 77);
}

TEST(OuterContourTest, ChainsThatLeaveNothingLeaveNoLevel)
{
    ContourDeveloper d;
    AccessPPList empty;
    d.BuildOuterContour(empty, 1);
    EXPECT_TRUE(d.Levels().empty());

    // A chain of two points is dropped; the level stays and is compacted.
    AccessPPList figure;
    AddChain(figure, XY{{0, 0}, {1000, 0}});
    AddChain(figure, Square(0, 0, 1000));
    ContourDeveloper two;
    two.BuildOuterContour(figure, 1);
    ASSERT_EQ(two.Levels().size(), 1u);
    EXPECT_EQ(two.Contour().chainCount, 1);
    // The square is now contour chain 0 but still names position 1, where it stood in the figure.
    EXPECT_EQ(two.Contour().sourceChain[0], 1);
}

TEST(OuterContourTest, ChainRunningOverItselfIsCutAtItsFirstRepeat)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, triangleAndLoop);
    AddChain(figure, spikes); // cut to two points: nothing is left of it
    d.BuildOuterContour(figure, 1);
    ASSERT_EQ(d.Levels().size(), 1u);
    ASSERT_EQ(d.Contour().chainCount, 1);
    EXPECT_EQ(ChainXY(d.Contour(), 0), (XY{{800, 0}, {100, 300}, {400, 0}}));
    // The cut reaches the outline too, not just the contour.
    EXPECT_EQ(d.Outline().pointCount[0], 3);
}

TEST(CollectChainsTest, TakesTheLiveChainsAsLevelZero)
{
    ContourDeveloper d;
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000), ChainType::counterClockwise);
    // Dropped chains are skipped and the rest close up, so the figure's chain 2 becomes contour
    // chain 1.
    AddChain(figure, Square(0, 0, 100), ChainType::dropped);
    AddChain(figure, Reversed(Square(200, 200, 100)), ChainType::clockwise);
    AccessPPList& contour = d.CollectChains(figure);
    EXPECT_EQ(&contour, &d.Contour());
    ASSERT_EQ(d.Levels().size(), 1u);
    ASSERT_EQ(contour.chainCount, 2);
    EXPECT_EQ(ChainXY(contour, 1), Reversed(Square(200, 200, 100)));
    EXPECT_EQ(contour.chainType[1], ChainType::clockwise);
    EXPECT_EQ(d.Outline().chainCount, 2);

    ContourDeveloper none;
    AccessPPList dropped;
    // An unset type and a chain of two points are each reason enough to leave a chain out. With
    // nothing left there is no level, but Contour() can still be read and has no chains.
    AddChain(dropped, Square(0, 0, 1000), ChainType::unset);
    AddChain(dropped, XY{{0, 0}, {1, 1}}, ChainType::counterClockwise);
    none.CollectChains(dropped);
    EXPECT_TRUE(none.Levels().empty());
    EXPECT_EQ(none.Contour().chainCount, 0);
}

// A level freed that is still the figure, or one left unfreed, is the
// address checks' to find.
TEST(CollectChainsTest, EarlierLevelsAreFreedButNotTheFigure)
{
    {
        ContourDeveloper d;
        AccessPPList figure;
        AddChain(figure, Square(0, 0, 1000), ChainType::counterClockwise);
        d.BuildOuterContour(figure, 1);
        auto level1 = std::make_unique<AccessPPList>();
        AddChain(*level1, Square(100, 100, 800), ChainType::counterClockwise);
        // The developer owns the list after AddLevel, so this plain pointer is valid only as long
        // as CollectChains does not free the level.
        AccessPPList* second = level1.get();
        d.AddLevel(std::move(level1));
        // The figure is one of the developer's own levels.
        d.CollectChains(*second);
        ASSERT_EQ(d.Levels().size(), 1u);
        // One chain comes from the earlier build and one from the collected figure.
        EXPECT_EQ(d.Contour().chainCount, 2);
        EXPECT_EQ(second->chainCount, 1);
        d.Reset();
        EXPECT_TRUE(d.Levels().empty());
    }
}

} // namespace
