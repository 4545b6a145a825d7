// Surfaces mapped by transformations and moved by offsets. Every kind keeps
// its width and keep-holes flag.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Surfaces/SurfaceVar.h"

#include <vector>

namespace Halvorn {

// The surface with its outline (or track path) mapped by TransformPath.
MonoSurfaceVar TransformMonoSurface(const Transformation& transformation, const MonoSurfaceVar& surface);
// The same; a composite's outer and holes each mapped.
SurfaceVar TransformSurface(const Transformation& transformation, const SurfaceVar& surface);

// The box of the bounding boxes of the transformed surfaces; both corners at
// the origin for an empty list.
Rect<double, 0u> TransformedSurfacesBoundingBox(const std::vector<SurfaceVar>& surfaces,
                                                const Transformation& transformation);

// Moves the surface by the offset (mm), in place; gives the surface.
MonoSurfaceVar& operator<<(MonoSurfaceVar& surface, const Point<double, 0u>& offset);
SurfaceVar& operator<<(SurfaceVar& surface, const Point<double, 0u>& offset);

} // namespace Halvorn
