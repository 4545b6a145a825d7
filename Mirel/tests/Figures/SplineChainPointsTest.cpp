// Stored splines as the chain points of the engine's spline.
#include "Figures/SplineChainPoints.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Halvorn;

namespace {

std::shared_ptr<PenSplineData> Spline(std::size_t controls, std::size_t knots)
{
    auto spline = std::make_shared<PenSplineData>();
    for (std::size_t i = 0; i < controls; ++i)
        spline->controls.push_back({3, 2, {static_cast<std::int32_t>(i) * 100, -50}});
    for (std::size_t i = 0; i < knots; ++i)
        spline->knots.push_back({static_cast<std::int32_t>(i), 4});
    spline->order = 3;
    return spline;
}

TEST(SplineChainPoints, ControlPointsAndKnotsWithTheirOwnIds)
{
    // Both outputs start with five entries, so the sizes below show that old contents are
    // replaced, not appended to.
    std::vector<Mirel::ChainPoint> knots(5), controls(5);
    SplineIds ids;
    ToChainPoints(*Spline(2, 3), ids.Next(), knots, controls);
    ASSERT_EQ(controls.size(), 2u);
    ASSERT_EQ(knots.size(), 3u);
    EXPECT_EQ(controls[1], (Mirel::ChainPoint{100, -50, 20, 3, 2, 3, -99999, 11, 10}));
    // The knot's value 2 goes to var3 and its divisor 4 to var2.
    EXPECT_EQ(knots[2], (Mirel::ChainPoint{0, 0, 23, -99999, 4, 2, -99999, 2, 1}));
    // A spline without points still uses up an id: the three calls take 10, 12 and 14, and aux2 of
    // a control point is its aux3 plus one.
    ToChainPoints(PenSplineData(), ids.Next(), knots, controls);
    EXPECT_TRUE(controls.empty());
    ToChainPoints(*Spline(1, 0), ids.Next(), knots, controls);
    EXPECT_EQ(controls[0].aux3, 14);
    EXPECT_EQ(controls[0].aux2, 15);
    // Another figure's ids start again.
    SplineIds other;
    EXPECT_EQ(other.Next(), 10);
}

} // namespace
