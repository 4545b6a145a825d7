// Offsetting one concrete curve by a signed distance (positive to the right
// of travel). Circles, arcs and circular elliptical arcs keep their kind and
// become straight lines when they turn flat or collapse past their centre;
// polylines are offset line by line with joined corners; Beziers,
// non-circular elliptical arcs and NURBS go through the NURBS offset
// (Offset/OffsetNurbs.h); NURBS spans and straight lines through their
// linearisation.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Offset/OffsetCurveArcs.h"
#include "Offset/OffsetCurvePolyline.h"
#include "Offset/OffsetTypes.h"
#include "Support/Goof.h"

#include <cmath>
#include <span>

namespace Halvorn {

// The offset vector of the chord a-b at distance d: (b.y - a.y, -(b.x - a.x))
// d / |b - a|. The points must differ. Inline: every line of an offset
// polyline takes one.
inline Point<double, 0u> ChordNormalOffset(const Point<double, 0u>& a, const Point<double, 0u>& b, double d)
{
    // The length from the root of its square: hypot guards against an
    // overflow no coordinate in millimetres comes near, and costs several
    // times more.
    const double tx = b.x - a.x, ty = b.y - a.y;
    const double scale = d / std::sqrt(tx * tx + ty * ty);
    return Point<double, 0u>(ty * scale, -tx * scale);
}

// N1, the offset of the polyline's first line, so that its offset starts at
// P0 + N1; throws ErrorSizeZero as OffsetPolyline does. Inline, as the
// chord's normal: an offset takes one per straight run, and its join waits
// on it.
inline Point<double, 0u> OffsetPolylineFirstNormal(const Point<double, 0u>& start,
                                                   std::span<const Point<double, 0u>> further, double d)
{
    if (further.empty() || further.front() == start)
        throw SizeZeroError();
    return ChordNormalOffset(start, further.front(), d);
}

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

} // namespace Halvorn
