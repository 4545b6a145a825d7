// A Mersenne Twister seeded from the platform's random device, for the
// identifier sources and the salts of enciphered texts.
#pragma once

#include <random>

namespace Halvorn {

// A fresh MT19937 whose whole state is seeded from std::random_device.
std::mt19937 SeededFromRandomDevice();

} // namespace Halvorn
