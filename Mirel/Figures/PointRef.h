// Packed references to a point of a chain: the chain index from bit 20 up,
// the point index in the low 20 bits read as a signed 20-bit number.
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

// Writes the point and chain index of ref and returns the chain index; for a
// negative ref (no point) both become -1 and -1 is returned.
std::int32_t UnpackPointRef(std::int32_t ref, std::int32_t& pointIndex, std::int32_t& chainIndex);

} // namespace Halvorn::Mirel
