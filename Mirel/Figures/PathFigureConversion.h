// Paths and surfaces turned into the milling engine's input figures and
// input figures back into surfaces. Coordinates become engine units
// (1/1000 mm) rounded half away from zero; arcs, circles and Beziers keep
// their centres and control points, NURBS their knots, weights and control
// points, polylines and non-circular elliptical arcs become line points.
//
// Point codes (typ) written: 0 line point (var1 -3000), 300 arc centre (var1
// -1 counter-clockwise, +1 clockwise), 2 Bezier control point (one before an
// end point: quadratic, two: cubic), 23 NURBS knot and 20 NURBS control
// point (value var3 / var2, var2 1000; a control point's var1 is the order).
// Read back besides: 3 (an arc centre, var1 0 or 1) and 310 (a cubic Bezier
// in one record: (var1, var2) its first control point, (x, y) its second).
#pragma once

#include "Figures/AccessPointVector.h"
#include "Paths/Path.h"
#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Halvorn::Mirel {

// The point with x, y = its mm times 1000 rounded half away from zero, the
// typ and var1; var2, var3 and aux1 -99999, aux2 and aux3 -1.
// Throws Halvorn::ValueError when a coordinate times 1000 is not a number or
// outside the engine range (2^28 units, about 268 m, from the origin).
ChainPoint ChainPointFromPoint(const Point<double, 0u>& point, std::int32_t typ, std::int32_t var1);

// Appends the points as line points to the chain under construction, each
// rounded to units and then times the scale rounded again; the last one only
// when writeLast is set. The current point becomes the last point (mm). No
// change for an empty list.
// Throws Halvorn::ValueError for a value outside the engine range.
void AppendPolylinePoints(std::span<const Point<double, 0u>> points, Point<double, 0u>& current,
                          AccessPointVector& vector, double scale, bool writeLast);

// Writes the path as one chain of the vector and closes it: open (chain type
// 4), or closed without a parent (type 0, level 0, parent -1) or with the
// parent chain index (type 1, level 1). The start point and polyline points
// are rounded to units and then scaled and rounded again; every other point
// is rounded once from mm times 1000 times the scale; knots and weights are
// times 1000 truncated, unscaled. A closed chain does not repeat its first
// point (except after a closing NURBS). Gives CloseChain's result.
// Throws Halvorn::ValueError for a value outside the engine range, and the
// curves' errors.
std::int32_t AppendToPointVector(const Path& path, AccessPointVector& vector, double scale, std::int32_t parent,
                                 bool open);

// A figure of one open chain per path, in order.
AccessPointVector PathListToPointVector(const std::vector<Path>& paths, double scale);

// A figure of the surface's outline as a closed chain and, for a composite,
// every hole's outline as a closed chain inside it (parent 0).
AccessPointVector SurfaceToPointVector(const SurfaceVar& surface, double scale);

// The segment being collected while a chain is read back (engine units).
struct PendingSegment {
    enum class Kind {
        None,
        Line,
        Arc,
        Bezier2,
        Bezier3,
        Nurbs,
    };
    Point<long, 3u> end;
    // An arc's centre, or the first Bezier control point.
    Point<long, 3u> auxA;
    // The second Bezier control point; for an arc its x is the direction
    // (+1 counter-clockwise, -1 clockwise).
    Point<long, 3u> auxB;
    std::vector<double> knots;
    std::vector<WeightedPoint> controlPoints;
    // The typ 2 points collected for the segment (0, 1 or 2).
    int controlCount = 0;
};

// Appends to the path the segment of the kind that ends at the pending end
// point (mm = units / 1000): a line, an arc about the centre in the
// direction, a Bezier of the control points, or a NURBS of the collected
// knots and control points (after a line to its start when the path ends
// more than 1e-7 mm away; it ends where its curve ends). Nothing for None.
void AppendPathSegment(PendingSegment::Kind kind, Path& path, const PendingSegment& pending);

// The first chain on the parent path from the chain (itself included) whose
// parent is -1; the parents are indexed by chain.
// Throws Halvorn::Error "FindRootChain: parent chain out of range" for a
// chain or parent outside the list, and "FindRootChain: parent chains form a
// cycle" when the walk does not reach a root within the number of chains.
std::int32_t FindRootChain(const std::vector<std::int32_t>& parents, std::int32_t chain);

// The closed chains read back into paths and nested into surfaces: one
// group per outermost chain (level 0), in chain order: its surface with its
// holes (level 1), then the islands inside them (even levels) with their
// holes (odd levels), in chain order. A chain without points gives no
// surface; a hole whose parent has none is cut from an empty surface of
// that index.
// Throws Halvorn::Error " IPLToTrackSurface not yet implemented." for an
// open chain (type 4), "PointVectorToSurfaceGroups: NURBS record with
// divisor 0" for a typ 20 or 23 point with var2 0, and FindRootChain's
// errors.
std::vector<std::vector<SurfaceVar>> PointVectorToSurfaceGroups(AccessPointVector& vector);

// The surfaces of every group, group by group.
std::vector<SurfaceVar> PointVectorToSurfaces(AccessPointVector& vector);

} // namespace Halvorn::Mirel
