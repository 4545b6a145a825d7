// The arc of a polyline segment with a bulge: the tangent of a quarter of
// the segment's included angle, positive for a counter-clockwise arc,
// negative for a clockwise one.
#pragma once

#include "Dxf/DxfRecords.h"

namespace DXFLib {

// The arc from (x1, y1) to (x2, y2) of the bulge: centre, radius, start and
// end angle (degrees from the centre to each end point, in (-180, 180]) and
// direction (1.0 for a bulge of 0 or above, else -1.0); centre z is 0. The
// bulge must not be 0. When the centre on the chord's bisector does not lie
// at equal distances from both ends within 0.002 (a tiny bulge), it is built
// from the chord instead; when that one's distances differ by more than 4
// drawing units, throws the text "Error in Bulge".
DL_ArcData BulgeToArc(double x1, double y1, double x2, double y2, double bulge);

} // namespace DXFLib
