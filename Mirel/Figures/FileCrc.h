// The checksum of a file's contents.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Halvorn::Mirel {

// The CRC-32/BZIP2 of the file's contents (polynomial 0x04C11DB7, most
// significant bit first, start 0xFFFFFFFF, complemented): "123456789" gives
// 0xFC891918. Nothing when the file cannot be opened or a read fails.
std::optional<std::uint32_t> FileCrc(const std::filesystem::path& path);

} // namespace Halvorn::Mirel
