// Conversion of curves into lines and arcs, for the consumers of paths that
// cannot take every segment kind: drawing writers and the shape matching want
// paths without NURBS, the milling side (edge machining, pockets, the surfaces
// before an offset) wants lines and arcs wherever the geometry allows it.
//
// A NURBS is converted knot span by knot span (spans of zero length are
// skipped; a jump of more than 1e-7 between two spans is bridged by a straight
// piece). Arcs are never fitted approximately: a span becomes an arc only when
// it is a circular arc within 1e-7 mm. Every other span is kept exactly (as a
// Bezier piece or a NURBS piece) or replaced by straight pieces within the
// chord tolerance (the first value of the options).
//
// Every conversion returns a new path; the input is not changed.
#pragma once

#include "Curves/NurbsPieces.h"
#include "Paths/ArcApproximation.h"
#include "Paths/NurbsReduction.h"
#include "Paths/NurbsReplacement.h"
#include "Paths/NurbsToPath.h"
