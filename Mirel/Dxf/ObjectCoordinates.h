// The object coordinate system (OCS) of a planar DXF entity: the plane it
// is drawn in follows from its extrusion direction by the arbitrary-axis
// rule, and its coordinates are given in that plane's axes.
#pragma once

#include <array>
#include <cstdint>

namespace DXFLib {

using Vector3 = std::array<double, 3>;

// The axes of an entity's plane in world coordinates, each of length 1.
struct ObjectAxes {
    Vector3 x;
    Vector3 y;
    Vector3 normal;
};

// The axes that the arbitrary-axis rule gives for the extrusion direction:
// the normal is the direction made length 1; the x axis is world y cross the
// normal when the normal's x and y both lie below 1/64, else world z cross
// the normal, made length 1; the y axis is the normal cross the x axis. A
// zero or not finite direction counts as (0, 0, 1), which gives the world
// axes.
ObjectAxes ArbitraryAxes(const Vector3& direction);

// How an entity's plane lies in the drawing's XY plane, whose view the
// import takes:
enum class PlaneSense : std::int32_t {
    Drawing,  // parallel, object x and y are world x and y
    Mirrored, // parallel and seen from below (normal (0, 0, -1)): object x is world -x
    Tilted,   // not parallel: the normal leans by more than 1e-6 from the z axis
};

// The sense of the plane of the extrusion direction (see ArbitraryAxes for
// a zero or not finite direction).
PlaneSense SenseOfPlane(const Vector3& direction);

} // namespace DXFLib
