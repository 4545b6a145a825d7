// Pen strokes in micrometres turned into paths in millimetres.
#pragma once

#include "Paths/Path.h"

#include <vector>

namespace Halvorn {

struct PenStroke;

// The path of the stroke, every coordinate divided by 1000: lines merge into
// straight runs, type 10 by Path::ArcToRadius (the shorter arc), type 11 by
// Path::ArcToCenter, Beziers unchanged, a spline as its NURBS after a joining
// line where it starts more than 1e-7 mm (in x or y) from the current end.
// Throws Halvorn::Error "Unable to convert PenPart to Surface" for a part of
// any other type and for a spline part without data; the errors of
// Path::ArcToRadius pass through.
Path ConvertPenParts(const PenStroke& stroke);

// The paths of the strokes, one per stroke, in order. Errors pass through and
// leave no result.
std::vector<Path> ConvertPenPartLists(const std::vector<PenStroke>& strokes);

} // namespace Halvorn
