// The region swept by a round tool moving along a path: everything within
// half the width of the path, with round ends and corners.
#pragma once

#include "Paths/Path.h"
#include "Surfaces/Surface.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

class TrackSurface : public Surface {
public:
    TrackSurface() = default;
    // The centre line, the tool's diameter in 1/1000 mm, and whether areas
    // that the track encloses stay holes (else the region is the track's
    // outer hull, everything inside filled in).
    TrackSurface(const Path& path, std::uint64_t width, bool keepHoles)
        : path_(path), width_(width), keepHoles_(keepHoles)
    {
    }

    std::uint64_t Width() const { return width_; }
    bool KeepHoles() const { return keepHoles_; }

    // The polygon form simplified with min(width in mm / 60, chord
    // tolerance) whole millimetres. An empty bounded surface for a path
    // without segments.
    SurfaceVar ToPolygonSurface(const LinearizeOptions& options, LinearizeMethod mode) const override;
    // The offset of the composite with this track as outer and no holes;
    // without keep-holes, only the outer boundary of every piece, as bounded
    // surfaces.
    std::vector<SurfaceVar> Offset(std::int32_t offset, const LinearizeOptions& options,
                                   LinearizeMethod mode) const override;
    // The path's box (fine options, mode 2), widened by half the width.
    Rect<double, 0u> BoundingBox() const override;
    // Twice the path's length (the two sides; ends and width not counted).
    double Perimeter(bool withHoles) const override;
    // The outer boundary of the swept region as a bounded surface.
    MonoSurfaceVar Cover(const LinearizeOptions& options, LinearizeMethod mode) const override;
    // The centre line, not the boundary of the swept region.
    const Path& Outline() const override { return path_; }
    // The path linearised and offset by half the width (round joins and
    // ends). With keep-holes the region with its holes, else its hull alone.
    // Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface
    // found!" (keep-holes) or "Clipper: Hull: multiple covers found" when the
    // track falls into pieces, and "Clipper: Hull: no cover found" without
    // keep-holes when it sweeps nothing (no points, width 0).
    HullWithHoles ToHullWithHoles(const LinearizeOptions& options, LinearizeMethod mode) const override;

    // For every surface in order, a bounded surface of its outer's outline;
    // the holes are dropped.
    // Throws Halvorn::Failure "Tracksurface::Inflate: cover is not of
    // expected type BoundedSurface." for a surface whose outer is a track.
    static std::vector<SurfaceVar> Inflate(const std::vector<SurfaceVar>& surfaces);

private:
    Path path_;
    std::uint64_t width_ = 0;
    bool keepHoles_ = false;
};

} // namespace Halvorn
