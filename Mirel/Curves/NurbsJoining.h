// Cutting NURBS curves between knots and joining them end to end.
#pragma once

#include "Curves/Nurbs.h"
#include "Curves/WeightedPoint.h"

#include <cstddef>
#include <span>

namespace Halvorn {

// True when every weight from index first to last (clamped to the last
// point) lies within 1e-10 of 1: the points are those of a polynomial piece.
bool HasUnitWeights(std::span<const WeightedPoint> points, std::size_t first, std::size_t last);

// The piece of the curve from knot U(i) to knot U(j), clamped: the knots
// i - p ... j + p and the control points i - p ... j - 1, then Nurbs::Clamp.
// Its degree is that of the curve.
// Throws Halvorn::IndexError "SubNurbs: knot indices out of range" unless
// p <= i <= j <= knots - p - 1.
Nurbs SubNurbs(const Nurbs& curve, std::size_t i, std::size_t j);

// b appended to a: a's control points, then b's without its first (b's
// weights scaled so that its first weight is a's last), a's knots without
// the last, then b's knots after its first p + 1, moved so that b's range
// starts where a's ends. The joint knot keeps multiplicity p. A curve
// without knots or control points adds nothing.
// Throws Halvorn::Bug "Trying to concatinate incompatible nurbs" when the
// degrees differ, when a's last and b's first control point lie more than
// 1e-7 apart, or when b's first weight is 0.
Nurbs ConcatenateNurbs(const Nurbs& a, const Nurbs& b);

} // namespace Halvorn
