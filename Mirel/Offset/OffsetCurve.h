// Offsetting one concrete curve by a signed distance (positive to the right
// of travel). Circles, arcs and circular elliptical arcs keep their kind and
// become straight lines when they turn flat or collapse past their centre;
// polylines are offset line by line with joined corners; Beziers,
// non-circular elliptical arcs and NURBS go through the NURBS offset
// (Offset/OffsetNurbs.h); NURBS spans and straight lines through their
// linearisation.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Offset/OffsetTypes.h"

namespace Halvorn {

// The offset vector of the chord a-b at distance d: (b.y - a.y, -(b.x - a.x))
// d / |b - a|. The points must differ.
Point<double, 0u> ChordNormalOffset(const Point<double, 0u>& a, const Point<double, 0u>& b, double d);

// The offset pieces of one curve, in order:
//   Polyline                          OffsetPolyline, one piece;
//   Arc, Circle                       OffsetArc, OffsetCircle, one piece;
//   EllipticalArc with equal radii    OffsetCircularEllipse, one piece;
//   other EllipticalArc, Bezier2,
//   Bezier3, Nurbs                    OffsetNurbsPieces, one piece per NURBS
//                                     piece kept (maybe none);
//   ActiveNurbsSegment, SimpleLine    linearised with OffsetLinearizeOptions,
//                                     then OffsetPolyline at half the length
//                                     tolerance, one piece.
// Each piece carries the source's end point (for a linearised curve the
// last point of its linearisation). Errors of the one-piece kinds, such as
// ErrorSizeZero for a degenerate curve, pass to the caller. Throws
// Halvorn::TypeError for the empty union.
OffsetPieces OffsetCurveList(const AbsCurveVar& curve, double d, const OffsetTolerance& tolerance);

// The polyline offset line by line: from P0 + N1 a line to each Pi + Ni, the
// next line's start joined around Pi by JoinAtCorner, ending at Pn + Nn (Ni
// the ChordNormalOffset of line i). Repeated points after the first line
// are skipped: they give no direction. Throws ErrorSizeZero "Path is of
// size Zero!" when the polyline has no point besides its start or its
// first point equals the start exactly.
Path OffsetPolyline(const Polyline& polyline, double d, const OffsetTolerance& tolerance);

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

// The elliptical arc of equal radii offset like an arc: the same centre,
// rotation and angles with both radii changed by d (grown for a
// counter-clockwise arc and d > 0); the straight line between the moved end
// points when the arc is flat, the offset passes the centre or the new arc
// is flat within the length tolerance. Throws ErrorSizeZero when the start
// and end angle are equal or the radius is 0.
AbsCurveVar OffsetCircularEllipse(const EllipticalArc& arc, double d, const OffsetTolerance& tolerance);

} // namespace Halvorn
