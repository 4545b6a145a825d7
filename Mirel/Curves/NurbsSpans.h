// The span walk shared by the NURBS conversions: the spans of non-zero
// length in knot order, each with the segment that evaluates it, and the
// tests and exact Bezier forms of a single span.
#pragma once

#include "Curves/ActiveNurbsSegment.h"
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Curves/Nurbs.h"

#include <cstddef>
#include <cstdint>

namespace Halvorn::NurbsSpans {

// A jump between two spans longer than this (mm) is bridged by a straight piece.
inline constexpr double gapDistance = 1e-7;
// The tolerance (mm) within which a span counts as a circular arc.
inline constexpr double arcTolerance = 1e-7;

// Calls visit (i, segment, t0, t1) for each knot span i = [U(i), U(i + 1)]
// with p <= i < n - p - 1 and U(i) != U(i + 1), in ascending order; the
// segment is the one built for t0 = U(i). Nothing for a curve without a span.
template <class Visit>
void ForEachSpan(const Nurbs& curve, Visit visit)
{
    const std::vector<double>& U = curve.Knots();
    const std::int64_t p = curve.Degree();
    const std::int64_t end = static_cast<std::int64_t>(U.size()) - p - 1;
    for (std::int64_t i = p; i < end; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (U[k] == U[k + 1])
            continue;
        visit(k, ActiveNurbsSegment(U[k], curve), U[k], U[k + 1]);
    }
}

// True for a span of degree 0 or 1, and for a span of degree 2 or 3 whose
// weights all lie within 1e-10 of 1: the span is a polynomial piece.
bool IsPolynomialSpan(const ActiveNurbsSegment& segment);

// The cubic and quadratic Bezier of a polynomial span from t0 to t1, from
// the points and first derivatives at both ends (h = t1 - t0):
// P0, P0 + h D0 / 3, P1 - h D1 / 3, P1 and P0, P0 + h D0 / 2, P1.
Bezier3 SpanBezier3(const ActiveNurbsSegment& segment, double t0, double t1);
Bezier2 SpanBezier2(const ActiveNurbsSegment& segment, double t0, double t1);

} // namespace Halvorn::NurbsSpans
