// The offset of a closed contour as a contour: the whole path offset
// (Offset/OffsetPath.h) and the loops the joins leave cut out
// (Offset/LoopDetection.h). An offset runs the same way round as its
// contour; what is left of an inward offset past the contour's collapse
// (the corners' loops, turned round) runs the other way and is no contour.
#pragma once

#include "Offset/OffsetTypes.h"
#include "Paths/Path.h"

namespace Halvorn {

// The signed area the closed path encloses (positive counter-clockwise):
// straight runs, arcs and circles in closed form, other segments by their
// fine linearisation; a path whose end is not its start counts as closed
// by a line back. 0 for a path without segments.
double SignedPathArea(const Path& path);

// What is left of a contour's offset once its loops are cut out, as the
// offset contour of a contour whose signed area is sourceArea: kept itself
// when it encloses an area of the same sign, or when sourceArea is 0 (a
// contour that runs both ways round tells no side); an empty path at kept's
// start when its area is 0 or of the other sign.
Path KeptOffsetContour(Path&& kept, double sourceArea);

// The closed contour offset by d (Offset, type Contour, on a copy) with
// every loop up to half the offset's length cut out (LoopDetection on the
// fine options), handed to KeptOffsetContour: an empty path when the offset
// leaves no contour. Errors of the offset and of the loop detection pass.
Path OffsetContourWithoutLoops(const Path& contour, double d, const OffsetTolerance& tolerance);

} // namespace Halvorn
