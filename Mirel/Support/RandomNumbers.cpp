#include "Support/RandomNumbers.h"

#include "Support/RandomSeed.h"

#include <mutex>
#include <random>

namespace Halvorn {

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine = SeededFromRandomDevice();
    return engine;
}

// Identifiers are drawn on any thread (elements made by a worker's import
// as well as by the window's).
std::mutex& EngineLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

std::uint32_t NextRandomNumber()
{
    const std::lock_guard<std::mutex> lock(EngineLock());
    return static_cast<std::uint32_t>(Engine()());
}

void ReseedRandomNumbers(std::uint32_t seed)
{
    const std::lock_guard<std::mutex> lock(EngineLock());
    Engine().seed(seed);
}

} // namespace Halvorn
