// Reading the engine's own font files; every field is decoded byte by byte
// and checked against the file's length.
#include "Engine/Engraving/ShxFont.h"

#include <fstream>
#include <iterator>

namespace Halvorn::Mirel {

namespace {

constexpr std::size_t headerSize = 8;
constexpr std::size_t recordSize = 16;
constexpr std::int32_t missingCode = 64;

std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8) |
           (static_cast<std::uint32_t>(d[at + 2]) << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

std::int32_t I32(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return static_cast<std::int32_t>(U32(d, at));
}

} // namespace

ShxFont::ShxFont(std::string fontPath) : path(std::move(fontPath))
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data_.size() < headerSize)
        return;
    const std::int32_t indexAt = I32(data_, 4);
    // The four bytes of the state must lie inside the file; the sign is tested before the cast to
    // an unsigned type.
    if (indexAt < 0 || static_cast<std::size_t>(indexAt) + 4 > data_.size())
        return;
    const auto at = static_cast<std::size_t>(indexAt);
    const std::int32_t fontState = I32(data_, at);
    if (fontState < 0)
        return;
    // r starts at or before the end and moves only when a whole record fits, so the subtraction
    // cannot wrap. With 40 bytes left, two records are read and 8 bytes ignored.
    for (std::size_t r = at + 4; data_.size() - r >= recordSize; r += recordSize) {
        ShxGlyphRecord record;
        record.code = I32(data_, r);
        record.value = I32(data_, r + 4);
        record.offset = I32(data_, r + 8);
        record.length = static_cast<std::uint16_t>(data_[r + 12] | (data_[r + 13] << 8));
        records.push_back(record);
    }
    // Set last, so each early return above leaves the font at -1.
    state = fontState;
}

const ShxGlyphRecord* ShxFont::Find(std::int32_t code) const
{
    for (const ShxGlyphRecord& r : records)
        if (r.code == code)
            return &r;
    return nullptr;
}

std::vector<std::uint8_t> ShxFont::DataOf(const ShxGlyphRecord& record) const
{
    // The order matters: a negative offset is refused before its cast, and one past the end before
    // the subtraction.
    if (record.offset < 0 || static_cast<std::size_t>(record.offset) > data_.size() ||
        record.length > data_.size() - static_cast<std::size_t>(record.offset))
        return {};
    const auto from = data_.begin() + record.offset;
    std::vector<std::uint8_t> out(from, from + record.length);
    // The closing zero makes even a record of length 0 return one byte, so an empty result can
    // only mean data outside the file.
    out.push_back(0);
    return out;
}

std::vector<std::uint8_t> ShxFont::GlyphData(std::int32_t code) const
{
    if (state < 0)
        return {};
    if (const ShxGlyphRecord* r = Find(code)) {
        std::vector<std::uint8_t> out = DataOf(*r);
        if (!out.empty())
            return out;
    }
    if (const ShxGlyphRecord* r = Find(missingCode))
        return DataOf(*r);
    return {};
}

} // namespace Halvorn::Mirel
