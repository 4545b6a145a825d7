// The glyph table of an SHX shape font file, plain or bigfont: one entry
// per shape with its number, its definition record and the shape bytes
// behind the record's name. The one reader of SHX files: the engine's shape
// fonts and the panel's engraving fonts both read through it.
//
// Reading is bounded by the file: nothing is read past its end, and the
// table keeps the file's bytes once; the records and shape bytes of the
// entries are views into them, so that a file whose index names the same
// bytes many times takes no more memory than its own size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Halvorn::Mirel {

struct ShapeGlyph {
    std::uint16_t number = 0; // the shape number (character code)
    std::uint16_t length = 0; // the length of the shape bytes
    std::uint32_t offset = 0; // the definition's file offset (bigfont files)
    // The definition as read; empty when it lies outside the file or has no
    // zero byte to end its name.
    std::span<const std::uint8_t> record;
    // The shape bytes: the record behind its name and zero byte.
    std::span<const std::uint8_t> bytes;

    // The text of the record up to its zero byte; empty for an entry
    // without record.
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
    void Parse(std::vector<std::uint8_t> data);
    // The first entry with that number; none when there is none.
    const ShapeGlyph* Find(std::uint16_t number) const;
    // The position in entries of the first entry with that number; -1 when
    // there is none (a number beyond 16 bits among them).
    std::int64_t IndexOf(std::int64_t number) const;
    // The name of the first entry with number 0; empty without one.
    std::string FontName() const;

private:
    // Back to the table of a file that cannot be read.
    void Clear();

    // The file's bytes, shared by the copies of the table.
    std::shared_ptr<const std::vector<std::uint8_t>> data_;
    // The position of each number's first entry.
    std::map<std::uint16_t, std::size_t> first_;
};

} // namespace Halvorn::Mirel
