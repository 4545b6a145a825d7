// Bounded minimisation with OpenCASCADE's BFGS minimiser, shared by every
// search over curve parameters: the closest points of curves and the corner
// search of NURBS curves each minimise their own objective through it.
#pragma once

#include "Curves/SolverVector.h"

#include <math_MultipleVarFunctionWithGradient.hxx>

namespace Halvorn {

// Minimises the function over the box [lower + shift, upper + shift] from
// start + shift (tolerance as given, 200 iterations, ZEPS 1e-12). On success
// result holds the minimiser's location, in the shifted coordinates, and
// the answer is true. When the minimiser does not finish, the shifted start
// is taken if IsStartLocalMinimum accepts it. Every exception raised inside
// (by OpenCASCADE, by the function, by the vector operations) gives false.
// All vectors have the function's number of variables.
bool RunBoundedBFGS(math_Vector& result, math_MultipleVarFunctionWithGradient& function, const math_Vector& lower,
                    const math_Vector& upper, const math_Vector& start, const math_Vector& shift, double tolerance);

// True when every probe 0.01 below and above the start in each coordinate
// gives a strictly larger value than the start itself. A probe that would
// leave the box is moved onto the bound, and skipped when the start lies
// exactly on that bound. A function that cannot be evaluated rejects.
bool IsStartLocalMinimum(const math_Vector& lower, const math_Vector& upper, const math_Vector& start,
                         math_MultipleVarFunctionWithGradient& function);

} // namespace Halvorn
