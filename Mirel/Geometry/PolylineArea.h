// The signed area of a polyline taken as a polygon. The surface code reads
// its sign as the orientation: an area of 0 or more counts as
// counter-clockwise.
#pragma once

#include "Geometry/Polyline.h"

namespace Halvorn {

// The area (mm^2) of the polygon start point, point 1, ..., point n, closed
// by a straight edge from the end point back to the start point. Positive
// when the polygon runs counter-clockwise, negative when clockwise; 0 for a
// polyline of fewer than two further points and for collinear points. A
// polyline that already ends at its start point gives the same area as its
// open form. Polyline::SignedArea gives the same value.
double SignedArea(const Polyline& polyline);

} // namespace Halvorn
