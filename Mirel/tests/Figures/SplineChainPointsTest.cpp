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
    std::vector<Mirel::ChainPoint> knots(5), controls(5);
    ToChainPoints(*Spline(2, 3), knots, controls);
    ASSERT_EQ(controls.size(), 2u);
    ASSERT_EQ(knots.size(), 3u);
    EXPECT_EQ(controls[1], (Mirel::ChainPoint{100, -50, 20, 3, 2, 3, -99999, controls[0].aux2, controls[0].aux3}));
    EXPECT_EQ(knots[2], (Mirel::ChainPoint{0, 0, 23, -99999, 4, 2, -99999, 2, 1}));
    const std::int32_t id = controls[0].aux3;
    EXPECT_EQ(controls[0].aux2, id + 1);
    EXPECT_EQ(id % 2, 0);
    ToChainPoints(PenSplineData(), knots, controls);
    EXPECT_TRUE(controls.empty());
    ToChainPoints(*Spline(1, 0), knots, controls);
    EXPECT_EQ(controls[0].aux3, id + 4);
    EXPECT_EQ(controls[0].aux2, id + 5);
}

} // namespace
