// A quick test on the exact pieces of a path whether its linearisation can
// cross or touch itself anywhere: most offsets of a pocket have no loop, and
// this spares them the linearisation and the intersection sweep.
#pragma once

#include "Paths/Path.h"

namespace Halvorn {

// True when no linearisation of the path (each of its straight pieces and
// arcs linearised on its own, with points on the curve) can meet itself
// other than where consecutive pieces join: the boxes of any two pieces
// that do not follow each other lie apart, and two that follow each other
// lie on the two sides of a line through their common point along x or y,
// one of them reaching that line only there. With closed set the last
// piece is followed by the first (it must end where the first starts).
// Consecutive equal points of a straight run are passed over. A circle
// alone is apart when closed, and so is a closed path of straight runs and
// arcs that turns one way only and once round (a convex outline of three
// pieces or more, each at least a millionth of a millimetre long).
//
// False whenever that cannot be told this way: for a path with a Bezier,
// elliptical or NURBS segment, a circle among other segments, a piece
// shorter than a millionth of a millimetre, no piece at all, or a closed
// path of fewer than three pieces.
bool LinearisedPiecesApart(const Path& path, bool closed);

// The two halves of that test, LinearisedPiecesApart being closed and the
// first, or the second. True when the closed path of straight runs and arcs
// turns one way only and once round (a convex outline of three pieces or
// more, each at least a millionth of a millimetre long, no turn near a half
// turn); false otherwise, and for a path of other segments or a circle.
bool OutlineTurnsOnceOneWay(const Path& path);
// The same for a path linearised with the tolerance, which takes two pieces
// as well when one of them is an arc surely higher over its chord than twice
// the tolerance (a quarter of its sweep times half its chord, below its
// height, passes that): its linearisation, cut into several chords, has at
// least three corners. False where OutlineTurnsOnceOneWay is and the path
// has not two pieces, and for a tolerance that is not a number.
bool LinearisedOutlineConvex(const Path& path, double tolerance);
// True when the boxes of the pieces tell that they lie apart, as described
// above (a circle alone when closed); false otherwise.
bool PieceBoxesApart(const Path& path, bool closed);

} // namespace Halvorn
