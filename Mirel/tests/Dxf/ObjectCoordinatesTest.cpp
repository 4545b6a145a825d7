#include "Dxf/ObjectCoordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using DXFLib::PlaneSense;
using DXFLib::Vector3;

namespace {

std::string Text(const Vector3& v)
{
    const auto number = [](double value) {
        const double rounded = std::round(value * 1e9) / 1e9;
        return std::to_string(rounded == 0.0 ? 0.0 : rounded);
    };
    return "(" + number(v[0]) + "," + number(v[1]) + "," + number(v[2]) + ")";
}

// The axes of the arbitrary-axis rule, worked out by hand: below 1/64 in x
// and y the x axis is world y cross the normal, else world z cross it; the
// y axis is the normal cross the x axis.
TEST(ObjectCoordinates, TheArbitraryAxisRuleGivesThePlanesAxes)
{
    const double n = std::sqrt(0.5);
    const struct {
        Vector3 direction;
        Vector3 x, y, normal;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, -4}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -3, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 1, 1}, {-1, 0, 0}, {0, -n, n}, {0, n, n}},
        // Zero and not finite directions stand for (0, 0, 1).
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{std::numeric_limits<double>::quiet_NaN(), 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        const DXFLib::ObjectAxes axes = DXFLib::ArbitraryAxes(c.direction);
        const std::string name = Text(c.direction);
        EXPECT_EQ(Text(axes.x), Text(c.x)) << name;
        EXPECT_EQ(Text(axes.y), Text(c.y)) << name;
        EXPECT_EQ(Text(axes.normal), Text(c.normal)) << name;
    }
}

// A plane is parallel to the drawing while its normal leans by at most 1e-6
// from the z axis, either way up.
TEST(ObjectCoordinates, PlanesAreParallelMirroredOrTilted)
{
    const struct {
        Vector3 direction;
        PlaneSense sense;
    } cases[] = {
        {{0, 0, 2}, PlaneSense::Drawing},    {{1e-7, -1e-7, 1}, PlaneSense::Drawing},
        {{0, 0, -1}, PlaneSense::Mirrored},  {{0, 5e-7, -1}, PlaneSense::Mirrored},
        {{2e-6, 0, -1}, PlaneSense::Tilted}, {{0, 0.6, 0.8}, PlaneSense::Tilted},
        {{1, 0, 0}, PlaneSense::Tilted},     {{0, 0, 0}, PlaneSense::Drawing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DXFLib::SenseOfPlane(c.direction), c.sense) << Text(c.direction);
}

} // namespace
