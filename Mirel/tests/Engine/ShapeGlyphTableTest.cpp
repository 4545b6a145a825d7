#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Engraving/ShapeGlyphTable.h"
#include "FontFiles.h"

using namespace Halvorn::Mirel;

using namespace FontFiles;

namespace {
struct GlyphFiles : FontFolder {};

Bytes BytesOf(std::span<const std::uint8_t> bytes)
{
    return Bytes(bytes.begin(), bytes.end());
}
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
        EXPECT_EQ(BytesOf(a->bytes), (Bytes{0x14, 0x02, 0x10, 0x00}));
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

// A record whose name has no zero to end it is damaged: its bytes are not
// read as shape bytes.
TEST(ShapeGlyphRecords, ARecordWithoutZeroByteHasNoShapeBytes)
{
    ShapeGlyphTable table;
    table.Parse(PlainFile({{'A', {0x14, 0x10}}, {'B', Record("B", {0x24, 0})}}));
    ASSERT_EQ(table.count, 2);
    EXPECT_EQ(table.entries[0].Name(), "");
    EXPECT_TRUE(table.entries[0].record.empty());
    EXPECT_TRUE(table.entries[0].bytes.empty());
    EXPECT_EQ(table.entries[0].length, 0);
    EXPECT_EQ(BytesOf(table.Find('B')->bytes), (Bytes{0x24, 0}));
}

// Entries that name the same bytes share them, and a copy of the table
// keeps its glyphs' bytes when the original is gone.
TEST(ShapeGlyphRecords, EntriesShareTheFilesBytes)
{
    Bytes big = BigFontFile({{0, Record("F", {10, 0})}, {'A', Record("A", {0x14, 0})}, {'B', Record("B", {0x24, 0})}});
    // 'B' (the third index entry) names the bytes of 'A' (the second).
    std::copy_n(big.begin() + 51 + 8 + 4, 4, big.begin() + 51 + 16 + 4);
    ShapeGlyphTable copy;
    {
        ShapeGlyphTable table;
        table.Parse(big);
        ASSERT_EQ(table.count, 3);
        EXPECT_EQ(table.Find('B')->bytes.data(), table.Find('A')->bytes.data());
        copy = table;
    }
    EXPECT_EQ(BytesOf(copy.Find('B')->bytes), (Bytes{0x14, 0}));
    EXPECT_EQ(copy.FontName(), "F");
}

// A number beyond 16 bits is none of the table's, not its lower 16 bits.
TEST(ShapeGlyphRecords, NumbersBeyondSixteenBitsAreNotFound)
{
    ShapeGlyphTable table;
    table.Parse(PlainFile(fixtureShapes));
    EXPECT_EQ(table.IndexOf('A'), 1);
    for (const std::int64_t number : {0x10000 + 'A', -1, -0xFFBF})
        EXPECT_EQ(table.IndexOf(number), -1) << number;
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

// An index that runs past the end of the file is no table, not the part of
// it that fits.
TEST(ShapeGlyphRecords, AnIndexPastTheFileEndIsNoTable)
{
    for (const bool big : {false, true}) {
        Bytes cut = big ? BigFontFile(fixtureShapes) : PlainFile(fixtureShapes);
        Put16(cut, big ? 27 : 28, 4);
        cut.resize((big ? 51 + 8 * 3 : 30 + 4 * 3) + 2);
        ShapeGlyphTable table;
        table.Parse(cut);
        EXPECT_EQ(table.count, -1) << big;
        EXPECT_TRUE(table.entries.empty()) << big;
    }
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
