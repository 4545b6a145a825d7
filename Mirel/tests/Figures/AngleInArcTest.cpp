#include <gtest/gtest.h>

#include "Figures/AngleInArc.h"

using Halvorn::Mirel::AngleInArc;

namespace {

TEST(AngleInArcTest, DirectionsOnAnArcBothWays)
{
    struct Case {
        double start, end, angle;
        bool clockwise;
        bool inside;
    };
    const Case cases[] = {
        {350, 20, 0, false, true},                                // across 0 counter-clockwise
        {350, 20, 180, false, false}, {350, 20, 180, true, true}, // the long way round clockwise
        {350, 20, 0, true, false},    {-10, 380, 5, false, true}, // angles brought into 0 .. 360 first
        {90, 0, 90, true, true},                                  // both ends belong to the arc
        {90, 0, 0, true, true},       {45, 45, 45, false, true},  // start equal to end: that angle only
        {45, 45, 46, false, false},   {45, 405, 200, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleInArc(c.start, c.end, c.angle, c.clockwise), c.inside)
            << c.start << " " << c.end << " " << c.angle << (c.clockwise ? " cw" : " ccw");
}

} // namespace
