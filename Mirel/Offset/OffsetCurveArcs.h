// Offsetting circles, arcs and circular elliptical arcs by a signed distance
// (positive to the right of travel): they keep their kind, or become
// straight lines when they turn flat or collapse past their centre.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Offset/OffsetTypes.h"

namespace Halvorn {

// The circle of the same centre and direction through Q, its point moved by
// d to the right of travel. A one-point polyline at Q when the offset passes
// the centre (clockwise and d > r, or counter-clockwise and d < -r); a
// one-point polyline at the circle's own point when the new circle would be
// narrower than the length tolerance. Throws ErrorSizeZero for a circle of
// radius 0, which has no direction.
AbsCurveVar OffsetCircle(const Circle& circle, double d, const OffsetTolerance& tolerance);

// The arc of the same sweep and centre between the end points moved by d to
// the right of travel; the straight line between those two points (a
// Polyline) when the arc is flat, when the offset reaches or passes the
// centre, or when the new arc is no higher than the length tolerance over
// its chord. Throws ErrorSizeZero when the arc's end points coincide.
AbsCurveVar OffsetArc(const Arc& arc, double d, const OffsetTolerance& tolerance);

// What OffsetArc gives, as the two ends of the offset and whether it is the
// straight line between them (else the arc of the same sweep). Throws as
// OffsetArc.
struct ArcOffset {
    Point<double, 0u> start, end;
    bool straight = false;
};
ArcOffset OffsetArcEnds(const Arc& arc, double d, const OffsetTolerance& tolerance);
// The same for the arc of the sweep from one point to the other, given
// quarterTan, tan(sweep / 4); throws as the Arc of them would besides (for
// a whole turn or more).
ArcOffset OffsetArcEnds(double sweep, double quarterTan, const Point<double, 0u>& from, const Point<double, 0u>& to,
                        double d, const OffsetTolerance& tolerance);

// The elliptical arc of equal radii offset like an arc: the same centre,
// rotation and angles with both radii changed by d (grown for a
// counter-clockwise arc and d > 0); the straight line between the moved end
// points when the arc is flat, the offset passes the centre or the new arc
// is flat within the length tolerance. Throws ErrorSizeZero when the start
// and end angle are equal or the radius is 0.
AbsCurveVar OffsetCircularEllipse(const EllipticalArc& arc, double d, const OffsetTolerance& tolerance);

} // namespace Halvorn
