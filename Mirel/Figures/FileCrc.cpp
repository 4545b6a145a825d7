/*
 * Computes a file's checksum by running a register over blocks of 2000 bytes with a table built at
 * compile time. The register carries over from block to block, so the block size does not affect
 * the result.
 */
#include "Figures/FileCrc.h"

#include <array>
#include <cstdio>
#include <memory>

namespace Halvorn::Mirel {

namespace {
constexpr std::array<std::uint32_t, 256> CrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        // The byte starts in the top eight bits because bits leave from the top: entry 1 shifts
        // seven times, then folds once to 0x04C11DB7.
        std::uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> crcTable = CrcTable();

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
} // namespace

void Crc32Init(std::uint32_t& crc)
{
    crc = 0xFFFFFFFFu;
}

void Crc32Update(std::uint32_t& crc, const unsigned char* bytes, std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i)
        crc = (crc << 8) ^ crcTable[((crc >> 24) ^ bytes[i]) & 0xFFu];
}

std::optional<std::uint32_t> FileCrc(const std::filesystem::path& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
    if (!file)
        return std::nullopt;
    std::uint32_t crc;
    Crc32Init(crc);
    unsigned char block[2000];
    for (;;) {
        const std::size_t n = std::fread(block, 1, sizeof block, file.get());
        Crc32Update(crc, block, static_cast<std::int64_t>(n));
        // A short read means end or error, which ferror tells apart after the loop.
        if (n < sizeof block)
            break;
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return ~crc;
}

} // namespace Halvorn::Mirel
