// Blowfish's initial P-array and S-boxes, as the cipher's definition fixes
// them from the hexadecimal digits of pi.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Halvorn {

inline constexpr std::size_t kBlowfishSubkeys = 18;

extern const std::array<std::uint32_t, kBlowfishSubkeys> kBlowfishInitialP;
extern const std::array<std::array<std::uint32_t, 256>, 4> kBlowfishInitialS;

} // namespace Halvorn
