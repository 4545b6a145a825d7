#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Engraving/ShapeGlyphTable.h"
#include "FontFiles.h"

using namespace Halvorn::Mirel;

using namespace FontFiles;

namespace {
struct GlyphFiles : FontFolder {};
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
