// Surfaces read back as paths and measures.
#pragma once

#include "Geometry/Rect.h"
#include "Paths/Path.h"
#include "Surfaces/SurfaceVar.h"

#include <vector>

namespace Halvorn {

// The bounded surface's outline or the track's centre line.
const Path& Outline(const MonoSurfaceVar& surface);
// The same for bounded surfaces and tracks; a composite's outer's.
const Path& Outline(const SurfaceVar& surface);

// A composite's outer outline followed by every hole's, in order; a bounded
// surface's outline or a track's centre line alone.
std::vector<Path> SurfaceToPaths(const SurfaceVar& surface);
// SurfaceToPaths of every surface, concatenated in order; a surface whose
// outline (or centre line) is empty gives nothing.
std::vector<Path> SurfacesToPaths(const std::vector<SurfaceVar>& surfaces);

// The perimeter: the outline's length, twice the track's path length.
double LengthOfSurface(const MonoSurfaceVar& surface, bool withHoles);

// The box of the outline of the surface's polygon form.
Rect<double, 0u> PolygonBoundingBox(const Surface& surface, const LinearizeOptions& options, LinearizeMethod mode);
// The perimeter of the surface's polygon form.
double PolygonPerimeter(const Surface& surface, bool withHoles, const LinearizeOptions& options, LinearizeMethod mode);

// The area in mm² of the surface's polygon form (the length-estimate
// options, mode 0), the holes subtracted when withHoles is set; 0 for an
// empty outer.
double SurfaceArea(const SurfaceVar& surface, bool withHoles);

// True when the outline of the surface's cover (fine options, mode 2),
// linearised with the standard options and mode 2, has a signed area of 0
// or more.
bool IsCounterClockwise(const Surface& surface);

} // namespace Halvorn
