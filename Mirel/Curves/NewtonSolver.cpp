/*
 * Runs Newton's iteration and words its outcome. Solve resets the state of the previous run, then
 * alternates between testing the latest value and stepping to t - f / d, and leaves the status,
 * counters and parameter history behind. NewtonFailureText only reads that state, so it describes
 * the latest Solve.
 */
#include "Curves/NewtonSolver.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace Halvorn {

namespace {
// An absolute bound, not scaled to the function: with f = 1 a slope of this size would already
// throw the next iterate 1e12 away.
constexpr double zeroDerivative = 1e-12;
// The history grows as needed beyond this; a huge iteration limit does not
// reserve memory up front.
constexpr unsigned maxReservedHistory = 1024;
} // namespace

NewtonSolver::NewtonSolver(Callback callback, int criterion, double tolerance, unsigned iterationLimit)
    : callback_(std::move(callback)), criterion_(criterion), tolerance_(tolerance),
      iterationLimit_(static_cast<double>(iterationLimit))
{
    history_.reserve(std::min(iterationLimit, maxReservedHistory));
}

// Criterion 2 also stops on an equal value, so |f| running 4, 1, 1 ends at the third evaluation. A
// NaN value satisfies none of the criteria 0 and 2.
bool NewtonSolver::IsConverged(double t, double f) const
{
    switch (criterion_) {
    case 0:
        return std::fabs(f) <= tolerance_;
    case 1:
        return std::fabs(t - lastValid_) <= tolerance_;
    case 2:
        return std::fabs(f) >= std::fabs(lastValidValue_);
    default:
        return false;
    }
}

bool NewtonSolver::Solve(double t0)
{
    iterations_ = 0;
    start_ = last_ = t0;
    // The largest finite double: criteria 1 and 2 cannot stop at the start.
    lastValid_ = lastValidValue_ = std::numeric_limits<double>::max();
    history_.assign(1, t0);

    double t = t0;
    std::pair<double, double> value;
    try {
        value = callback_(t);
    } catch (const IndexError&) {
        status_ = static_cast<int>(NewtonStatus::FunctionNotDefined);
        return false;
    }
    for (;;) {
        const auto [f, d] = value;
        const bool converged = IsConverged(t, f);
        // Stored only after the test; stored earlier, criterion 1 would compare t with itself and
        // stop at once.
        lastValid_ = t;
        lastValidValue_ = f;
        if (converged) {
            status_ = static_cast<int>(NewtonStatus::Success);
            return true;
        }
        // Counted before the step is taken, so a limit of 3 allows three steps and the run then
        // fails with a count of 4. A zero derivative likewise includes the step that was not made.
        ++iterations_;
        if (static_cast<double>(iterations_) > iterationLimit_) {
            status_ = static_cast<int>(NewtonStatus::MaxIterationsExcess);
            return false;
        }
        if (std::fabs(d) <= zeroDerivative) {
            status_ = static_cast<int>(NewtonStatus::DerivativeZero);
            return false;
        }
        // For f = t^2 - 4 from t = 3, the step is 5 / 6 and t becomes about 2.167, where f is
        // about 0.694.
        t = t - f / d;
        // Recorded before the callback runs, so a parameter at which it throws still appears as
        // the last one and in the history, while the last valid one stays behind.
        last_ = t;
        history_.push_back(t);
        try {
            value = callback_(t);
        } catch (const IndexError&) {
            status_ = static_cast<int>(NewtonStatus::FunctionNotDefined);
            return false;
        }
    }
}

const char* NewtonStatusName(int status)
{
    switch (status) {
    case 0:
        return "Success";
    case 1:
        return "DerivativeZero";
    case 2:
        return "FunctionNotDefined";
    case 3:
        return "MaxIterationsExcess";
    default:
        return "Undefined";
    }
}

std::string NewtonFailureText(const NewtonSolver& solver, int precision)
{
    std::ostringstream out;
    // The classic locale keeps a decimal point and no digit grouping, whatever the global locale
    // is.
    out.imbue(std::locale::classic());
    out.precision(precision);
    if (solver.StatusValue() == static_cast<int>(NewtonStatus::Success)) {
        out << "Newon method converged after " << solver.Iterations() << " iterations."
            << " Process started at t = " << solver.StartParameter()
            << " and finished at t = " << solver.LastParameter() << ".";
        return out.str();
    }
    out << "Newton method failed for t = " << solver.StartParameter() << " after " << solver.Iterations()
        << " iterations."
        << " Failure reason: " << NewtonStatusName(solver.StatusValue()) << "."
        << " Last value for t was " << solver.LastParameter() << "."
        << " Last valid t was " << solver.LastValidParameter() << "."
        << " Parameter history: ";
    for (double t : solver.History())
        out << t << " ";
    return out.str();
}

} // namespace Halvorn
