// Little-endian fields of panel-file records, packed without gaps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Halvorn::PWCore {

// Writes the value's bytes, lowest first, at out.
template <class T>
void PutLittleEndian(std::uint8_t* out, T value)
{
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(u & 0xFFu);
        u = static_cast<U>(u >> 8);
    }
}

// The value whose bytes, lowest first, stand at in.
template <class T>
T GetLittleEndian(const std::uint8_t* in)
{
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        u = static_cast<U>((u << 8) | in[i]);
    return static_cast<T>(u);
}

// The 6-byte header in front of every record: its type and the number of
// bytes that follow for it.
struct RecordHeader {
    std::uint16_t type = 0;
    std::uint32_t length = 0;
};

inline constexpr std::size_t RecordHeaderSize = 6;

} // namespace Halvorn::PWCore
