#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/ShapeGlyphTable.h"

using namespace Halvorn::Mirel;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Shape {
    std::uint16_t number;
    Bytes record; // name, zero byte, shape bytes
};

Bytes Record(const std::string& name, const Bytes& shape)
{
    Bytes r(name.begin(), name.end());
    r.push_back(0);
    r.insert(r.end(), shape.begin(), shape.end());
    return r;
}

// The information entry "F" (above 10), 'A' and the space.
const std::vector<Shape> fixtureShapes = {
    {0, Record("F", {10, 0})},
    {'A', Record("A", {0x14, 0x02, 0x10, 0x00})},
    {' ', Record("SP", {0x02, 0x80, 0x00})},
};

void Put16(Bytes& d, std::size_t at, std::uint32_t v)
{
    d[at] = static_cast<std::uint8_t>(v & 0xFF);
    d[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

Bytes PlainFile(const std::vector<Shape>& shapes)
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

Bytes BigFontFile(const std::vector<Shape>& shapes)
{
    Bytes d(51 + 8 * shapes.size(), ' ');
    const std::string head = "AutoCAD-86 bigfont 1.0";
    std::copy(head.begin(), head.end(), d.begin());
    Put16(d, 27, static_cast<std::uint32_t>(shapes.size()));
    // Definitions in reverse order, so that only the offsets find them.
    std::vector<std::uint32_t> offsets(shapes.size());
    for (std::size_t i = shapes.size(); i-- > 0;) {
        offsets[i] = static_cast<std::uint32_t>(d.size());
        d.insert(d.end(), shapes[i].record.begin(), shapes[i].record.end());
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::size_t at = 51 + 8 * i;
        Put16(d, at, shapes[i].number);
        Put16(d, at + 2, static_cast<std::uint32_t>(shapes[i].record.size()));
        Put16(d, at + 4, offsets[i] & 0xFFFF);
        Put16(d, at + 6, offsets[i] >> 16);
    }
    return d;
}

struct GlyphFiles : ::testing::Test {
    std::filesystem::path dir;

    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("shape-glyphs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

} // namespace

TEST_F(GlyphFiles, BothLayoutsGiveTheSameGlyphs)
{
    for (const bool big : {false, true}) {
        ShapeGlyphTable table;
        table.Read(Write("f.shx", big ? BigFontFile(fixtureShapes) : PlainFile(fixtureShapes)));
        EXPECT_EQ(table.bigFont, big);
        ASSERT_EQ(table.count, 3);
        EXPECT_EQ(table.FontName(), "F");
        const ShapeGlyph* a = table.Find('A');
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->bytes, (Bytes{0x14, 0x02, 0x10, 0x00}));
        EXPECT_EQ(a->length, 4);
        EXPECT_EQ(a->Name(), "A");
        EXPECT_EQ(table.Find(0)->bytes.front(), 10);
        EXPECT_EQ(table.Find('B'), nullptr);
    }
}

TEST_F(GlyphFiles, AMissingFileHasNoTable)
{
    ShapeGlyphTable table;
    table.Read((dir / "missing.shx").string());
    EXPECT_EQ(table.count, -1);
    EXPECT_TRUE(table.FontName().empty());
}

TEST(ShapeGlyphRecords, ARecordWithoutZeroByteIsAllShapeBytes)
{
    ShapeGlyphTable table;
    table.Parse(PlainFile({{'A', {0x14, 0x10}}}));
    ASSERT_EQ(table.count, 1);
    EXPECT_EQ(table.entries[0].Name(), "");
    EXPECT_EQ(table.entries[0].bytes, (Bytes{0x14, 0x10}));
}

TEST(ShapeGlyphRecords, ADefinitionOutsideTheFileGetsNoRecord)
{
    Bytes big = BigFontFile(fixtureShapes);
    Put16(big, 51 + 8 + 4, 0xFFF0); // 'A' far past the end
    ShapeGlyphTable table;
    table.Parse(big);
    ASSERT_EQ(table.count, 3);
    EXPECT_TRUE(table.Find('A')->record.empty());
    EXPECT_TRUE(table.Find('A')->bytes.empty());
    EXPECT_EQ(table.FontName(), "F");
}

// Every truncated copy reads as no table or as fewer whole glyphs.
TEST(ShapeGlyphRecords, TruncatedFilesNeverReadPastTheirEnd)
{
    for (const bool big : {false, true}) {
        const Bytes full = big ? BigFontFile(fixtureShapes) : PlainFile(fixtureShapes);
        for (std::size_t n = 0; n < full.size(); ++n) {
            ShapeGlyphTable table;
            table.Parse(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)));
            if (table.count < 0)
                continue;
            std::size_t whole = 0;
            for (const ShapeGlyph& g : table.entries)
                whole += g.record.empty() ? 0 : 1;
            EXPECT_LT(whole, fixtureShapes.size()) << big << " " << n;
        }
    }
}
