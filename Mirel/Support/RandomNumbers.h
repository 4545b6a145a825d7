// A random number source from which new identifiers are drawn: one MT19937
// engine of its own, seeded once when it is made. Whoever makes the
// identifiers owns one (a panel document for its elements' ids, an import
// for its files' ids); it takes no lock, so one source is drawn from by one
// thread at a time.
#pragma once

#include <cstdint>
#include <random>

namespace Halvorn {

class RandomNumbers {
public:
    // Seeded from the platform's random device.
    RandomNumbers();
    // Seeded with MT19937's standard seeding from seed: the outputs are those
    // of a standard MT19937 seeded with it.
    explicit RandomNumbers(std::uint32_t seed);

    // The next output.
    std::uint32_t Next();
    // Restarts the engine with the standard seeding from seed.
    void Reseed(std::uint32_t seed);

private:
    std::mt19937 engine_;
};

} // namespace Halvorn
