/*
 * Sets text in a tiny stroke font and checks where the glyphs land, how glyphs are shared and what
 * engraving them costs. The fixture equips the engine and registers the font; a test then sets the
 * text parameters before it adds text, and reads the lines, placements and boxes back from the
 * engine. Glyphs come from a GlyphCache that engines on a thread share, so the fixture empties it
 * before and after each test. At height 10000 one font unit is 1000, which makes an 'E' 4000 wide.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Engraving/EngravingGlyph.h"
#include "Engine/Engraving/EngravingTextLine.h"
#include "Engine/Engraving/GlyphCache.h"
#include "Engine/MirelEngine.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "FontFiles.h"
#include "Repair/MillingHelpers.h"

using namespace Halvorn::Mirel;
using namespace FontFiles;

namespace {

// A single-line font (above 10): 'E' a stroke 4 units right, 'I' one 10
// units up with an advance of 4; the space 8 units.
struct EngravingText : FontFolder {
    EngravingText()
    {
        helpers.Equip(engine);
        // The cache outlives the single test, and leftover glyphs would upset the counts that
        // CachedGlyphCount is compared with.
        GlyphCache::Get().Clear();
        engine.TimeEstimator().rapidAcceleration = engine.TimeEstimator().normalAcceleration = 680;
        engine.TimeEstimator().rapidFeed = engine.TimeEstimator().normalFeed = 55.0;
    }
    ~EngravingText() override { GlyphCache::Get().Clear(); }
    // The base class goes first because Write needs its folder. Loading happens here and not in
    // the constructor because ASSERT_EQ returns from the function, which a constructor does not
    // allow.
    void SetUp() override
    {
        FontFolder::SetUp();
        const std::vector<Shape> shapes = {{0, Record("F", {10, 0})},
                                           {' ', Record("SP", {0x02, 0x80, 0})},
                                           {'E', Record("E", {0x40, 0})},
                                           {'I', Record("I", {0xA4, 0x02, 0x40, 0})}};
        ASSERT_EQ(engine.LoadFontFile(Write("lines.shx", PlainFile(shapes)), -1, true), 2);
    }
    const EngravingTextLine& Line(std::int32_t i)
    {
        const TextLineEntry* e = engine.TextLineEntryAt(i);
        EXPECT_NE(e, nullptr);
        return *e->line;
    }
    std::vector<std::int32_t> Starts(std::int32_t i)
    {
        std::vector<std::int32_t> out;
        for (const TextPlacement& p : Line(i).placements)
            out.push_back(p.startX);
        return out;
    }

    MillingHelpers helpers;
    // Constructed with true because registering the font and setting text need the text block.
    MirelEngine engine{true};
};

} // namespace

TEST_F(EngravingText, LinesStackDownwardsByTheirHeights)
{
    engine.SetTextParameters(0, 10000, 0, 0, 0);
    EXPECT_EQ(engine.AddEngravingText(u"EI"), 0);
    EXPECT_EQ(engine.NewTextLine(), 2);
    engine.SetTextHeight(8000);
    EXPECT_EQ(engine.AddEngravingText(u"E"), 0);
    ASSERT_EQ(engine.TextLineCount(), 2);
    // An entry's y is the foot of its line: the first reaches down from 0 by its height to -10000,
    // the second by a further 8000 to -18000.
    EXPECT_EQ(engine.TextLineEntryAt(0)->y, -10000);
    EXPECT_EQ(engine.TextLineEntryAt(1)->y, -18000);
    EXPECT_EQ(Starts(0), (std::vector<std::int32_t>{0, 4000}));
    // The block's box: the strokes of both lines where they stand.
    const ChainBounds& box = engine.TextBlock()->box;
    EXPECT_EQ(box.xmin, 0);
    // The box follows the strokes, not the advances. 'E' reaches from 0 to 4000 and 'I' is an
    // upright standing at 4000, so the right edge stays at 4000 although the text advances to
    // 8000.
    EXPECT_EQ(box.xmax, 4000);
    EXPECT_EQ(box.ymax, 0);
    EXPECT_EQ(box.ymin, -18000);
    const TextLineEntry& first = *engine.TextLineEntryAt(0);
    EXPECT_EQ(first.box, (std::array<std::int32_t, 4>{4000, 0, 0, -10000}));
    EXPECT_EQ(engine.TextLineEntryAt(2), nullptr);
    EXPECT_EQ(engine.TextLineEntryAt(-1), nullptr);
}

TEST_F(EngravingText, TextIsFittedToTheTargetWidth)
{
    struct Case {
        std::int32_t width;
        std::vector<std::int32_t> starts;
        std::int32_t right;
    };
    const Case cases[] = {
        {20000, {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000}, 20000},
        {1, {0, 4000, 8000, 12000, 16000, 20000, 24000, 28000, 32000, 36000}, 40000}, // below 2: ignored
    };
    // Ten glyphs of 4000 make 40000. A target of 20000 halves every step to 2000; a target of 1
    // leaves the steps at 4000.
    for (const Case& c : cases) {
        // Without this the second case would be added behind the first on the same line.
        engine.ClearText();
        engine.SetTextParameters(c.width, 10000, 0, 0, 0);
        EXPECT_EQ(engine.AddEngravingText(u"EEEEEEEEEE"), 0);
        EXPECT_EQ(Starts(0), c.starts) << c.width;
        EXPECT_EQ(Line(0).box.xmax, c.right) << c.width;
    }
}

TEST_F(EngravingText, KeepingTheFactorSetsTheTargetWidth)
{
    engine.SetTextParameters(0, 10000, 0, 0, 0);
    engine.SetTextWidthFactor(0.5);
    // With true the factor is kept and the width follows from it: 40000 * 0.5 = 20000, with the
    // last glyph at 9 * 2000 = 18000. The result is the number of characters.
    EXPECT_EQ(engine.AddEngravingTextCounted(u"EEEEEEEEEE", true), 10);
    EXPECT_EQ(engine.TextBlock()->settings.width, 20000);
    EXPECT_EQ(Starts(0)[9], 18000);
}

TEST_F(EngravingText, ATextOfNoWidthCannotBeCountedToAWidth)
{
    engine.SetTextParameters(20000, 10000, 0, 0, 0);
    // A lone space gives no width that could be scaled to 20000, so the counted call fails, while
    // the plain call below accepts the same text.
    EXPECT_EQ(engine.AddEngravingTextCounted(u" ", false), -1);
    EXPECT_EQ(engine.AddEngravingText(u" "), 0); // a single-line font keeps factor 1
}

TEST_F(EngravingText, AGlyphTheFontLacksFailsTheText)
{
    engine.SetTextParameters(0, 10000, 0, 0, 0);
    EXPECT_EQ(engine.AddEngravingTextUnfitted(u"EE"), 0);
    EXPECT_EQ(engine.AddEngravingTextUnfitted(u"EQE"), -1);
    // Two glyphs come from the first text and one from "EQE" before 'Q' stops it. The 'E' after
    // the missing glyph is never placed.
    EXPECT_EQ(Line(0).placements.size(), 3u); // the glyphs before it stay

    // Own fonts have no outlines the engine draws.
    MirelEngine own(true);
    helpers.Equip(own);
    ASSERT_EQ(own.LoadFontFile(Write("o.pwfo", OwnFontFile({{'E', {1, 2}}}, 0)), -1, true), 3);
    own.SetTextParameters(0, 10000, 0, 0, 0);
    EXPECT_EQ(own.AddEngravingText(u"E"), -1);
}

TEST_F(EngravingText, GlyphsAreSetUpOncePerKey)
{
    engine.SetTextParameters(0, 10000, 0, 0, 0);
    engine.AddEngravingTextUnfitted(u"EEI");
    // The second 'E' reuses the first one's glyph, so three characters need two. The new height
    // below is part of the key and adds a third.
    EXPECT_EQ(MirelEngine::CachedGlyphCount(), 2);
    engine.SetTextHeight(5000);
    engine.AddEngravingTextUnfitted(u"E");
    EXPECT_EQ(MirelEngine::CachedGlyphCount(), 3);
    const EngravingTextLine& line = Line(0);
    EXPECT_EQ(line.placements[3].glyph->height, 5000);
    EXPECT_EQ(line.placements[0].glyph->height, 10000);
    // Set up again at the line's height (the tallest), the shared glyph of
    // the other height stays as it was.
    EngravingGlyph* small = line.placements[3].glyph;
    // Placement 3 is the small 'E', fourth on the same line. It is pointed at the cached glyph of
    // height 10000 and the small glyph itself is not resized, since other placements may share it.
    engine.RegenerateGlyph(3);
    EXPECT_EQ(line.placements[3].glyph, line.placements[0].glyph);
    EXPECT_EQ(small->height, 5000);
}

TEST(GlyphCacheKeys, EverySettingMakesAGlyphOfItsOwn)
{
    GlyphCache& cache = GlyphCache::Get();
    cache.Clear();
    const auto make = [](std::uint16_t code, std::int32_t number, const std::string& path, std::int32_t kind,
                         std::int32_t height, double slant, double factor) {
        auto g = std::make_unique<EngravingGlyph>();
        g->code = code;
        g->fontNumber = number;
        g->fontPath = path;
        g->fontKind = kind;
        g->height = height;
        g->slant = slant;
        g->widthFactor = factor;
        return g;
    };
    // Insert takes ownership of the glyph through the unique_ptr.
    cache.Insert(make('A', 1, "a.shx", 2, 1000, 0.0, 1.0));
    struct Case {
        std::uint16_t code;
        std::int32_t number;
        const char* path;
        std::int32_t kind, height;
        double slant, factor;
        bool found;
    };
    const Case cases[] = {
        {'A', 1, "a.shx", 2, 1000, 0.0, 1.0, true},  {'B', 1, "a.shx", 2, 1000, 0.0, 1.0, false},
        {'A', 2, "a.shx", 2, 1000, 0.0, 1.0, false}, {'A', 1, "b.shx", 2, 1000, 0.0, 1.0, false},
        {'A', 1, "a.shx", 1, 1000, 0.0, 1.0, false}, {'A', 1, "a.shx", 2, 2000, 0.0, 1.0, false},
        {'A', 1, "a.shx", 2, 1000, 5.0, 1.0, false}, {'A', 1, "a.shx", 2, 1000, 0.0, 0.5, false},
    };
    // The first case repeats the inserted key; each of the other seven changes exactly one part of
    // it, so a part left out of the comparison would show as a false find.
    for (const Case& c : cases)
        EXPECT_EQ(cache.Find(c.code, c.number, c.path, c.kind, c.height, c.slant, c.factor) != nullptr, c.found)
            << c.code << " " << c.number << " " << c.path << " " << c.kind << " " << c.height << " " << c.slant << " "
            << c.factor;
    // The failed searches must not have added anything.
    EXPECT_EQ(cache.Count(), 1);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.Find('A', 1, "a.shx", 2, 1000, 0.0, 1.0), nullptr);
}

// An engine given no glyph drawing sets no glyph up: its text cannot be
// placed.
TEST_F(EngravingText, WithoutAGlyphDrawingNoTextIsPlaced)
{
    MirelEngine bare(true);
    ASSERT_EQ(bare.LoadFontFile(
                  Write("bare.shx", PlainFile({{0, Record("F", {10, 0})}, {'E', Record("E", {0x40, 0})}})), -1, true),
              2);
    bare.SetTextParameters(0, 10000, 0, 0, 0);
    EXPECT_EQ(bare.AddEngravingText(u"E"), -1);
    // The same engine and text succeed once the helpers are in place, so the earlier failure
    // leaves nothing behind that blocks a later try.
    helpers.Equip(bare);
    EXPECT_EQ(bare.AddEngravingText(u"E"), 0);
}

// Two engines on one thread number their fonts each from 0: the glyphs of
// one font are not taken for the other's.
TEST_F(EngravingText, EnginesOnOneThreadKeepTheirFontsGlyphsApart)
{
    MirelEngine wide(true);
    helpers.Equip(wide);
    const std::string font = Write("wide.shx", PlainFile({{0, Record("F", {10, 0})}, {'E', Record("E", {0x80, 0})}}));
    ASSERT_EQ(wide.LoadFontFile(font, -1, true), 2);
    // The case depends on both fonts having the same number; only then must something else in the
    // key, such as the path, keep the two 'E' glyphs apart.
    ASSERT_EQ(wide.FontNumber(), engine.FontNumber());
    engine.SetTextParameters(0, 10000, 0, 0, 0);
    wide.SetTextParameters(0, 10000, 0, 0, 0);
    ASSERT_EQ(engine.AddEngravingText(u"EE"), 0);
    ASSERT_EQ(wide.AddEngravingText(u"EE"), 0);
    EXPECT_EQ(Starts(0), (std::vector<std::int32_t>{0, 4000}));
    EXPECT_EQ(wide.TextLineEntryAt(0)->line->placements[1].startX, 8000);
    // One 'E' for each font. A shared glyph would give 1, and one engine would show the other's
    // spacing.
    EXPECT_EQ(MirelEngine::CachedGlyphCount(), 2);
}

TEST_F(EngravingText, EngravingTimeCostsPathsAndMoves)
{
    // Both step-over values are cleared so that the 0.3 seen below can only have been set by the
    // time calculation, which gets 0 for the step-over.
    engine.SetStepOver(0.0);
    engine.TimeEstimator().stepOverPercent = 0;
    const std::int32_t one = engine.EngravingTextTime(0, 10000, 0, 0, u"E", 200, 0, 1);
    EXPECT_EQ(engine.StepOver(), 0.3);
    EXPECT_GT(one, 0);
    const std::int32_t two = engine.EngravingTextTime(0, 10000, 0, 0, u"EE", 200, 0, 1);
    EXPECT_GT(two, one);
    // The space adds no stroke but lengthens the move between the two, and that alone must cost
    // time.
    const std::int32_t spaced = engine.EngravingTextTime(0, 10000, 0, 0, u"E E", 200, 0, 1);
    EXPECT_GT(spaced, two);
    EXPECT_EQ(engine.EngravingTextTime(0, 10000, 0, 0, u"", 200, 0, 1), 0);

    // A step-over of 40 percent is stored in the estimator and reaches the engine as the fraction
    // 0.4.
    engine.EngravingTextTime(0, 10000, 0, 0, u"E", 200, 40, 1);
    EXPECT_EQ(engine.TimeEstimator().stepOverPercent, 40);
    EXPECT_DOUBLE_EQ(engine.StepOver(), 0.4);
}

// A glyph of another font loads that font; the next glyph of the registered
// font is drawn with the registered font again.
TEST_F(EngravingText, EachGlyphIsDrawnWithItsOwnFont)
{
    const std::string other = Write("tall.shx", PlainFile({{0, Record("F", {10, 0})}, {'E', Record("E", {0x14, 0})}}));
    // Gives the second font a number without loading it, so the registered font is still the
    // current one when Setup is first called.
    const std::int32_t otherNumber = engine.FontNames().IndexOf(other);
    EngravingGlyph fromOther;
    ASSERT_EQ(fromOther.Setup(engine.Engraving(), 'E', otherNumber, 2, 10000, 0.0, 1.0), 0);
    EXPECT_EQ(fromOther.advance, 0);
    EngravingGlyph fromRegistered;
    // Setup has just loaded the other font, whose 'E' has advance 0. Getting 4000 here shows that
    // the registered font was brought back first.
    ASSERT_EQ(fromRegistered.Setup(engine.Engraving(), 'E', engine.FontNumber(), 2, 10000, 0.0, 1.0), 0);
    EXPECT_EQ(fromRegistered.advance, 4000);
}
