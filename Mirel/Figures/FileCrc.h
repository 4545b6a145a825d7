// The checksum of a file's contents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace Halvorn::Mirel {

// The CRC-32/BZIP2 computed piece by piece: Crc32Init sets the register to
// 0xFFFFFFFF, Crc32Update runs it over count bytes (nothing for a count of
// 0 or less); the checksum is the complement of the register at the end.
void Crc32Init(std::uint32_t& crc);
void Crc32Update(std::uint32_t& crc, const unsigned char* bytes, std::int64_t count);

// The CRC-32/BZIP2 of the file's contents (polynomial 0x04C11DB7, most
// significant bit first, start 0xFFFFFFFF, complemented): "123456789" gives
// 0xFC891918. Nothing when the file cannot be opened or a read fails.
std::optional<std::uint32_t> FileCrc(const std::filesystem::path& path);

} // namespace Halvorn::Mirel
