// Whether polygon boundaries already form the region a union would make of
// them: the test that spares the areas of plain outlines Clipper's union,
// which takes time that grows with the square of the points on an outline
// of many thousand short lines with many turning points.
#pragma once

#include <polyclipping/clipper.hpp>

namespace Halvorn {

// Whether the counter-clockwise outer boundary and the clockwise holes form
// a valid polygon (Boost.Geometry's test, in n log n): no boundary crosses
// or touches itself or another, every hole lies inside the outer boundary
// and outside the others, none has fewer than three corners. Then the
// region under the positive fill rule is the polygon itself: the outer
// boundary less the holes. False for an empty outer boundary.
bool IsValidPolygon(const ClipperLib::Path& outer, const ClipperLib::Paths& holes);

} // namespace Halvorn
