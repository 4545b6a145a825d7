// The CRC-64 that identifies the bytes of imported files: the reflected
// ECMA-182 polynomial 0xC96C5795D7870F42 from a register of all ones. The
// checksum is the complement of the final register (CRC-64/XZ: the nine
// digits "123456789" give 0x995DC9BBDF1939FA).
#pragma once

#include <cstdint>

namespace Halvorn {

// Sets the register to its start value, all ones.
void Crc64Init(std::uint64_t& state);

// Runs the bytes through the register, in order; a count of 0 or less
// changes nothing. Longer buffers go through in pieces.
void Crc64Update(std::uint64_t& state, const std::uint8_t* bytes, std::int32_t count);

} // namespace Halvorn
