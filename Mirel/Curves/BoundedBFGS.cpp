/*
 * Runs a minimiser inside a shifted box and reports failure as false instead of an exception. If
 * the minimiser gives up, the start itself is probed along each coordinate and may still be
 * accepted.
 */
#include "Curves/BoundedBFGS.h"

#include <math_BFGS.hxx>

namespace Halvorn {

namespace {
constexpr int maxIterations = 200;
constexpr double zeps = 1e-12;
// The absolute probe step of the start test, in parameter units.
constexpr double probeStep = 0.01;
} // namespace

bool RunBoundedBFGS(math_Vector& result, math_MultipleVarFunctionWithGradient& function, const math_Vector& lower,
                    const math_Vector& upper, const math_Vector& start, const math_Vector& shift, double tolerance)
{
    try {
        // The sums stay inside the try block because vector operations can raise too.
        const hvnVector shiftedLower(lower + shift);
        const hvnVector shiftedUpper(upper + shift);
        const hvnVector shiftedStart(start + shift);
        math_BFGS minimiser(function.NbVariables(), tolerance, maxIterations, zeps);
        minimiser.SetBoundary(shiftedLower, shiftedUpper);
        minimiser.Perform(function, shiftedStart);
        if (minimiser.IsDone()) {
            // The location includes the shift, so a caller wanting its own coordinates has to
            // subtract it.
            result = minimiser.Location();
            return true;
        }
        if (IsStartLocalMinimum(shiftedLower, shiftedUpper, shiftedStart, function)) {
            result = shiftedStart;
            return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool IsStartLocalMinimum(const math_Vector& lower, const math_Vector& upper, const math_Vector& start,
                         math_MultipleVarFunctionWithGradient& function)
{
    const hvnVector l(lower);
    const hvnVector u(upper);
    const hvnVector t(start);
    double f0 = 0.0;
    if (!function.Value(t, f0))
        return false;
    // False when the probe with coordinate i at value v is not above the
    // start value.
    const auto rises = [&](int i, double v) {
        hvnVector x(t);
        x(i) = v;
        double f = 0.0;
        // Strict: a function that is level around the start is refused.
        return function.Value(x, f) && !(f0 >= f);
    };
    // OpenCASCADE vectors are indexed from 1 here.
    for (int i = 1; i <= l.Length(); ++i) {
        double below = t(i) - probeStep;
        bool probe = true;
        if (below < l(i)) {
            // With bound 0 and start 0.004 the probe moves from -0.006 to 0. With the start at 0
            // it would compare the start with itself and fail the strict test, so it is skipped.
            probe = l(i) != t(i);
            below = l(i);
        }
        if (probe && !rises(i, below))
            return false;
        double above = t(i) + probeStep;
        probe = true;
        if (above > u(i)) {
            probe = u(i) != t(i);
            above = u(i);
        }
        if (probe && !rises(i, above))
            return false;
    }
    return true;
}

} // namespace Halvorn
