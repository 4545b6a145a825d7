// The panel's 2D paths as OpenCASCADE wires in the plane z = 0, in
// millimetres, x and y taken over unchanged: one wire per path segment, or
// one for a whole path.
//
// Degenerate segments (an arc or circle whose points coincide within 1e-12,
// a polyline that does not move by more than 1e-7 mm) give the null shape,
// which the path's wire skips. OpenCASCADE's and the curves' exceptions
// pass: a wire without any edge, or whose edges do not connect, throws
// StdFail_NotDone when asked for; an arc's sweep of 2 pi or more throws the
// arc's Halvorn::Error.
#pragma once

#include "Geometry/Point.h"
#include "Paths/Path.h"

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

namespace Halvorn::PWCore {

// Each takes the segment's start as current and leaves current at the
// segment's end (a full circle leaves it where it is). A curve that
// OpenCASCADE cannot allocate throws Halvorn::Error "MkWire: bad alloc".

// The circular arc from current: one edge, run clockwise for a negative
// sweep.
TopoDS_Shape MkWire(const Halvorn::Path::SeqArc& arc, Halvorn::Point<double, 0u>& current);
// The full circle: one closed edge with its seam at centre + (radius, 0),
// counter-clockwise for Direction::Positive, else clockwise.
TopoDS_Shape MkWire(const Halvorn::Path::SeqCircle& circle, Halvorn::Point<double, 0u>& current);
// The Bezier of current and the control and end points.
TopoDS_Shape MkWire(const Halvorn::Path::SeqBezier2& bezier, Halvorn::Point<double, 0u>& current);
TopoDS_Shape MkWire(const Halvorn::Path::SeqBezier3& bezier, Halvorn::Point<double, 0u>& current);
// The exact rational NURBS of the elliptical arc.
TopoDS_Shape MkWire(const Halvorn::Path::SeqEllipse& ellipse, Halvorn::Point<double, 0u>& current);
// The B-spline of the weighted control points, the distinct knots (exact
// equality) with their multiplicities, and the degree the counts give.
TopoDS_Shape MkWire(const Halvorn::Path::SeqNurbs& nurbs, Halvorn::Point<double, 0u>& current);
// Straight edges through the points that SimplifyPolyline keeps (fine
// options, equal-angle mode), each step of at most 1e-7 mm skipped.
TopoDS_Shape MkWire(const Halvorn::Path::SeqPolyline& polyline, Halvorn::Point<double, 0u>& current);
// By the segment's kind. Throws Halvorn::Failure "MkWire: empty path
// segment" for the empty segment.
TopoDS_Shape MkWire(const Halvorn::Path::Segment& segment, Halvorn::Point<double, 0u>& current);

// The wire of the path's segments in order, from its start point.
TopoDS_Wire MkWire(const Halvorn::Path& path);

} // namespace Halvorn::PWCore
