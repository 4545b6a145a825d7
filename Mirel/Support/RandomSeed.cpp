/*
 * Draws eight 32-bit words from the random device and lets std::seed_seq spread them over the
 * generator's state.
 */
#include "Support/RandomSeed.h"

#include <array>
#include <cstdint>

namespace Halvorn {

std::mt19937 SeededFromRandomDevice()
{
    std::random_device device;
    std::array<std::uint32_t, 8> words{};
    for (auto& w : words)
        w = device();
    std::seed_seq seq(words.begin(), words.end());
    return std::mt19937(seq);
}

} // namespace Halvorn
