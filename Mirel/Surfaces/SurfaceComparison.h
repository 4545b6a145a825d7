// How far two surfaces differ, whether one lies inside another, and whether
// the holes of a surface keep apart. Two shapes whose symmetric difference
// leaves (nearly) no area after the slivers along agreeing boundaries have
// been shrunk away are the same shape.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Surfaces/SurfaceVar.h"

#include <vector>

namespace Halvorn {

// The regions covered by exactly one of a and b, each a composite surface
// simplified with min(chord tolerance, 10) whole millimetres (0 below 1 mm).
// The request only turns the two surfaces into polygons.
std::vector<SurfaceVar> SymmetricDifference(const Surface& a, const Surface& b, LinearizeRequest request);

// The area in mm² of the symmetric difference after every piece has been
// shrunk by the distance (mm, in whole 1/1000 mm, halves away from zero):
// 0 for a surface against itself; a sliver no wider than twice the shrink
// vanishes.
double SymmetricDifferenceArea(const Surface& a, const Surface& b, double shrink, LinearizeRequest request);

// Whether a minus b leaves nothing of 1e-4 mm² or more.
bool SurfaceWithin(const SurfaceVar& a, const SurfaceVar& b);

// Whether the surface has no holes, or holes that neither overlap nor touch
// one another.
bool HolesDisjoint(const SurfaceVar& surface);

} // namespace Halvorn
