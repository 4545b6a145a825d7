/*
 * Offsets a square by 1000, trims the offset lines into a chain and checks that chain's origin and
 * distance, once with sharp corners and once without. OffsetChain fills LineListA, TrimLineChain
 * turns its chain 0 into a chain of Appl(), and the joiner has to be installed before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "Figures/EngineContext.h"
#include "Repair/JoinerLineChainJoin.h"

using namespace Halvorn::Mirel;

namespace {

// The clockwise square (0, 0) .. (10000, 10000) as chain 0 of the
// developer's current list, of type 1 with partner 3.
void ClockwiseSquare(ContourDeveloper& d)
{
    AccessPPList& list = d.Contour();
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}}) {
        FigurePoint p = FigurePointXY(x, y);
        p.typ = 0;
        p.var1 = 0;
        p.aux1 = 0;
        list.AddPoint(p);
    }
    // Index 0 is the chain still being filled. Partner 3 names no chain of this list; it only has
    // to turn up unchanged in the trimmed chain.
    list.chainType[0] = ChainType::clockwise;
    list.linkedChain[0] = 3;
    list.CloseChain(true);
}

TEST(LineChainTrimmingTest, OffsetSquareIsJoinedIntoOneChainOfItsOrigin)
{
    for (const bool keepSharp : {true, false}) {
        CurrentEngineContext().tightCornerPoints.clear();
        ContourDeveloper d;
        JoinerLineChainJoin join;
        d.SetLineChainJoin(&join);
        ClockwiseSquare(d);
        CurrentEngineContext().mode = keepSharp ? 0x1000 : 0;
        d.OffsetChain(1000, 0, d.Contour());
        // Only the offset runs with the corner mode; resetting it before the assertions keeps a
        // failed one from leaving it set in the shared context.
        CurrentEngineContext().mode = 0;
        ASSERT_EQ(d.LineListA().top, 1);
        ASSERT_EQ(d.TrimLineChain(0), 0);
        ASSERT_EQ(d.Appl().chainCount, 1);
        EXPECT_EQ(d.Appl().sourceChain[0], 0);
        EXPECT_EQ(d.Appl().chainType[0], ChainType::clockwise);
        EXPECT_EQ(d.Appl().linkedChain[0], 3);
        d.Appl().SelectChain(0);
        ASSERT_GE(d.Appl().currentPointCount, 4);
        // Every point keeps the offset distance from the square (square
        // corners reach the corner of the offset box).
        for (std::int32_t k = 0; k < d.Appl().currentPointCount; ++k) {
            const FigurePoint p = d.Appl().GetPoint(k);
            const double dx = std::max({0 - p.x, 0, p.x - 10000});
            const double dy = std::max({0 - p.y, 0, p.y - 10000});
            // A sharp corner at (-1000, -1000) has dx = dy = 1000: the maximum gives 1000, while
            // hypot would give 1414 and fail.
            const double distance = keepSharp ? std::max(dx, dy) : std::hypot(dx, dy);
            EXPECT_NEAR(distance, 1000.0, 40.0) << p.x << "," << p.y;
        }
    }
}

} // namespace
