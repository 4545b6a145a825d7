// What the searches of one closed-contour search may spend: the entries
// their scans test and the loop points they measure, counted against a
// bound, so that path ends piled on one another cannot hold the program for
// hours; with a herald, the paths settled are announced as its steps and an
// abort request stops the search.
#pragma once

#include "Support/Goof.h"
#include "Support/ProgressHerald.h"

#include <cstdint>

namespace Halvorn {

// Tests of path ends one closed-contour search may make: far more than the
// largest drawing the expansion of a drawing's blocks lets through needs
// (a few per path end), some seconds of work.
inline constexpr std::uint64_t DefaultContourSearchBound = 100000000;

// A search given up over its bound; the message says so for the user.
class ContourSearchBoundError : public NotAvailableError {
public:
    using NotAvailableError::NotAvailableError;
};

// The error of a search that would spend more than bound.
ContourSearchBoundError ContourSearchOverBound(std::uint64_t bound);

class BacktrackWork {
public:
    explicit BacktrackWork(std::uint64_t bound = DefaultContourSearchBound, ProgressHerald* progress = nullptr)
        : bound(bound), progress(progress)
    {
    }

    // Adds the units: ContourSearchBoundError (nothing added) when that
    // would pass the bound, the herald's AbortError once its abort was
    // requested.
    void Spend(std::uint64_t units);
    // From now on the herald's steps go from `from` to `to` while the
    // searches settle `settlements` paths (a path settles when it leaves a
    // search's reference list); tells the herald `from` at once. Without
    // settlements (0) the steps stay at `from`.
    void Expect(std::int64_t from, std::int64_t to, std::uint64_t settlements);
    // Counts paths settled; tells the herald the step reached whenever it
    // has grown by a 256th of the span, or reached its end.
    void Settle(std::uint64_t paths);

    std::uint64_t spent = 0;
    std::uint64_t bound;
    ProgressHerald* progress;

private:
    std::int64_t from_ = 0;
    std::int64_t to_ = 0;
    std::uint64_t settlements_ = 0;
    std::uint64_t settled_ = 0;
    std::int64_t told_ = 0;
};

} // namespace Halvorn
