// Reading the glyph table of SHX shape files. Fields are little-endian and
// decoded byte by byte; every read is checked against the file's length.
#include "Engine/Engraving/ShapeGlyphTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace Halvorn::Mirel {

namespace {

constexpr std::string_view bigFontSignature = "AutoCAD-86 bigfont 1.0";
constexpr std::size_t plainCountAt = 28;
constexpr std::size_t plainIndexAt = 30;
constexpr std::size_t bigCountAt = 27;
constexpr std::size_t bigIndexAt = 51;

std::uint16_t U16(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
}

std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8) |
           (static_cast<std::uint32_t>(d[at + 2]) << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

// The record from at, length bytes, split behind its name; nothing when it
// does not lie wholly inside the data or its name has no closing zero.
void TakeRecord(ShapeGlyph& glyph, const std::vector<std::uint8_t>& d, std::size_t at, std::size_t length)
{
    // Testing at first keeps the subtraction from wrapping round, and no sum is formed that could
    // overflow.
    if (length == 0 || at > d.size() || length > d.size() - at)
        return;
    const std::span<const std::uint8_t> record(d.data() + at, length);
    const auto zero = std::find(record.begin(), record.end(), std::uint8_t{0});
    if (zero == record.end())
        return;
    glyph.record = record;
    // The added 1 steps over the zero byte: a 6-byte record with a 2-letter name leaves 3 shape
    // bytes. A zero in last place leaves none.
    glyph.bytes = record.subspan(static_cast<std::size_t>(zero - record.begin()) + 1);
    glyph.length = static_cast<std::uint16_t>(glyph.bytes.size());
}

} // namespace

std::string ShapeGlyph::Name() const
{
    const auto zero = std::find(record.begin(), record.end(), std::uint8_t{0});
    if (zero == record.end())
        return {};
    return std::string(record.begin(), zero);
}

void ShapeGlyphTable::Clear()
{
    bigFont = false;
    count = -1;
    entries.clear();
    first_.clear();
    data_.reset();
}

void ShapeGlyphTable::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Clear();
        return;
    }
    Parse(std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

void ShapeGlyphTable::Parse(std::vector<std::uint8_t> data)
{
    // Starting from the cleared state means that each early return below leaves count at -1 and no
    // entries.
    Clear();
    // The bytes move to their final place on the heap before any view is taken, so the spans in
    // entries stay valid when the table is copied or moved.
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(data));
    const std::vector<std::uint8_t>& d = *shared;
    bigFont =
        d.size() >= bigFontSignature.size() && std::equal(bigFontSignature.begin(), bigFontSignature.end(), d.begin());
    const std::size_t countAt = bigFont ? bigCountAt : plainCountAt;
    const std::size_t indexAt = bigFont ? bigIndexAt : plainIndexAt;
    // Both kinds of entry begin with number and length, 2 bytes each; a bigfont entry adds a
    // 4-byte offset.
    const std::size_t entrySize = bigFont ? 8 : 4;
    if (d.size() < countAt + 2)
        return;
    const std::size_t n = U16(d, countAt);
    // The first test keeps the subtraction from wrapping. A plain file of 100 bytes has 70 behind
    // the header, room for 17 entries at most.
    if (d.size() < indexAt || (d.size() - indexAt) / entrySize < n)
        return;
    entries.resize(n);
    // Plain files store no offsets: their records follow the index back to back. With 3 entries
    // the first record starts at 30 + 4 * 3 = 42.
    std::size_t next = indexAt + entrySize * n;
    for (std::size_t i = 0; i < n; ++i) {
        ShapeGlyph& glyph = entries[i];
        const std::size_t at = indexAt + entrySize * i;
        glyph.number = U16(d, at);
        const std::size_t length = U16(d, at + 2);
        if (bigFont) {
            glyph.offset = U32(d, at + 4);
            TakeRecord(glyph, d, glyph.offset, length);
        } else {
            TakeRecord(glyph, d, next, length);
            // Advances even when the record was refused, so that each position depends only on the
            // lengths before it.
            next += length;
        }
        // emplace leaves an existing key alone, so the first of several entries with one number
        // wins.
        first_.emplace(glyph.number, i);
    }
    count = static_cast<std::int32_t>(n);
    data_ = std::move(shared);
}

const ShapeGlyph* ShapeGlyphTable::Find(std::uint16_t number) const
{
    const std::int64_t index = IndexOf(number);
    return index < 0 ? nullptr : &entries[static_cast<std::size_t>(index)];
}

std::int64_t ShapeGlyphTable::IndexOf(std::int64_t number) const
{
    // Without this test the cast would turn 65536 into 0 and find the wrong entry.
    if (number < 0 || number > 0xFFFF)
        return -1;
    const auto found = first_.find(static_cast<std::uint16_t>(number));
    return found == first_.end() ? -1 : static_cast<std::int64_t>(found->second);
}

std::string ShapeGlyphTable::FontName() const
{
    // The entry numbered 0 carries the font's name in place of a character's.
    const ShapeGlyph* info = Find(0);
    return info ? info->Name() : std::string{};
}

} // namespace Halvorn::Mirel
