// Differentiable pieces of a curve. A polyline is smooth only along each of
// its segments and a NURBS curve only within each knot span; the minimisers
// of Curves/MinimumDistance.h need smooth curves. A DifferentiablePiece is
// one such smooth piece of a curve of the union AbsCurveVar, restricted to a
// requested parameter range, with the map between its own (local) parameter
// and the curve's (global) one. When a search ends on a piece boundary, the
// neighbour functions name the adjacent pieces to continue on.
#pragma once

#include "Curves/SmoothPieceUnion.h"
#include "Geometry/Interval.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Halvorn {

class AbsCurveVar;

struct DifferentiablePiece {
    // The curve the piece was cut from; shared by all pieces of that curve.
    std::shared_ptr<const AbsCurveVar> ownerCurve;
    // The range asked for, in the owner curve's parameters; shared likewise.
    std::shared_ptr<const Interval> requestedRange;
    // The smooth curve of the piece, in its own parameters.
    SmoothPieceUnion piece;
    // The polyline segment number, the NURBS span number, or 0 for a curve
    // that is one piece.
    std::uint32_t pieceNumber = 0;
    // The part of the requested range that lies on this piece, in the
    // piece's parameters; it runs the way the piece's own range runs.
    Interval localRange;
    // The current parameter on the piece.
    double localParameter = 0.0;
    // Global parameter = offset + scale * local parameter.
    double scale = 1.0;
    double offset = 0.0;

    // The owner curve's parameter of the current local parameter.
    double GlobalParameter() const { return offset + scale * localParameter; }
};

// True when both pieces refer to the same owner curve object and the same
// requested-range object, have the same piece number and local ranges whose
// ends differ by at most 1e-12; the local parameters may differ. Piece
// curve, scale and offset are not compared.
bool SamePiece(const DifferentiablePiece& a, const DifferentiablePiece& b);

// SamePiece, and exactly equal local parameters.
bool operator==(const DifferentiablePiece& a, const DifferentiablePiece& b);

using DifferentiablePiecePair = std::pair<DifferentiablePiece, DifferentiablePiece>;

// The number of the piece that holds the parameter t:
// - polyline of n segments: n - 1 when t rounds (halves away from zero) to
//   n, so the very end belongs to the last segment; otherwise floor(t),
//   which names no piece for t below 0 or at n + 0.5 and beyond (it is -1
//   for a polyline without segments and for t not a number; values past
//   the int range are clamped);
// - NURBS: Nurbs::SpanIndexAt(t), throwing Halvorn::Error "Nurbs:
//   requested segment not found!" beyond the curve's end parameter;
// - any other curve, and the empty union: 0.
int PieceIndexAt(const AbsCurveVar& curve, double t);

// The piece number of the owner curve, with local parameter t mapped from
// the global parameter t:
// - polyline: the segment from point k to point k + 1 as a SimpleLine on
//   [0, 1], local range [0, 1] cut to the requested range shifted by -k,
//   local parameter t - k, scale 1, offset k;
// - NURBS: the segment of span k, local range its span cut to the
//   requested range, local parameter t, scale 1, offset 0;
// - circle, Bezier curves, arc, elliptical arc with number 0: a copy of the
//   curve, local range its parameter range cut to the requested range,
//   local parameter t, scale 1, offset 0.
// The cut range keeps the orientation of the piece's own range.
// Throws Halvorn::Error "GetDifferentiable Curve type not implemented" for
// any other curve or number (a polyline number not below its segment
// count, a number other than 0 on a one-piece curve, an
// ActiveNurbsSegment, a SimpleLine or no curve as owner); Halvorn::Error
// "ParameterSet::Trim parameters do not intersect" when the requested range
// misses the piece; Halvorn::Error "Nurbs: requested segment not found!"
// for a NURBS without span k.
DifferentiablePiece GetDifferentiable(std::shared_ptr<const AbsCurveVar> ownerCurve,
                                      std::shared_ptr<const Interval> requestedRange, std::uint32_t number, double t);

// The piece a search continues on from this one: when the local parameter
// lies within 1e-5 of the end of the piece's own range, the next piece with
// its local parameter at the first end of its local range; else, within
// 1e-5 of the start, the previous piece with its local parameter at the
// second end of its local range. Empty when the parameter is at neither
// end (an end made only by cutting to the requested range does not count)
// or the neighbour cannot be built (no such piece, no overlap with the
// requested range, a curve of one piece).
std::vector<DifferentiablePiece> NeighbourPieces(const DifferentiablePiece& piece);

// The pairs a search over two curves continues on: (neighbour of a, b)
// when a is at a boundary, then (a, neighbour of b) when b is, each
// neighbour as NeighbourPieces gives it, and with both the diagonal pair
// (neighbour of a, neighbour of b) third. Zero to three pairs; a neighbour
// that cannot be built is left out.
std::vector<DifferentiablePiecePair> NeighbourPiecePairs(const DifferentiablePiece& a, const DifferentiablePiece& b);

} // namespace Halvorn
