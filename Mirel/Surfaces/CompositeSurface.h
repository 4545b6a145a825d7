// An outer region (bounded or track) with holes (bounded or track) cut out
// of it. The region is the outer's region minus the hulls of the holes (a
// hole's own holes are ignored) and must be one connected piece.
#pragma once

#include "Surfaces/BoundedSurface.h"
#include "Surfaces/TrackSurface.h"

#include <vector>

namespace Halvorn {

class CompositeSurface : public Surface {
public:
    CompositeSurface() = default;
    CompositeSurface(const MonoSurfaceVar& outer, const std::vector<MonoSurfaceVar>& holes)
        : outer_(outer), holes_(holes)
    {
    }
    // A copy of a composite; a bounded surface or a track becomes the outer
    // of a composite without holes.
    explicit CompositeSurface(const SurfaceVar& surface);

    const MonoSurfaceVar& Outer() const { return outer_; }
    const std::vector<MonoSurfaceVar>& Holes() const { return holes_; }

    // Appends a copy of the hole after the holes already there.
    void AddHole(const MonoSurfaceVar& hole) { holes_.push_back(hole); }

    // The first surface of Offset (0).
    SurfaceVar ToPolygonSurface(const LinearizeOptions& options, LinearizeMethod mode) const override;
    // The polygon form grown or shrunk by the offset with round joins, each
    // piece simplified with min(chord tolerance, 10) whole millimetres.
    std::vector<SurfaceVar> Offset(std::int32_t offset, const LinearizeOptions& options,
                                   LinearizeMethod mode) const override;
    // The outer's box.
    Rect<double, 0u> BoundingBox() const override;
    // The outer's perimeter, plus every hole's when withHoles is set.
    double Perimeter(bool withHoles) const override;
    // The outer's cover.
    MonoSurfaceVar Cover(const LinearizeOptions& options, LinearizeMethod mode) const override;
    // The outer's outline.
    const Path& Outline() const override;
    // The outer's region (with its own holes) minus the hulls of the holes.
    // Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface
    // found!" when the result is not one piece (a hole cutting the outer in
    // two).
    HullWithHoles ToHullWithHoles(const LinearizeOptions& options, LinearizeMethod mode) const override;

private:
    MonoSurfaceVar outer_;
    std::vector<MonoSurfaceVar> holes_;
};

} // namespace Halvorn
