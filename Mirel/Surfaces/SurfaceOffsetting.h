// Growing and shrinking regions with holes by a signed distance while
// keeping their curves: an outline of lines and arcs comes back as lines and
// arcs. Every boundary is offset on its own (Offset/OffsetPath.h) and the
// offset outlines minus the offset holes are combined by the library's own
// clipping, which resolves every overlap the offsets make; the clip result
// is turned back into paths and surfaces.
//
// A positive distance (mm) grows the region: the outline moves out, the
// holes shrink. The chord tolerance of the options drives every tolerance;
// the mode and the options go to the linearisations of the caller's
// surface. Nothing is changed of the arguments.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Surfaces/PathTree.h"
#include "Surfaces/SurfaceVar.h"

#include <vector>

namespace Halvorn {

// The region grown or shrunk by the distance, one composite surface per
// piece: an empty list when a shrink reaches the region's width or height,
// one composite with an empty outline when the offset leaves nothing, a copy
// of the region for a distance of (nearly) 0 without normalise. With
// normalise the region is first rebuilt as a clean tree (NormalizeComposite).
// A boundary without segments, or whose offset vanishes (a hole that closes
// up), is left out; every other error of a boundary's offset passes.
std::vector<SurfaceVar> InflateComposite(const CompositeSurface& region, double distance,
                                         const LinearizeOptions& options, LinearizeMethod mode, bool normalise);

// InflateComposite of a composite surface, or of a composite whose outer is
// the bounded surface or track and that has no holes.
std::vector<SurfaceVar> InflateSurface(const SurfaceVar& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise);

// InflateComposite of the composite without holes around the surface.
std::vector<SurfaceVar> OffsetSurfaces(const MonoSurfaceVar& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise);
std::vector<SurfaceVar> OffsetSurfaces(const BoundedSurface& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise);
std::vector<SurfaceVar> OffsetSurfaces(const TrackSurface& surface, double distance, const LinearizeOptions& options,
                                       LinearizeMethod mode, bool normalise);

// The region's outline minus its holes as a tree of outer contours, holes
// and islands: overlapping holes merged, holes clipped to the outline.
PathTree NormalizeComposite(const CompositeSurface& region, const LinearizeOptions& options, LinearizeMethod mode);

} // namespace Halvorn
