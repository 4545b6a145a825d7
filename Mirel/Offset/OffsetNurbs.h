// Offsetting the curves that have no exact offset of their own kind
// (quadratic and cubic Beziers, non-circular elliptical arcs, NURBS) as
// NURBS: the curve is cut at its corners and cusps, each piece is fitted by
// the iterative NURBS offset, and a piece whose fit fails is offset through
// its linearisation instead.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Offset/OffsetTypes.h"

#include <optional>

namespace Halvorn {

// The curve as a NURBS: a Bezier2 as degree 2 and a Bezier3 as degree 3 on
// its control points (weights 1, knots 0 ... 0, 1 ... 1), an elliptical arc
// as its exact rational form (ToNurbs). Nothing for every other kind.
std::optional<Nurbs> CurveToNurbs(const AbsCurveVar& curve);

// The offset of one smooth NURBS piece: a path from the offset curve's start
// point holding it as one NURBS segment, fitted within the length tolerance
// (the library's default fit settings with strict on and the simple offset
// distance function). When the fit fails with a Halvorn::Error (no
// convergence within the iteration limit, a control polygon that reduces to
// a point, ...): the piece's linearisation with OffsetLinearizeOptions,
// cleaned of repeated points, offset by OffsetPolyline at the full
// tolerance. A Halvorn::Failure passes. Throws ErrorSizeZero for a flat
// piece whose start and end point coincide, or when the linearisation is
// degenerate.
Path OffsetNurbsPiece(const Nurbs& piece, double d, const OffsetTolerance& tolerance);

// The offset pieces of a NURBS: cut at its corners (SplitAtCorners, 1e-6,
// 1e-6) and each part at its cusps (SplitAtCusps, 1e-8, half the length
// tolerance); every part offset by OffsetNurbsPiece, with the part's end
// point as the corner towards the next. Degenerate parts are dropped, so the
// list may be empty. Errors of the splitting (NotAvailableError "nurbs could
// not be splitted") pass.
OffsetPieces OffsetNurbsPieces(const Nurbs& curve, double d, const OffsetTolerance& tolerance);

} // namespace Halvorn
