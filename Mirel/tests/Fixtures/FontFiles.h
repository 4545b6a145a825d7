// Hand-made font files for the font tests: plain and bigfont shape files
// and the engine's own font files, written byte by byte into a folder that
// each test makes for itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace FontFiles {

using Bytes = std::vector<std::uint8_t>;

struct Shape {
    std::uint16_t number;
    Bytes record; // name, zero byte, shape bytes
};

inline Bytes Record(const std::string& name, const Bytes& shape)
{
    Bytes r(name.begin(), name.end());
    r.push_back(0);
    r.insert(r.end(), shape.begin(), shape.end());
    return r;
}

// The information entry "F" (above 10), 'A' (a vector up, pen up, a vector
// right) and the space (pen up, eight units right).
inline const std::vector<Shape> fixtureShapes = {
    {0, Record("F", {10, 0})},
    {'A', Record("A", {0x14, 0x02, 0x10, 0x00})},
    {' ', Record("SP", {0x02, 0x80, 0x00})},
};

inline void Put16(Bytes& d, std::size_t at, std::uint32_t v)
{
    d[at] = static_cast<std::uint8_t>(v & 0xFF);
    d[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

inline void Put32(Bytes& d, std::size_t at, std::uint32_t v)
{
    Put16(d, at, v & 0xFFFF);
    Put16(d, at + 2, v >> 16);
}

// A plain shape file: header, index of number and length, definitions.
inline Bytes PlainFile(const std::vector<Shape>& shapes)
{
    Bytes d(30 + 4 * shapes.size(), ' ');
    const std::string head = "AutoCAD-86 shapes 1.0";
    std::copy(head.begin(), head.end(), d.begin());
    Put16(d, 28, static_cast<std::uint32_t>(shapes.size()));
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Put16(d, 30 + 4 * i, shapes[i].number);
        Put16(d, 32 + 4 * i, static_cast<std::uint32_t>(shapes[i].record.size()));
        d.insert(d.end(), shapes[i].record.begin(), shapes[i].record.end());
    }
    return d;
}

// A bigfont file whose definitions lie in reverse order, so that only the
// index offsets find them.
inline Bytes BigFontFile(const std::vector<Shape>& shapes)
{
    Bytes d(51 + 8 * shapes.size(), ' ');
    const std::string head = "AutoCAD-86 bigfont 1.0";
    std::copy(head.begin(), head.end(), d.begin());
    Put16(d, 27, static_cast<std::uint32_t>(shapes.size()));
    std::vector<std::uint32_t> offsets(shapes.size());
    for (std::size_t i = shapes.size(); i-- > 0;) {
        offsets[i] = static_cast<std::uint32_t>(d.size());
        d.insert(d.end(), shapes[i].record.begin(), shapes[i].record.end());
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::size_t at = 51 + 8 * i;
        Put16(d, at, shapes[i].number);
        Put16(d, at + 2, static_cast<std::uint32_t>(shapes[i].record.size()));
        Put32(d, at + 4, offsets[i]);
    }
    return d;
}

struct OwnGlyph {
    std::int32_t code;
    Bytes data;
};

// An own font file: 8-byte header with the index offset at byte 4, the
// glyph data, then the state and one 16-byte record per glyph.
inline Bytes OwnFontFile(const std::vector<OwnGlyph>& glyphs, std::int32_t state)
{
    Bytes d(8, 0);
    std::vector<std::uint32_t> offsets;
    for (const OwnGlyph& g : glyphs) {
        offsets.push_back(static_cast<std::uint32_t>(d.size()));
        d.insert(d.end(), g.data.begin(), g.data.end());
    }
    Put32(d, 4, static_cast<std::uint32_t>(d.size()));
    const std::size_t at = d.size();
    d.resize(at + 4 + 16 * glyphs.size(), 0);
    Put32(d, at, static_cast<std::uint32_t>(state));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::size_t r = at + 4 + 16 * i;
        Put32(d, r, static_cast<std::uint32_t>(glyphs[i].code));
        Put32(d, r + 8, offsets[i]);
        Put16(d, r + 12, static_cast<std::uint32_t>(glyphs[i].data.size()));
    }
    return d;
}

// A folder of its own for each test, removed afterwards.
struct FontFolder : ::testing::Test {
    std::filesystem::path dir;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("font-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const Bytes& data)
    {
        const std::filesystem::path p = dir / name;
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return p.string();
    }
};

} // namespace FontFiles
