// The glyph table of an SHX shape font file, plain or bigfont: one entry
// per shape with its number, its definition record and the shape bytes
// behind the record's name. Reading is bounded by the file: nothing is read
// past its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn::Mirel {

struct ShapeGlyph {
    std::uint16_t number = 0;         // the shape number (character code)
    std::uint16_t length = 0;         // the length of the shape bytes
    std::uint32_t offset = 0;         // the definition's file offset (bigfont files)
    std::vector<std::uint8_t> record; // the definition as read; empty when it lies outside the file
    std::vector<std::uint8_t> bytes;  // the shape bytes: record behind its name and zero byte

    // The text of record up to its first zero byte; empty for a record
    // without one (whose bytes are then the whole record).
    std::string Name() const;
};

struct ShapeGlyphTable {
    bool bigFont = false;
    // The number of entries; -1 when the file cannot be opened or its header
    // or index runs past the file's end.
    std::int32_t count = -1;
    std::vector<ShapeGlyph> entries;

    // Fills the table from the file at path (case kept as given). A
    // definition that runs past the end of the file gets no record.
    void Read(const std::string& path);
    // Fills the table from the file's bytes.
    void Parse(const std::vector<std::uint8_t>& data);
    // The first entry with that number; none when there is none.
    const ShapeGlyph* Find(std::uint16_t number) const;
    // The name of the first entry with number 0; empty without one.
    std::string FontName() const;
};

} // namespace Halvorn::Mirel
