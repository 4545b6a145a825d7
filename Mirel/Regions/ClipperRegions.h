// The integer polygon form of regions (1/1000 mm, ClipperLib) and the
// conversions into it: closed outlines, ClipperLib's polygon trees and the
// hulls with holes read from them. Included only by the surfaces' own
// sources, so that ClipperLib's header stays out of the rest of the library.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"
#include "Paths/Path.h"

#include <polyclipping/clipper.hpp>

#include <vector>

namespace Halvorn {

// A region as polygons: the outer boundary (closed implicitly) and the hole
// boundaries; an empty hull without holes is the empty region.
struct HullWithHoles {
    ClipperLib::Path hull;
    ClipperLib::Paths holes;
};

// The polyline in 1/1000 mm, each coordinate times 1000 rounded half away
// from zero to a 32-bit integer; a point equal to the one before it is
// skipped, no closing point is added. Empty for a polyline of the start
// point alone.
// Throws Halvorn::ValueError when a coordinate times 1000 is not a number or
// does not round to a 32-bit integer (beyond +-2147483.647 mm).
ClipperLib::Path PolylineToClipperPath(const Polyline& polyline);

// The children of the node, in order, whose absolute area exceeds 100
// square units (0.0001 mm²): the ones that count as regions.
std::vector<const ClipperLib::PolyNode*> Covers(const ClipperLib::PolyNode& node);

// One record per cover of the node: its contour as it stands and its holes
// turned clockwise; holes of at most 7 points and an area below 100 are
// dropped, islands inside holes are not visited. One empty record when
// there is no cover.
// Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface found!"
// for more than one cover when single is set.
std::vector<HullWithHoles> HullsWithHoles(const ClipperLib::PolyNode& node, bool single);

// The region of a valid polygon (IsValidPolygon) as HullsWithHoles would
// read it from a clipping: the outer boundary with the holes turned
// clockwise, holes of at most 7 points and an area below 100 dropped; the
// empty region for an outer boundary of at most 100 square units.
HullWithHoles PolygonRegion(const ClipperLib::Path& outer, const ClipperLib::Paths& holes);

// A record for every node at every nesting level: hulls counter-clockwise,
// holes clockwise, the records of islands inside a hole before the record
// of the region around them. Nodes (and holes) of at most 7 points and an
// area below 100 are left out, a node with everything inside it.
std::vector<HullWithHoles> AllHullsWithHoles(const ClipperLib::PolyNodes& nodes);

// How far a union makes its polygons simple. Strict: no vertex lies on
// another vertex or edge, not even of its own polygon, as the paths made
// from the polygons need; Clipper's pass for that takes time that grows
// with the square of the points (minutes for an outline of 40,000 short
// lines). Weak: in near-linear time, for what needs only the region's area
// or its polygons as the input of a further clipping; parts of the region
// that touch at a point stay one polygon.
enum class Simplicity {
    Strict,
    Weak
};

// The region enclosed by a closed outline: linearised with the request,
// turned counter-clockwise, and united with itself under the positive fill
// rule (as simple as asked), so that overlapping loops merge and loops
// running the other way drop out. Of several separate regions only the
// first is kept, unless single is set.
// Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface found!"
// for several separate regions when single is set.
HullWithHoles OutlineHullWithHoles(const Path& outline, LinearizeRequest request, bool single = false,
                                   Simplicity simplicity = Simplicity::Strict);

// The regions covered by exactly one of a and b (hulls and holes under the
// positive fill rule, so that a hole is cut out of its own hull), as
// AllHullsWithHoles gives them.
std::vector<HullWithHoles> ExclusiveOrRegions(const HullWithHoles& a, const HullWithHoles& b);

// The area in mm² of the hull, less the areas of the holes when withHoles
// is set.
double HullArea(const HullWithHoles& region, bool withHoles);

} // namespace Halvorn
