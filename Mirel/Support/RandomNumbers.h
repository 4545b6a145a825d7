// The process-wide random number source from which new identifiers are drawn:
// one MT19937 engine, seeded from the platform's random device on first use,
// behind a lock: any thread may draw.
#pragma once

#include <cstdint>

namespace Halvorn {

// The next output of the process-wide engine.
std::uint32_t NextRandomNumber();

// Restarts the process-wide engine with MT19937's standard seeding from one
// value, so that the following outputs are those of a standard MT19937
// seeded with it.
void ReseedRandomNumbers(std::uint32_t seed);

} // namespace Halvorn
