// The wires that bound a surface, each turned the way it is asked for, and
// two helpers on wires: the reversed wire and the extent in the panel plane.
#pragma once

#include "Geometry/Rect.h"
#include "Surfaces/SurfaceVar.h"

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <list>

namespace Halvorn::PWCore {

// How MkWires turns an outer contour: 0 as drawn, 1 counter-clockwise
// (positive signed area), 2 clockwise. Holes are turned the other way.
using WireOrientation = int;
namespace WireOrientations {
inline constexpr WireOrientation AsDrawn = 0;
inline constexpr WireOrientation CounterClockwise = 1;
inline constexpr WireOrientation Clockwise = 2;
} // namespace WireOrientations

// The wires of the surface, the outer contour first:
// - a bounded surface: the wire of its outline with every self-intersection
//   loop shorter than half the outline's length cut out, reversed where the
//   signed area of its linearisation (standard options) disagrees with the
//   orientation (an area of 0 counts as clockwise);
// - a composite: the wires of its outer part, then those of each hole in
//   order with the opposite orientation (0 stays 0);
// - a track: the wires of its polygon form (fine options).
// Throws Halvorn::Failure "unknown surface type for 3d rendering!" for a
// surface of another kind and "unknown type for 3d rendering" for a part of
// a composite of another kind; the wires' exceptions (PathWires.h) pass.
std::list<TopoDS_Wire> MkWires(const Halvorn::SurfaceUnion& surface, WireOrientation orientation);

// A wire of every edge of the shape, in explorer order, each reversed.
TopoDS_Wire ReversedWire(const TopoDS_Shape& shape);

// The shape's box in the panel plane (triangulation used where present),
// widened by the margin (mm) on every side.
Halvorn::Box WireExtent(const TopoDS_Shape& shape, double margin);

} // namespace Halvorn::PWCore
