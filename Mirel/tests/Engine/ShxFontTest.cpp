/*
 * Writes small glyph files into a test folder and checks what ShxFont loads from them. A file
 * starts with an 8-byte header whose bytes 4 to 7 say where the index lies; glyph bytes follow,
 * then a 32-bit state and 16-byte index records. The tests patch or cut the byte image before the
 * constructor reads it, so damage shows up in state, in records or in what GlyphData returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Engraving/ShxFont.h"
#include "FontFiles.h"

using namespace Halvorn::Mirel;
using namespace FontFiles;

namespace {

struct OwnFonts : FontFolder {};

// "abc" (code 65) at 8, "xy" (code 64) at 11, the state at 13.
Bytes Fixture(std::int32_t state = 0)
{
    return OwnFontFile({{65, {'a', 'b', 'c'}}, {64, {'x', 'y'}}}, state);
}

} // namespace

TEST_F(OwnFonts, IndexAndGlyphs)
{
    const Bytes file = Fixture();
    // Header 8, glyph bytes 3 + 2, state 4 and two records of 16 make 49. The patch positions and
    // cut lengths in the other tests rest on this layout.
    ASSERT_EQ(file.size(), 13u + 4 + 32);
    ShxFont font(Write("f.pwfo", file));
    EXPECT_EQ(font.state, 0);
    ASSERT_EQ(font.records.size(), 2u);
    EXPECT_EQ(font.records[0].code, 65);
    EXPECT_EQ(font.records[0].offset, 8);
    EXPECT_EQ(font.records[0].length, 3);
    EXPECT_EQ(font.records[1].offset, 11);
    // GlyphData closes the bytes with a 0, so a glyph of length 3 returns four bytes.
    EXPECT_EQ(font.GlyphData(65), (Bytes{'a', 'b', 'c', 0}));
    EXPECT_EQ(font.GlyphData(64), (Bytes{'x', 'y', 0}));
    EXPECT_EQ(font.GlyphData(66), (Bytes{'x', 'y', 0})); // the at sign stands in
}

TEST_F(OwnFonts, DamagedFilesAreUnusableOrLoseGlyphs)
{
    struct Case {
        const char* what;
        std::size_t at;      // a byte to change
        std::uint32_t value; // its 32-bit value from there
        std::int32_t state;
        std::size_t records;
        Bytes glyph65;
    };
    // Position 17 + 8 is the offset field of the first record, the one for code 65. Both records
    // stay listed when it is bad, and code 65 then gets the glyph of code 64.
    const Case cases[] = {
        {"a negative state", 13, 0xFFFFFFFFu, -1, 0, {}},
        {"an index offset past the end", 4, 1000, -1, 0, {}},
        {"a negative index offset", 4, 0x80000000u, -1, 0, {}},
        {"glyph data past the end counts as missing", 17 + 8, 5000, 0, 2, {'x', 'y', 0}},
        {"a negative glyph offset counts as missing", 17 + 8, 0xFFFFFFF0u, 0, 2, {'x', 'y', 0}},
    };
    for (const Case& c : cases) {
        Bytes file = Fixture();
        Put32(file, c.at, c.value);
        ShxFont font(Write("d.pwfo", file));
        EXPECT_EQ(font.state, c.state) << c.what;
        EXPECT_EQ(font.records.size(), c.records) << c.what;
        EXPECT_EQ(font.GlyphData(65), c.glyph65) << c.what;
    }
}

TEST_F(OwnFonts, AMissingFileIsUnusable)
{
    ShxFont font((dir / "none.pwfo").string());
    EXPECT_EQ(font.state, -1);
    EXPECT_TRUE(font.GlyphData(65).empty());
}

// Every cut-off copy is unusable or holds fewer whole records; a partial
// record at the end is left out.
TEST_F(OwnFonts, TruncatedFilesNeverReadPastTheirEnd)
{
    const Bytes full = Fixture();
    for (std::size_t n = 0; n <= full.size(); ++n) {
        ShxFont font(Write("t.pwfo", Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))));
        // The state ends at byte 16, so 17 is the shortest usable length. From there 16 more bytes
        // bring one record: n = 32 gives 0, 33 gives 1 and 49 gives 2.
        if (n < 17) {
            EXPECT_EQ(font.state, -1) << n;
            continue;
        }
        EXPECT_EQ(font.state, 0) << n;
        EXPECT_EQ(font.records.size(), (n - 17) / 16) << n;
    }
}

// Two fonts read their own files.
TEST_F(OwnFonts, EachFontKeepsItsOwnFile)
{
    auto first = std::make_unique<ShxFont>(Write("a.pwfo", OwnFontFile({{65, {'a'}}}, 0)));
    ShxFont second(Write("b.pwfo", OwnFontFile({{65, {'b'}}}, 0)));
    EXPECT_EQ(first->GlyphData(65), (Bytes{'a', 0}));
    // The first font is gone before the second is read, so bytes shared between them would show.
    first.reset();
    EXPECT_EQ(second.GlyphData(65), (Bytes{'b', 0}));
}
