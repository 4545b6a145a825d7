// The surface variants with all three kinds complete, and the operations
// that switch on the kind a variant holds.
#pragma once

#include "Surfaces/CompositeSurface.h"

namespace Halvorn {

// The held surface through the common interface.
const Surface& AsSurfaceBase(const SurfaceVar& surface);
const Surface& AsSurfaceBase(const MonoSurfaceVar& surface);

// A surface variant holding a copy of the same kind (width and keep-holes
// flag of a track included).
SurfaceVar AsSurface(const MonoSurfaceVar& surface);

// Cuts the hole out of the surface: a bounded surface or a track becomes the
// outer of a new composite with the one hole, a composite gets the hole
// after its others.
void AddHole(SurfaceVar& surface, const MonoSurfaceVar& hole);

} // namespace Halvorn
