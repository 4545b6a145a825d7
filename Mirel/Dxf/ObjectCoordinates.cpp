/*
 * Derives the axes of an entity's plane from its extrusion direction and sorts the plane by how it
 * lies to the drawing. SenseOfPlane goes through ArbitraryAxes, so both treat a degenerate
 * direction alike.
 */
#include "Dxf/ObjectCoordinates.h"

#include <cmath>

namespace DXFLib {

namespace {

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector3 Unit(const Vector3& v)
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

} // namespace

ObjectAxes ArbitraryAxes(const Vector3& direction)
{
    const double length =
        std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
    const Vector3 normal = std::isfinite(length) && length > 0.0 ? Unit(direction) : Vector3{0.0, 0.0, 1.0};
    constexpr double Limit = 1.0 / 64.0;
    // Near the z axis, world z cross the normal would shrink towards zero length, so world y is
    // used. (0, 0, -5) gives normal (0, 0, -1), x (-1, 0, 0) and y (0, 1, 0).
    const Vector3 axisX = std::fabs(normal[0]) < Limit && std::fabs(normal[1]) < Limit
                              ? Unit(Cross({0.0, 1.0, 0.0}, normal))
                              : Unit(Cross({0.0, 0.0, 1.0}, normal));
    return {axisX, Cross(normal, axisX), normal};
}

PlaneSense SenseOfPlane(const Vector3& direction)
{
    const Vector3 normal = ArbitraryAxes(direction).normal;
    // For a unit normal this is the sine of its angle to the z axis.
    if (std::hypot(normal[0], normal[1]) > 1e-6)
        return PlaneSense::Tilted;
    return normal[2] > 0.0 ? PlaneSense::Drawing : PlaneSense::Mirrored;
}

} // namespace DXFLib
