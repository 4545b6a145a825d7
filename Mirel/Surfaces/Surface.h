// Surfaces: plane regions that panel elements occupy, remove or cover.
// Three kinds share one interface: the region inside a closed outline
// (BoundedSurface), the region swept by a round tool along a path
// (TrackSurface), and an outer region with holes cut out of it
// (CompositeSurface). Surfaces are values; they travel in the variants
// SurfaceVar (any kind) and MonoSurfaceVar (a kind without holes).
//
// Region computations run on integer polygons in 1/1000 mm (ClipperLib,
// Regions/ClipperRegions.h): coordinates must lie within +-2147483.647 mm.
// Every operation leaves the surface unchanged.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Geometry/Rect.h"

#include <boost/variant2/variant.hpp>

#include <cstdint>
#include <vector>

namespace Halvorn {

class Path;
class BoundedSurface;
class CompositeSurface;
class TrackSurface;
struct HullWithHoles;

// Any surface; the default is the empty bounded surface.
using SurfaceVar = boost::variant2::variant<BoundedSurface, CompositeSurface, TrackSurface>;
// A surface without holes: the parts of a composite and the covers.
using MonoSurfaceVar = boost::variant2::variant<BoundedSurface, TrackSurface>;
// The name under which the clipping code knows the surface variant.
using SurfaceUnion = SurfaceVar;

class Surface {
public:
    virtual ~Surface() = default;

    // The surface rebuilt from its polygon form with straight segments only:
    // a CompositeSurface of bounded outer and holes, simplified with a whole
    // number of millimetres (0 for every chord tolerance below 1 mm). An
    // empty bounded surface for a surface without segments.
    virtual SurfaceVar ToPolygonSurface(const LinearizeOptions& options, LinearizeMethod mode) const = 0;
    // The region grown (offset > 0) or shrunk (offset < 0) by the offset in
    // 1/1000 mm with round corners, as polygon surfaces; shrinking may split
    // it into several, an offset of 0 gives the one polygon form.
    // Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface
    // found!" when growing gives several pieces or the region itself is not
    // one piece.
    virtual std::vector<SurfaceVar> Offset(std::int32_t offset, const LinearizeOptions& options,
                                           LinearizeMethod mode) const = 0;
    // The box of the outline (fine options, mode 2); a track's widened by
    // half its width on every side, a composite's that of its outer.
    virtual Rect<double, 0u> BoundingBox() const = 0;
    // The outline's length in mm; twice the centre line's for a track; for a
    // composite the outer's, plus every hole's when withHoles is set.
    virtual double Perimeter(bool withHoles) const = 0;
    // The area in mm² of the polygon form (ToHullWithHoles), the holes'
    // areas subtracted when withHoles is set. The form is made only weakly
    // simple (SurfaceRegion), in near-linear time: parts that touch at a
    // point count as one region.
    virtual double Area(bool withHoles, const LinearizeOptions& options, LinearizeMethod mode) const;
    // The surface without its holes: a bounded surface itself, a track the
    // outer boundary of its swept region, a composite its outer's cover.
    virtual MonoSurfaceVar Cover(const LinearizeOptions& options, LinearizeMethod mode) const = 0;
    // The outline; a track's centre line, a composite's outer's outline.
    virtual const Path& Outline() const = 0;
    // The region as integer hull and holes (Regions/ClipperRegions.h), the
    // hull counter-clockwise and the holes clockwise.
    virtual HullWithHoles ToHullWithHoles(const LinearizeOptions& options, LinearizeMethod mode) const = 0;

protected:
    Surface() = default;
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;
};

} // namespace Halvorn
