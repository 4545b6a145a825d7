// The polygon form of a surface made only as simple as its user needs: the
// areas take it weakly simple, in near-linear time, where the paths made
// from it need it strictly simple (Surface::ToHullWithHoles). Included only
// by the surfaces' own sources, as ClipperLib's header is.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Regions/ClipperRegions.h"

namespace Halvorn {

class CompositeSurface;
class Surface;

// The surface's ToHullWithHoles for Simplicity::Strict. For Weak the same
// region, outlines and composites united without the strictly simple pass
// (parts that touch at a point stay one polygon, and a bounded outline of
// two regions that touch at a point is one region); a track's polygon form,
// which has no such pass, is the same either way. Throws what
// ToHullWithHoles throws.
HullWithHoles SurfaceRegion(const Surface& surface, const LinearizeOptions& options, LinearizeMethod mode,
                            Simplicity simplicity);

// The composite's outer region (with its own holes) minus the hulls of its
// holes, each part as SurfaceRegion makes it, the difference as simple as
// asked. Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface
// found!" when the result is not one piece.
HullWithHoles CompositeRegion(const CompositeSurface& surface, const LinearizeOptions& options, LinearizeMethod mode,
                              Simplicity simplicity);

} // namespace Halvorn
