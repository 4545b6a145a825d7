/*
 * Draws from one engine whose seed fixes the whole sequence, so reseeding with the same value
 * repeats it from the start.
 */
#include "Support/RandomNumbers.h"

#include "Support/RandomSeed.h"

namespace Halvorn {

RandomNumbers::RandomNumbers() : engine_(SeededFromRandomDevice())
{
}

RandomNumbers::RandomNumbers(std::uint32_t seed) : engine_(seed)
{
}

std::uint32_t RandomNumbers::Next()
{
    return static_cast<std::uint32_t>(engine_());
}

void RandomNumbers::Reseed(std::uint32_t seed)
{
    engine_.seed(seed);
}

} // namespace Halvorn
