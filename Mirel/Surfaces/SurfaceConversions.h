// Conversions between the integer polygons of ClipperLib (1/1000 mm), the
// path trees and the surfaces. Includes ClipperLib's header: for the
// surfaces' own sources and their tests.
#pragma once

#include "Geometry/Polyline.h"
#include "Regions/ClipperRegions.h"
#include "Surfaces/PathTree.h"
#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// The polygon in mm, each coordinate divided by 1000, with the first point
// repeated at the end when closed is set, simplified by SimplifyPolyline
// with the tolerance (mm) and mode 0. The origin alone for an empty path.
// Throws Halvorn::ValueError for a coordinate outside the 32-bit range.
Polyline ClipperPathToPolyline(const ClipperLib::Path& path, std::uint32_t tolerance, bool closed);

// A copy of the contour of the tree's one cover (Covers).
// Throws Halvorn::Error "Clipper: Hull: no cover found" when there is none
// and "Clipper: Hull: multiple covers found" when there are several.
ClipperLib::Path Hull(const ClipperLib::PolyTree& tree);

// Brings the tree to outer contours and their holes, in place: with
// keepIslands every island (a contour inside a hole) moves out to a root of
// its own with its subtree, lifted itself, after the existing roots in the
// order the islands were met; without, the islands and everything inside
// them are removed.
// Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface found!"
// when single is set and the tree has more than one root; the tree is then
// unchanged.
void HullsWithHoles(PathTree& tree, bool keepIslands, bool single);

// A CompositeSurface of a bounded outer and bounded holes, each the closed
// polygon simplified with the tolerance in whole mm; also when there are no
// holes. An empty hull gives an outer without segments.
SurfaceVar PolygonToSurface(const HullWithHoles& region, std::uint32_t tolerance);

// One CompositeSurface per outer contour of the tree, its holes the
// contours directly inside it; islands become surfaces of their own. The
// tree is unchanged. An empty tree gives one composite with an empty outer.
std::vector<SurfaceVar> SurfacesFromPathTree(const PathTree& tree);

} // namespace Halvorn
