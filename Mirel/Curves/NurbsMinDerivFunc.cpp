/*
 * Evaluates x'^2 + y'^2 of one curve segment and its derivative in t, as a function of one
 * variable that OpenCASCADE can minimise.
 */
#include "Curves/NurbsMinDerivFunc.h"

#include "Curves/ActiveNurbsSegment.h"

namespace Halvorn {

NurbsMinDerivFunc::NurbsMinDerivFunc(const ActiveNurbsSegment* segment) : segment_(segment)
{
}

Standard_Integer NurbsMinDerivFunc::NbVariables() const
{
    return 1;
}

Standard_Boolean NurbsMinDerivFunc::Value(const math_Vector& X, Standard_Real& F)
{
    const Point<double, 0u> d = segment_->DerivativeAt(X(X.Lower()));
    // The square, unlike the length, stays differentiable where the speed falls to zero, and its
    // minimum lies at the same t.
    F = d.x * d.x + d.y * d.y;
    return Standard_True;
}

NurbsMinDerivFunc::~NurbsMinDerivFunc() = default;

Standard_Boolean NurbsMinDerivFunc::Gradient(const math_Vector& X, math_Vector& G)
{
    const double t = X(X.Lower());
    const Point<double, 0u> d1 = segment_->DerivativeAt(t);
    const Point<double, 0u> d2 = segment_->SecondDerivativeAt(t);
    // With d1 = (3, 0) and d2 = (2, 5) this is 12.
    G(G.Lower()) = 2.0 * (d1.x * d2.x + d1.y * d2.y);
    return Standard_True;
}

Standard_Boolean NurbsMinDerivFunc::Values(const math_Vector& X, Standard_Real& F, math_Vector& G)
{
    return Value(X, F) && Gradient(X, G);
}

} // namespace Halvorn
