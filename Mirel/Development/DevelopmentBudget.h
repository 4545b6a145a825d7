// The bound of a contour development's work: a figure whose chains the
// proximity checks would compare with each other more often than this is
// given up, with a numbered message, rather than developed for minutes.
#pragma once

#include "Support/Goof.h"

#include <cstdint>

namespace Halvorn::Mirel {

// Point-to-line comparisons one development may make (each Reset starts
// anew): six times what the largest drawing of the import's tests needs,
// some seconds of work.
inline constexpr std::uint64_t DefaultProximityBudget = 50000000;

// A development given up over its budget; the message (error #450) says so
// for the user.
class DevelopmentBudgetError : public NotAvailableError {
public:
    using NotAvailableError::NotAvailableError;
};

// The error of a development that spent more than budget.
DevelopmentBudgetError OverBudget(std::uint64_t budget);

} // namespace Halvorn::Mirel
