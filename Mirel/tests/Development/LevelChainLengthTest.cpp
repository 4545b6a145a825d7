/*
 * Checks that LevelChainLength gives a level 0 chain's perimeter, with each point's aux2 holding a
 * side length, and that it tells a missing level (-2) from a chain index out of range (-1).
 */
#include <gtest/gtest.h>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

TEST(LevelChainLengthTest, PerimeterOfALevelZeroChain)
{
    ContourDeveloper d;
    EXPECT_EQ(d.LevelChainLength(0), -2);
    AccessPPList figure;
    AddChain(figure, Square(0, 0, 1000));
    d.BuildOuterContour(figure, 1);
    ASSERT_EQ(d.Levels().size(), 1u);
    EXPECT_EQ(d.LevelChainLength(0), 4000);
    AccessPPList& level0 = *d.Levels()[0];
    for (int i = 0; i < level0.pointCount[0]; ++i)
        EXPECT_EQ(level0.GetChainPoint(i, 0).aux2, 1000) << i;
    EXPECT_EQ(d.LevelChainLength(1), -1);
    EXPECT_EQ(d.LevelChainLength(-1), -1);
}

} // namespace
