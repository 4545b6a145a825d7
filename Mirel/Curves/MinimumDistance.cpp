/*
 * Finds the closest approach of two curves, or of a curve and a point, by minimising the squared
 * distance inside a parameter box. MinimaCurveCurve and MinimaPointCurve build the box and start
 * vectors and call MinimizeDistance, which goes through one shared template to the RunDistanceBFGS
 * overload for its second operand. That overload builds the objective and hands it to
 * RunBoundedBFGS. Failure travels up as false, and only the two outer functions turn it into an
 * Error.
 */
#include "Curves/MinimumDistance.h"

#include "Curves/MinimumDistanceFunctions.h"
#include "Support/Goof.h"

#include <cmath>

namespace Halvorn {

namespace {

// The second attempt moves the variables by a little more than the box's width.
constexpr double secondAttemptShift = 1.0000001;

template <class B>
bool MinimizeDistanceOf(math_Vector& result, const SmoothCurve& a, const B& b, const math_Vector& lower,
                        const math_Vector& upper, const math_Vector& start, double tolerance)
{
    // Only a start outside on the same side in every coordinate is refused. For the box [0,1] x
    // [0,1], (-1,-1) returns false here, while (-1,0.5) goes on to the minimiser.
    if (AllLess(start, lower) || AllLess(upper, start))
        return false;
    const hvnVector noShift(lower.Length());
    if (RunDistanceBFGS(result, a, b, lower, upper, start, noShift, tolerance))
        return true;
    // A parameter u is now represented by u + shift. The range 2..5 has the shift 3.0000003 and
    // corresponds to 5.0000003..8.0000003, which no longer overlaps the original. A range of zero
    // width gets no shift.
    const hvnVector shift((upper - lower) * secondAttemptShift);
    // The copy has the length of result and keeps the second attempt's raw, still shifted numbers
    // out of it.
    math_Vector shifted(result);
    if (!RunDistanceBFGS(shifted, a, b, lower, upper, start, shift, tolerance))
        return false;
    result = shifted - shift;
    return true;
}

} // namespace

// The shifts are read relative to Lower(), so the vector may start at any index, and they are
// copied as numbers, so it need not outlive the objective.
MinDistFuncCC::MinDistFuncCC(const SmoothCurve& first, const SmoothCurve& second, const math_Vector& shift)
    : first_(first), second_(second), shift1_(shift(shift.Lower())), shift2_(shift(shift.Lower() + 1))
{
}

Standard_Integer MinDistFuncCC::NbVariables() const
{
    return 2;
}

// The square is kept without a root, because the plain distance has no derivative where the curves
// meet.
Standard_Boolean MinDistFuncCC::Value(const math_Vector& X, Standard_Real& F)
{
    const Point<double, 0u> p1 = first_.PointAt(X(X.Lower()) - shift1_);
    const Point<double, 0u> p2 = second_.PointAt(X(X.Lower() + 1) - shift2_);
    F = (p1.x - p2.x) * (p1.x - p2.x) + (p1.y - p2.y) * (p1.y - p2.y);
    return Standard_True;
}

MinDistFuncCC::~MinDistFuncCC() = default;

// The shifts are constants, so they move the evaluation point but add no factor. The second entry
// is negative because p2 is subtracted in d: with d = (2,0) and both derivatives (1,0), G is
// (4,-4).
Standard_Boolean MinDistFuncCC::Gradient(const math_Vector& X, math_Vector& G)
{
    const auto [p1, d1] = first_.PointAndDerivativeAt(X(X.Lower()) - shift1_);
    const auto [p2, d2] = second_.PointAndDerivativeAt(X(X.Lower() + 1) - shift2_);
    const Point<double, 0u> d = p1 - p2;
    G(G.Lower()) = 2.0 * (d1.x * d.x + d1.y * d.y);
    G(G.Lower() + 1) = -2.0 * (d2.x * d.x + d2.y * d.y);
    return Standard_True;
}

Standard_Boolean MinDistFuncCC::Values(const math_Vector& X, Standard_Real& F, math_Vector& G)
{
    return Value(X, F) && Gradient(X, G);
}

MinDistFuncPC::MinDistFuncPC(const SmoothCurve& curve, const Point<double, 0u>& point, const math_Vector& shift)
    : curve_(curve), point_(point), shift_(shift(shift.Lower()))
{
}

Standard_Integer MinDistFuncPC::NbVariables() const
{
    return 1;
}

Standard_Boolean MinDistFuncPC::Value(const math_Vector& X, Standard_Real& F)
{
    const Point<double, 0u> p = curve_.PointAt(X(X.Lower()) - shift_);
    F = (p.x - point_.x) * (p.x - point_.x) + (p.y - point_.y) * (p.y - point_.y);
    return Standard_True;
}

MinDistFuncPC::~MinDistFuncPC() = default;

// The entry is zero where the curve's direction is perpendicular to the line to the point, as with
// p - point_ = (0,2) and d = (1,0).
Standard_Boolean MinDistFuncPC::Gradient(const math_Vector& X, math_Vector& G)
{
    const auto [p, d] = curve_.PointAndDerivativeAt(X(X.Lower()) - shift_);
    G(G.Lower()) = 2.0 * ((p.x - point_.x) * d.x + (p.y - point_.y) * d.y);
    return Standard_True;
}

Standard_Boolean MinDistFuncPC::Values(const math_Vector& X, Standard_Real& F, math_Vector& G)
{
    return Value(X, F) && Gradient(X, G);
}

// The same shift goes to the objective and to the minimiser: the objective subtracts it again
// before it evaluates the curves, so the two must agree.
bool RunDistanceBFGS(math_Vector& result, const SmoothCurve& a, const SmoothCurve& b, const math_Vector& lower,
                     const math_Vector& upper, const math_Vector& start, const math_Vector& shift, double tolerance)
{
    MinDistFuncCC function(a, b, shift);
    return RunBoundedBFGS(result, function, lower, upper, start, shift, tolerance);
}

bool RunDistanceBFGS(math_Vector& result, const SmoothCurve& a, const Point<double, 0u>& b, const math_Vector& lower,
                     const math_Vector& upper, const math_Vector& start, const math_Vector& shift, double tolerance)
{
    MinDistFuncPC function(a, b, shift);
    return RunBoundedBFGS(result, function, lower, upper, start, shift, tolerance);
}

bool MinimizeDistance(math_Vector& result, const SmoothCurve& a, const SmoothCurve& b, const math_Vector& lower,
                      const math_Vector& upper, const math_Vector& start, double tolerance)
{
    return MinimizeDistanceOf(result, a, b, lower, upper, start, tolerance);
}

bool MinimizeDistance(math_Vector& result, const SmoothCurve& a, const Point<double, 0u>& b, const math_Vector& lower,
                      const math_Vector& upper, const math_Vector& start, double tolerance)
{
    return MinimizeDistanceOf(result, a, b, lower, upper, start, tolerance);
}

std::pair<double, double> MinimaCurveCurve(const SmoothCurve& first, const Interval& firstRange, double firstStart,
                                           const SmoothCurve& second, const Interval& secondRange, double secondStart,
                                           double tolerance)
{
    // Sorting the ends lets a range of (5,2) serve as 2..5. Element 1 belongs to the first curve
    // and element 2 to the second in all these vectors.
    const hvnVector lower{std::fmin(firstRange.x, firstRange.y), std::fmin(secondRange.x, secondRange.y)};
    const hvnVector upper{std::fmax(firstRange.x, firstRange.y), std::fmax(secondRange.x, secondRange.y)};
    const hvnVector start{firstStart, secondStart};
    hvnVector result(2);
    if (!MinimizeDistance(result, first, second, lower, upper, start, tolerance))
        throw Error("bfgs failed in building cc minima!");
    // The elements are swapped on purpose: the second curve's parameter comes first in the pair.
    return {result(2), result(1)};
}

double MinimaPointCurve(const SmoothCurve& curve, const Interval& range, double start, const Point<double, 0u>& point,
                        double tolerance)
{
    // Braces list the elements, here a single one, while the parentheses of result(1) below give a
    // length.
    const hvnVector lower{std::fmin(range.x, range.y)};
    const hvnVector upper{std::fmax(range.x, range.y)};
    const hvnVector startVector{start};
    hvnVector result(1);
    if (!MinimizeDistance(result, curve, point, lower, upper, startVector, tolerance))
        throw Error("bfgs failed in building pc minima!");
    return result(1);
}

} // namespace Halvorn
