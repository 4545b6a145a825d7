// B-spline basis functions on one knot span, over any knot vector V and
// degree p where V[p] is the start of the span: the p + 1 functions that do
// not vanish there, with their first and second derivatives. The span's own
// knots V[0] ... V[2p + 1] are read, no others. A term of the recurrence
// whose denominator is 0 (a repeated knot) contributes nothing. A negative
// degree, or fewer knots than one span needs, gives empty results.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Halvorn {

// The highest degree of a curve taken from outside. One basis evaluation
// costs about (p + 1)^2 steps and the length and the speed minima of a span
// sample it in proportion to p, so a curve's work grows with the cube of its degree:
// below this bound it stays linear in its control points. CAD programs draw
// splines of degree 3 and allow a few more (AutoCAD up to order 26, the
// degree 25 that is also the highest OpenCASCADE builds for the 3D model
// and its exports, BSplCLib::MaxDegree).
inline constexpr std::int32_t NurbsDegreeLimit = 25;

// The values and first derivatives of the basis functions at one parameter.
struct NurbsBasisValues {
    std::vector<double> values;
    std::vector<double> derivatives;
};

// N[0 .. p] at t; [1] for p = 0.
std::vector<double> NurbsBasis(std::span<const double> knots, std::int32_t degree, double t);

// N[0 .. p] and their first derivatives D[0 .. p] at t; D = [0] for p = 0.
NurbsBasisValues NurbsBasisWithDerivatives(std::span<const double> knots, std::int32_t degree, double t);

// The second derivatives S[0 .. p] at t; [0] for p = 0.
std::vector<double> NurbsBasisSecondDerivatives(std::span<const double> knots, std::int32_t degree, double t);

// True when the knots are not empty and the last is below the first.
bool KnotsDescending(std::span<const double> knots);

namespace Detail {
// The in-place forms of the three functions above: each output holds p + 1
// values. derivatives may be null in NurbsBasisInto.
void NurbsBasisInto(const double* knots, std::int32_t degree, double t, double* values, double* derivatives);
void NurbsBasisSecondInto(const double* knots, std::int32_t degree, double t, double* values, double* derivatives,
                          double* second);
} // namespace Detail

} // namespace Halvorn
