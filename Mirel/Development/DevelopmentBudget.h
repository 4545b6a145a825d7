// The bound of a contour's development work: a contour whose chains the
// proximity checks would compare with each other more often than this is
// given up, with a numbered message, rather than developed for minutes.
#pragma once

#include "Support/Goof.h"

#include <cstdint>

namespace Halvorn::Mirel {

// Point-to-line comparisons all developments of one contour may make
// together: far more than the largest drawing of the import's tests
// needs, some seconds of work.
inline constexpr std::uint64_t DefaultProximityBudget = 50000000;

// A development given up over its budget; the message (error #450) says so
// for the user.
class DevelopmentBudgetError : public NotAvailableError {
public:
    using NotAvailableError::NotAvailableError;
};

// The error of a development that spent more than budget.
DevelopmentBudgetError OverBudget(std::uint64_t budget);

// The comparisons the proximity checks have made against the bound: one
// account for the developers of a contour (and their cutter trials), which
// share it, so that the forty and more developments of one contour (levels,
// redevelopments, trials) spend one budget.
class ProximityAccount {
public:
    explicit ProximityAccount(std::uint64_t bound = DefaultProximityBudget) : bound(bound) {}

    // Adds the comparisons; DevelopmentBudgetError (nothing added) when
    // that would pass the bound.
    void Spend(std::uint64_t comparisons);
    // A development begins: nothing spent, unless a contour is open, whose
    // developments share what they spend.
    void BeginDevelopment();

    // While one lives, the developments of the account are those of one
    // contour: the first opened starts the account anew, and the
    // developments begun meanwhile keep what was spent. Scopes nest.
    class Contour {
    public:
        explicit Contour(ProximityAccount& account);
        ~Contour();
        Contour(const Contour&) = delete;
        Contour& operator=(const Contour&) = delete;

    private:
        ProximityAccount& account_;
    };

    std::uint64_t spent = 0;
    std::uint64_t bound;

private:
    int openContours_ = 0;
};

} // namespace Halvorn::Mirel
