// Newton's iteration for a zero of a scalar function of one variable, given
// by a callback that returns the value and the derivative. Every parameter
// tried is recorded, so that a run can be explained afterwards
// (NewtonFailureText).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Halvorn {

enum class NewtonStatus : int {
    Success = 0,
    DerivativeZero = 1,
    FunctionNotDefined = 2,
    MaxIterationsExcess = 3,
};

class NewtonSolver {
public:
    // (f (t), f' (t)); throws Halvorn::IndexError where f is not defined.
    using Callback = std::function<std::pair<double, double>(double)>;

    // Stop criterion 0: |f| <= tolerance; 1: the step |t - previous t| <=
    // tolerance; 2: |f| no longer decreases; any other value never stops.
    NewtonSolver(Callback callback, int criterion, double tolerance, unsigned iterationLimit);

    // Iterates from t0 until the stop criterion holds (true, Success), the
    // count of steps exceeds the iteration limit (MaxIterationsExcess), the
    // derivative is within 1e-12 of 0 (DerivativeZero) or the callback
    // throws Halvorn::IndexError (FunctionNotDefined). Other exceptions of the
    // callback pass. The answer of a successful run is LastParameter.
    bool Solve(double t0);

    // The stop test for the parameter t with value f, against the values
    // stored before this evaluation.
    bool IsConverged(double t, double f) const;

    NewtonStatus Status() const { return static_cast<NewtonStatus>(status_); }
    // The raw status value as stored.
    int StatusValue() const { return status_; }
    unsigned Iterations() const { return iterations_; }
    double StartParameter() const { return start_; }
    // The latest iterate computed.
    double LastParameter() const { return last_; }
    // The latest parameter at which the callback gave a value, and that value.
    double LastValidParameter() const { return lastValid_; }
    double LastValidValue() const { return lastValidValue_; }
    // Every parameter tried, the start first.
    const std::vector<double>& History() const { return history_; }
    int Criterion() const { return criterion_; }
    double Tolerance() const { return tolerance_; }
    double IterationLimit() const { return iterationLimit_; }

private:
    Callback callback_;
    int criterion_;
    double tolerance_;
    double iterationLimit_;
    int status_ = static_cast<int>(NewtonStatus::Success);
    std::vector<double> history_;
    double start_ = 0.0;
    double last_ = 0.0;
    double lastValid_ = 0.0;
    double lastValidValue_ = 0.0;
    unsigned iterations_ = 0;
};

// The name of a status: "Success", "DerivativeZero", "FunctionNotDefined",
// "MaxIterationsExcess", or "Undefined" for any other value.
const char* NewtonStatusName(int status);

// A description of the solver's last run, numbers with at most precision
// significant digits: for a success "Newon method converged after N
// iterations. Process started at t = ... and finished at t = ....", else
// "Newton method failed for t = ... after N iterations. Failure reason: ....
// Last value for t was .... Last valid t was .... Parameter history: "
// followed by every parameter tried and a blank.
std::string NewtonFailureText(const NewtonSolver& solver, int precision = 6);

} // namespace Halvorn
