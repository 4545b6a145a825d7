// Where a panel's new element ids come from: a random source of the panel's
// own (Support/RandomNumbers.h), seeded once when the panel is made and
// guarded, since a worker's import may make elements of the panel while
// the window does.
#pragma once

#include <cstdint>
#include <mutex>

#include "Support/RandomNumbers.h"

namespace Halvorn::PWCore {

class ElementIdSource {
public:
    ElementIdSource() = default;
    ElementIdSource(const ElementIdSource&) = delete;
    ElementIdSource& operator=(const ElementIdSource&) = delete;

    // The next id of this source; any thread.
    std::uint32_t Next();

    // An id for an element made without a panel, drawn from a source of the
    // calling thread's own, seeded from the platform's random device: no
    // source is shared by two panels or two threads.
    static std::uint32_t Unattached();

private:
    std::mutex lock_;
    Halvorn::RandomNumbers numbers_;
};

} // namespace Halvorn::PWCore
