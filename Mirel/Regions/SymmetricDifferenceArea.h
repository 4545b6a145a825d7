// How far two regions differ: the area covered by exactly one of them, after
// thin slivers along boundaries that agree up to the last digits have been
// shrunk away.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Paths/Path.h"

namespace Halvorn {

// The regions enclosed by the two outlines (each as RegionArea takes it,
// linearised with the request) are combined by exclusive or; every piece of
// the result is shrunk by the distance (mm, rounded to whole 1/1000 mm,
// halves away from zero; round corners) and the areas that remain are
// summed, in mm². 0 for two equal outlines; a shrink below 0.0005 mm shrinks
// nothing.
double SymmetricDifferenceArea(const Path& a, const Path& b, double shrink, LinearizeRequest request);

} // namespace Halvorn
