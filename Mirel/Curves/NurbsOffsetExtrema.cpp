// The search for error extrema of an offset span between its samples: each
// candidate climbs, by bounded BFGS, to a local maximum of the squared
// error of the distance function.
#include "Curves/NurbsOffset.h"

#include "Curves/OffsetDistance.h"
#include "Curves/SolverVector.h"
#include "Support/Goof.h"

#include <math_BFGS.hxx>
#include <math_MultipleVarFunctionWithGradient.hxx>

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

constexpr double bfgsTolerance = 1e-8;
constexpr int bfgsIterations = 200;
constexpr double bfgsZeps = 1e-12;
// Extrema within this share of the span length of its ends or of each
// other are one.
constexpr double nearShare = 1e-4;

// F(t) = -(s - D^2)^2 with s the squared distance of the distance function
// at t: minimising it climbs to a local maximum of the error.
class NurbsSquaredErrorFunc : public math_MultipleVarFunctionWithGradient {
public:
    NurbsSquaredErrorFunc(NurbsOffsetDistFuncBase* function, double D) : function_(function), D_(D) {}

    Standard_Integer NbVariables() const override { return 1; }

    Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override
    {
        try {
            const double error = SquaredError(X(X.Lower()));
            F = -error * error;
            return Standard_True;
        } catch (const Error&) {
            return Standard_False;
        }
    }

    ~NurbsSquaredErrorFunc() override = default;

    // F'(t) = -4 (s - D^2) (e . e') with (e, e') the difference of the points
    // and of the derivatives.
    Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override
    {
        try {
            const double t = X(X.Lower());
            const double error = SquaredError(t);
            const auto [e, de] = function_->Difference(t);
            G(G.Lower()) = -4.0 * error * (e.x * de.x + e.y * de.y);
            return Standard_True;
        } catch (const Error&) {
            return Standard_False;
        }
    }

    Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override
    {
        return Value(X, F) && Gradient(X, G);
    }

private:
    double SquaredError(double t) { return function_->SquaredDistance(t).first - D_ * D_; }

    NurbsOffsetDistFuncBase* function_;
    double D_;
};

} // namespace

std::list<double> NurbsOffset::SearchErrorExtrema(const std::vector<double>& samples,
                                                  const std::vector<double>& values) const
{
    const std::size_t n = std::min(values.size(), samples.size());
    std::list<double> candidates;
    if (n >= 1)
        candidates.push_back(samples[0]);
    // The second-to-last sample is never an extremum of its own.
    for (std::size_t i = 1; i + 3 <= n; ++i) {
        const bool peak = values[i] > values[i - 1] && values[i] > values[i + 1];
        const bool dip = values[i] < values[i - 1] && values[i] < values[i + 1];
        if (peak || dip)
            candidates.push_back(samples[i]);
    }
    if (n > 1)
        candidates.push_back(samples[n - 1]);

    const double a = distFunc->OffsetSpan().StartParameter();
    const double b = distFunc->OffsetSpan().EndParameter();
    NurbsSquaredErrorFunc function(distFunc.get(), std::fabs(distance));
    for (auto it = candidates.begin(); it != candidates.end();) {
        bool found = false;
        try {
            math_BFGS minimiser(1, bfgsTolerance, bfgsIterations, bfgsZeps);
            minimiser.SetBoundary(hvnVector{a}, hvnVector{b});
            minimiser.Perform(function, hvnVector{*it});
            if (minimiser.IsDone()) {
                const math_Vector& location = minimiser.Location();
                *it = location(location.Lower());
                found = true;
            }
        } catch (...) {
            // The minimiser's own failures only drop the candidate.
        }
        it = found ? std::next(it) : candidates.erase(it);
    }

    const double h = std::fabs(b - a) * nearShare;
    candidates.remove_if([&](double x) { return NearlyEqual(x, a, h) || NearlyEqual(x, b, h); });
    // Each run of nearby candidates keeps its first one; later ones compare
    // with that first one.
    for (auto first = candidates.begin(); first != candidates.end();) {
        auto next = std::next(first);
        while (next != candidates.end() && NearlyEqual(*first, *next, h))
            next = candidates.erase(next);
        first = next;
    }
    return candidates;
}

} // namespace Halvorn
