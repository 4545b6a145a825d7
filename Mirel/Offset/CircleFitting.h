// The circle measures of shape matching: a circle's centre and radius taken
// from a full-circle segment, from the arcs of a path, from a box or from
// three or four points of a linearisation, and the tests whether points lie
// on the circle found. Each reads or writes the centre and radius of the
// match record.
#pragma once

#include "Geometry/Rect.h"
#include "Offset/ShapeMatching.h"

#include <vector>

namespace Halvorn {

// Centre and radius (to the circle's point) of the path's single
// full-circle segment; score 100.
// Throws Halvorn::ValueError "More Segments in a Path with a circle" for a
// path of more than one segment and "Don't get circle Data because it's not
// a circle" when its only segment is no full circle (or it has none).
void CircleData(const Path& path, ShapeMatch& match);

// Centre and radius of the path's first arc; returns the largest distance
// of a further arc's centre from that centre or of its radius from that
// radius (0 for a single arc; 0 with centre and radius unchanged without
// arcs).
double ArcDeviation(const Path& path, ShapeMatch& match);

// The box's centre and half its height.
void CircleFromBox(const Rect<double, 0u>& box, ShapeMatch& match);

// The circle through the first point and the points n/4 and 2 (n/4) further
// (n points, integer division): centre where the chords' perpendicular
// bisectors meet, radius to the first point. When they do not meet in a
// point (or there are no points): score 0 and radius -1.
void CircleFromThreePoints(const std::vector<Point<double, 0u>>& points, ShapeMatch& match);

// CircleFromThreePoints, and a second centre from the chords between the
// points at two and three quarters and between three quarters and the last
// point; returns the distance between the two centres, or -1 (score 0,
// radius -1) when either centre cannot be found.
double CircleFromFourPoints(const std::vector<Point<double, 0u>>& points, ShapeMatch& match);

// Whether the midpoint of every two consecutive points lies within band of
// the circle (the lower bound 0 when negative). The pair of the last and the
// first point is tested as well when they lie closer than the closing
// tolerance, else the first point itself.
bool MidpointsOnCircle(const ShapeMatching& matching, const std::vector<Point<double, 0u>>& points,
                       const ShapeMatch& match, double band);

// Whether every point lies within band of the circle (the lower bound 0 when
// negative).
bool PointsOnCircle(const std::vector<Point<double, 0u>>& points, const ShapeMatch& match, double band);

} // namespace Halvorn
