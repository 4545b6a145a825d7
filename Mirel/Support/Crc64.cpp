/*
 * Computes a CRC-64 byte by byte with a table built at compile time. The caller owns the register:
 * Crc64Init comes first, then Crc64Update for each piece in order, and the caller complements the
 * final value.
 */
#include "Support/Crc64.h"

#include <array>

namespace Halvorn {

namespace {

constexpr std::array<std::uint64_t, 256> MakeTable()
{
    std::array<std::uint64_t, 256> table{};
    for (std::uint64_t i = 0; i < 256; ++i) {
        std::uint64_t entry = i;
        // Eight single-bit steps, lowest bit first, folded into one lookup.
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1u) != 0 ? (entry >> 1) ^ 0xC96C5795D7870F42ull : entry >> 1;
        table[i] = entry;
    }
    return table;
}

constexpr std::array<std::uint64_t, 256> crcTable = MakeTable();

} // namespace

void Crc64Init(std::uint64_t& state)
{
    state = ~std::uint64_t{0};
}

void Crc64Update(std::uint64_t& state, const std::uint8_t* bytes, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i)
        state = (state >> 8) ^ crcTable[(state ^ bytes[i]) & 0xFFu];
}

} // namespace Halvorn
