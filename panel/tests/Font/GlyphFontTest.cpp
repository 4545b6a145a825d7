// The own glyph fonts: the index, glyph outlines read on demand, drawing and
// paths at the font scale, and damaged files.
#include "GlyphFontFixture.h"
#include "ImportFixtures.h"

#include "Display/DrawArea.h"
#include "Font/SvgFont.h"
#include "Panel/Model/LoadError.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using Halvorn::PWCore::TLoadError;
using Point = TDrawArea::Point;
using MilliPoint = Halvorn::Point<double, 0u>;
using TestSupport::GlyphFixture;
using TestSupport::GlyphFontFile;
using TestSupport::LineDrawing;

namespace {

// "A" and "B" share block 0, "C" (no contours) and "D" (a negative advance)
// block 1.
std::vector<GlyphFixture> Glyphs()
{
    // Each entry gives code, advance, block and outline. The tests count on these numbers: A runs
    // 1000000 right and then 2000000 up, B runs 2000000 right, and the codes stand in rising
    // order, so a place in this list is also the place expected in the index.
    return {
        {'A', 6000000, 0, LineDrawing({0, 0}, {{1000000, 0}, {1000000, 2000000}})},
        {'B', 3000000, 0, LineDrawing({0, 0}, {{2000000, 0}})},
        {'C', 5000000, 1, {}},
        {'D', -5, 1, LineDrawing({0, 0}, {{0, 1000000}})},
    };
}

// Outlines are read from the written file after the constructor has returned, so the scratch
// folder has to outlive the font: declare it first. A second call with the same folder uses the
// same file name again.
std::unique_ptr<TSVGFont> FontOf(const TestSupport::Scratch& scratch, const std::string& bytes)
{
    return std::make_unique<TSVGFont>(scratch.Write("g.pwf", bytes));
}

// The glyph is missing: no entry, no paths (end untouched), nothing drawn
// and the pen left.
void ExpectMissing(TSVGFont& font, std::int32_t code)
{
    EXPECT_EQ(font.LoadGlyph(code), nullptr);
    Point end(7, 7);
    EXPECT_TRUE(font.GetCharPaths(code, Point(0, 0), end).empty());
    EXPECT_EQ(end, Point(7, 7));
    // Zero gives the pen a known start, so the exact comparison holds as long as nothing at all is
    // added to it.
    font.PenX = 0;
    font.DrawChar(code);
    EXPECT_EQ(font.PenX, 0.0);
}

TEST(GlyphFont, ReadsTheIndexAndDrawsGlyphsAtTheFontScale)
{
    const TestSupport::Scratch scratch;
    const auto font = FontOf(scratch, GlyphFontFile(Glyphs()).Bytes());
    ASSERT_EQ(font->GetGlyphs().size(), 4u);
    EXPECT_EQ(font->GlyphIndex('C'), 2u);
    // The advance of -5 stored for D comes out of the index as 0.
    EXPECT_EQ(font->GetGlyphs()[3].Advance, 0);
    // Reading the index loads no outline; the entry gets one when the glyph is first asked for.
    EXPECT_EQ(font->GetGlyphs()[0].Outline, nullptr);

    font->SetHeight(7130400);
    Point end;
    // Point counts in thousandths of the path's unit. From x = 1000, A's outline ends at 1000 +
    // 1000000 = 1001000, which is 1001 in the path, while the next position adds the advance
    // instead: 1000 + 6000000 = 6001000.
    const std::vector<Halvorn::Path> a = font->GetCharPaths('A', Point(1000, 0), end);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Start(), MilliPoint(1, 0));
    EXPECT_EQ(a[0].EndPoint(), MilliPoint(1001, 2000));
    EXPECT_EQ(end, Point(6001000, 0));
    // The second outline of the same block, from its own offset.
    const std::vector<Halvorn::Path> b = font->GetCharPaths('B', Point(0, 0), end);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].EndPoint(), MilliPoint(2000, 0));
    // A glyph without contours advances; a raw glyph number is its code.
    EXPECT_TRUE(font->GetCharPaths('C', Point(0, 0), end).empty());
    EXPECT_EQ(end, Point(5000000, 0));
    EXPECT_EQ(font->GetCharPaths(-65, Point(0, 0), end).size(), 1u);
    EXPECT_EQ(end, Point(6000000, 0));

    font->SetHeight(3565200);
    // Half the height halves the outline and the advance but not the starting offset: 1 + 1000 / 2
    // = 501 in the path, and 1000 + 6000000 / 2 = 3001000 for the next position.
    const std::vector<Halvorn::Path> half = font->GetCharPaths('A', Point(1000, 0), end);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0].EndPoint(), MilliPoint(501, 1000));
    EXPECT_EQ(end, Point(3001000, 0));

    font->SetHeight(7130400);
    TDrawArea area;
    Point lower;
    Point upper;
    std::int32_t length = 0;
    // The pen moves 6000000 for A and 5000000 for C, so B's line runs from 11000000 to 13000000,
    // the upper x. The length adds up the drawn lines, not the advances: 3000000 for A, nothing
    // for C and 2000000 for B.
    font->DrawStrMeasured("ACB", Point(0, 0), lower, upper, length, area, 3);
    EXPECT_EQ(lower, Point(0, 0));
    EXPECT_EQ(upper, Point(13000000, 2000000));
    EXPECT_EQ(length, 5000000);
}

TEST(GlyphFont, MissingCodesGiveNothing)
{
    const TestSupport::Scratch scratch;
    const auto font = FontOf(scratch, GlyphFontFile(Glyphs()).Bytes());
    font->SetHeight(7130400);
    // The index look-up throws on an unknown code, while loading, paths and drawing answer with an
    // empty result.
    EXPECT_THROW(font->GlyphIndex('Z'), Halvorn::KeyError);
    ExpectMissing(*font, 'Z');
}

TEST(GlyphFont, OutlinesAreReadOnceAndKept)
{
    const TestSupport::Scratch scratch;
    const auto font = FontOf(scratch, GlyphFontFile(Glyphs()).Bytes());
    const SvgGlyph* first = font->LoadGlyph('A');
    ASSERT_NE(first, nullptr);
    const Halvorn::PenPartList* outline = first->Outline.get();
    // With the file gone, the second load of A has to come from memory. B lies in the same block
    // and must still fail, so the font may keep neither the block's data nor an open file from
    // which B could be read.
    std::filesystem::remove(scratch.path() / "g.pwf");
    const SvgGlyph* again = font->LoadGlyph('A');
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->Outline.get(), outline);
    EXPECT_EQ(outline->strokes.size(), 1u);
    // Not read before the file went: missing now, not a crash.
    EXPECT_EQ(font->LoadGlyph('B'), nullptr);
}

TEST(GlyphFont, SortsAnIndexOutOfCodeOrder)
{
    const TestSupport::Scratch scratch;
    GlyphFontFile file(Glyphs());
    // The records now run D, C, B, A. Each must move as a whole when sorted: if the codes alone
    // changed places, B would come out with another glyph's outline.
    std::reverse(file.records.begin(), file.records.end());
    const auto font = FontOf(scratch, file.Bytes());
    font->SetHeight(7130400);
    ASSERT_EQ(font->GetGlyphs().size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(font->GetGlyphs()[k].Code, static_cast<std::int32_t>('A' + k));
    Point end;
    const std::vector<Halvorn::Path> b = font->GetCharPaths('B', Point(0, 0), end);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].EndPoint(), MilliPoint(2000, 0));
}

struct IndexCase {
    const char* name;
    std::function<std::string()> bytes;
    // The load error's code; 0: an empty font without error.
    std::int32_t code;
};

TEST(GlyphFont, DamagedIndexes)
{
    const std::string good = GlyphFontFile(Glyphs()).Bytes();
    // The head is four magic bytes and a four-byte index offset, which is why the damaged variants
    // go on with good.substr(8). Offset 8 lies inside the file, but the first glyph block begins
    // there, not the index. A wrong or cut head leaves an empty font, while a bad index behind a
    // valid head makes the constructor throw.
    const IndexCase cases[] = {
        {"other magic", [&] { return "PG11" + good.substr(4); }, 0},
        {"shorter than the head", [] { return std::string("PG10\x08", 5); }, 0},
        {"index offset outside the file", [&] { return "PG10" + TestSupport::Le32(1 << 30) + good.substr(8); },
         Halvorn::PWCore::LoadErrorNotPanelFile},
        {"index offset on no stream", [&] { return "PG10" + TestSupport::Le32(8) + good.substr(8); },
         Halvorn::PWCore::LoadErrorNotPanelFile},
        {"count beyond the records", [] { return GlyphFontFile(Glyphs()).Bytes(0x7fffffff); },
         Halvorn::PWCore::LoadErrorBadData},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport::Scratch scratch;
        if (c.code == 0) {
            const auto font = FontOf(scratch, c.bytes());
            EXPECT_TRUE(font->GetGlyphs().empty());
            EXPECT_THROW(font->GlyphIndex('A'), Halvorn::KeyError);
            continue;
        }
        // EXPECT_THROW would check the type alone; catching the error lets its code be compared as
        // well.
        try {
            FontOf(scratch, c.bytes());
            ADD_FAILURE() << "no error";
        } catch (const TLoadError& error) {
            EXPECT_EQ(error.GetCode(), c.code);
        }
    }
}

struct GlyphCase {
    const char* name;
    // Damages the index record of "A" or the file's bytes.
    std::function<void(GlyphFontFile&)> record;
    std::function<void(std::string&)> bytes;
};

TEST(GlyphFont, AnUnreadableOutlineMakesTheGlyphMissing)
{
    // Each case sets one of the two functions; the empty one tests false and is skipped, since
    // calling it would throw. In the last case the size is four bytes at 10 to 13, so flipping
    // 0x40 in byte 13 changes it by 2^30.
    const GlyphCase cases[] = {
        {"block outside the file", [](GlyphFontFile& f) { f.records[0].blockOffset = 1 << 30; }, {}},
        {"negative block offset", [](GlyphFontFile& f) { f.records[0].blockOffset = -3; }, {}},
        {"block longer than the file", [](GlyphFontFile& f) { f.records[0].blockOffset = 4; }, {}},
        {"offset past the block's data", [](GlyphFontFile& f) { f.records[0].offsetInBlock = 60000; }, {}},
        // The high byte of the first block's stored size: a size no
        // compression gives.
        {"bad block", {}, [](std::string& bytes) { bytes[8 + 2 + 3] ^= 0x40; }},
    };
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport::Scratch scratch;
        GlyphFontFile file(Glyphs());
        if (c.record)
            c.record(file);
        // Damage to a record has to be done before this call, which turns the records into bytes;
        // damage to the bytes can come only after it.
        std::string bytes = file.Bytes();
        if (c.bytes)
            c.bytes(bytes);
        const auto font = FontOf(scratch, bytes);
        font->SetHeight(7130400);
        // Asked twice, because a failed read must not leave a half-filled entry that the next
        // request takes for a loaded outline.
        ExpectMissing(*font, 'A');
        ExpectMissing(*font, 'A');
        // The other block stays readable.
        EXPECT_NE(font->LoadGlyph('D'), nullptr);
    }
}

} // namespace

TEST(GlyphFont, TheScaleFollowsTheLastHeight)
{
    const TestSupport::Scratch scratch;
    const auto font = FontOf(scratch, GlyphFontFile(Glyphs()).Bytes());
    struct Case {
        std::int32_t height;
        double scale;
    };
    // Set one after the other: each height replaces the scale.
    for (const Case& c :
         {Case{7130400, 1.0}, Case{5000, 0.00070122293}, Case{5000, 0.00070122293}, Case{14260800, 2.0}}) {
        // The scale is height / 7130400, so 5000 gives 0.00070122293. If heights multiplied up,
        // the repeated 5000 would give about 4.9e-7.
        font->SetHeight(c.height);
        EXPECT_NEAR(font->GetScale(), c.scale, 1e-11) << c.height;
    }
}
