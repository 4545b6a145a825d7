// A font file of the engine's own format: an 8-byte header whose bytes 4-7
// give the file offset of the index; at that offset the font's state (a
// negative state marks the font unusable), then one 16-byte record per glyph
// up to the end of the file: character code (bytes 0-3), a value kept with
// the glyph (4-7), the file offset of the glyph's data (8-11) and its length
// (12-13). All numbers little-endian.
//
// Each font reads its file into memory when it is made, so fonts do not
// share an open file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn::Mirel {

struct ShxGlyphRecord {
    std::int32_t code = 0;
    std::int32_t value = 0;
    std::int32_t offset = 0;
    std::uint16_t length = 0;
};

class ShxFont {
public:
    // Reads the file at path (case kept as given). state is -1 when the file
    // cannot be read, its index offset lies outside the file or the state
    // it holds is negative.
    explicit ShxFont(std::string path);

    // The first record with that code; none when there is none.
    const ShxGlyphRecord* Find(std::int32_t code) const;
    // The data of glyph code followed by a zero byte; the glyph of code 64
    // stands in for a code the font lacks, and a glyph whose data lies
    // outside the file counts as missing. Empty when neither is found.
    std::vector<std::uint8_t> GlyphData(std::int32_t code) const;

    std::string path;
    std::int32_t state = -1;
    // The index records in file order; a partial record at the file's end
    // is left out.
    std::vector<ShxGlyphRecord> records;

private:
    // The data of the record followed by a zero byte; empty when it lies
    // outside the file.
    std::vector<std::uint8_t> DataOf(const ShxGlyphRecord& record) const;

    std::vector<std::uint8_t> data_;
};

} // namespace Halvorn::Mirel
