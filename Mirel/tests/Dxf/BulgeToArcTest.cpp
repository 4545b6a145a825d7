/*
 * Checks the conversion of two end points and a DXF bulge into an arc's centre, radius, angles in
 * degrees and direction, 1 for counter-clockwise and -1 for clockwise.
 */
#include "Dxf/BulgeToArc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct BulgeCase {
    double x1, y1, x2, y2, bulge;
    double cx, cy, radius, angle1, angle2, direction;
    double tolerance;
};

TEST(BulgeToArc, CentreRadiusAnglesAndDirection)
{
    // A bulge is the tangent of a quarter of the sweep, so 90 degrees give tan(22.5 degrees),
    // about 0.414.
    const double quarter = std::tan(std::acos(-1.0) / 8.0);
    const BulgeCase cases[] = {
        {1, 0, 0, 1, quarter, 0, 0, 1, 0, 90, 1, 1e-12},
        {1, 0, 0, 1, -quarter, 1, 1, 1, -90, 180, -1, 1e-12},
        {0, 0, 2, 0, 1, 1, 0, 1, 180, 0, 1, 1e-12},
        {0, 0, 2, 0, -1, 1, 0, 1, 180, 0, -1, 1e-12},
        // A very flat arc: the centre far off the chord, both ends at one distance.
        {0, 0, 10, 0, 0.000001, 5, 2499999.9999975, 2500000.0000025, -90.000115, -89.999885, 1, 1e-6},
    };
    for (const BulgeCase& c : cases) {
        const DXFLib::DL_ArcData arc = DXFLib::BulgeToArc(c.x1, c.y1, c.x2, c.y2, c.bulge);
        SCOPED_TRACE(testing::Message() << "bulge " << c.bulge << " to (" << c.x2 << ", " << c.y2 << ")");
        // The tolerance grows with the value: a centre 2.5 million away may be off by 0.0025, one
        // near zero by 1e-9.
        EXPECT_NEAR(arc.cx, c.cx, 1e-9 * std::max(1.0, std::fabs(c.cx)));
        EXPECT_NEAR(arc.cy, c.cy, 1e-9 * std::max(1.0, std::fabs(c.cy)));
        EXPECT_NEAR(arc.radius, c.radius, 1e-9 * c.radius);
        EXPECT_NEAR(arc.angle1, c.angle1, c.tolerance);
        EXPECT_NEAR(arc.angle2, c.angle2, c.tolerance);
        EXPECT_EQ(arc.direction, c.direction);
        EXPECT_EQ(arc.cz, 0.0);
    }
}

} // namespace
