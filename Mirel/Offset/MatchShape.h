// Shape matching: whether a path, typically a contour of an imported
// drawing, is one of the forms the panel has ready-made elements for, and
// its measures. A closed path may be a circle (a drill hole), a rectangle or
// a trapezoid, sharp or with four equally rounded corners (a cut-out); an
// open path may be a circular arc (a curved slot). Anything else, a
// triangle or another polygon included, is kind 0, which is no error.
#pragma once

#include "Offset/ShapeMatching.h"

namespace Halvorn {

// Fills the result for the path (which is not changed and must outlive the
// result, which refers to it): every field reset, then kind, measures and
// score of the form recognised. NURBS are replaced by lines and arcs first
// and arcs of one circle merged; a path whose ends lie closer than the
// closing tolerance is tested as a closed contour, any other as an arc.
// Throws the errors of the quadrilateral test and of the arc merging.
void MatchShape(ShapeMatch& result, const ShapeMatching& matching, const Path& path);

// The closed branch on the normalised path and its counts: the circle test
// when its box is square (within 1 % of the larger side plus 0.01 mm), else,
// after its straight runs are joined and simplified, the quadrilateral test
// when the counts admit it.
void MatchClosedShape(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts,
                      ShapeMatch& result);

// The open branch: MatchArc.
void MatchOpenShape(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts,
                    ShapeMatch& result);

// Whether the closed normalised path is a circle: a single full circle, or
// arcs of one circle, or more than twelve linearisation points, whose points
// lie within the position tolerance of the circle and whose chord midpoints
// within the radius tolerance. Kind 1 then, with centre, radius and score.
bool MatchCircle(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts, ShapeMatch& result);

// Whether the open normalised path is a circular arc (its arcs of one
// circle, or more than twelve linearisation points on one). Kind 5 then,
// with centre, radius, the directions to its first and last point, the
// sweep (positive clockwise) and score.
bool MatchArc(const ShapeMatching& matching, const Path& normalised, const CurveCounts& counts, ShapeMatch& result);

} // namespace Halvorn
