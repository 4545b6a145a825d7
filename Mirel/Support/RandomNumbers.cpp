#include "Support/RandomNumbers.h"

#include "Support/RandomSeed.h"

#include <random>

namespace Halvorn {

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine = SeededFromRandomDevice();
    return engine;
}

} // namespace

std::uint32_t NextRandomNumber()
{
    return static_cast<std::uint32_t>(Engine()());
}

void ReseedRandomNumbers(std::uint32_t seed)
{
    Engine().seed(seed);
}

} // namespace Halvorn
