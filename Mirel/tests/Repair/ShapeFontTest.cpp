/*
 * Writes small shape fonts to disk, draws their glyphs through ShapeFont and compares what lands
 * in the shared ContourRepair. A straight stroke becomes a line in the joiner; an arc becomes a
 * centre record in points, one line in the joiner that refers to it, and a polyline in
 * chains->arcLines. A glyph's bytes are run as commands that move a pen, and the pen's final x is
 * the advance. DrawGlyph returns that advance, or -1 when nothing can be drawn. Its lines replace
 * those of the glyph before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FontFiles.h"
#include "Repair/ContourRepair.h"
#include "Repair/ShapeFont.h"

using namespace Halvorn::Mirel;
using namespace FontFiles;

namespace {

struct Segment {
    std::int32_t x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

// GoogleTest picks up this operator to print the coordinates when a comparison of strokes fails.
std::ostream& operator<<(std::ostream& out, const Segment& s)
{
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// The straight strokes of the repair's input lines, in order.
std::vector<Segment> Strokes(ContourRepair& repair)
{
    std::vector<Segment> out;
    AccessLineList& lines = repair.joiner->lines;
    // The loop includes top itself, which is the chain still being built, because glyph lines need
    // not be in a closed chain. An index without a chain gives null and is skipped.
    for (std::int32_t k = 0; k <= lines.top; ++k) {
        const std::vector<FigureLine>* chain = lines.ChainLines(k);
        if (!chain)
            continue;
        for (const FigureLine& l : *chain)
            if (l.sourcePoint < 0)
                out.push_back({l.start.x, l.start.y, l.end.x, l.end.y});
    }
    return out;
}

// The arc lines (those that carry an arc record) of the input lines.
std::vector<FigureLine> ArcLines(ContourRepair& repair)
{
    std::vector<FigureLine> out;
    AccessLineList& lines = repair.joiner->lines;
    for (std::int32_t k = 0; k <= lines.top; ++k)
        if (const std::vector<FigureLine>* chain = lines.ChainLines(k))
            for (const FigureLine& l : *chain)
                if (l.sourcePoint >= 0)
                    out.push_back(l);
    return out;
}

struct ShapeFonts : FontFolder {
    ContourRepair repair;

    // A font of the information entry (above 10) and the given shapes; at
    // height 10000 a shape unit is 1000 engine units.
    ShapeFont Font(const std::vector<Shape>& shapes, bool big = false)
    {
        // The information entry goes in front under number 0. Its first byte, 10, is the divisor
        // of the height: 10000 / 10 = 1000.
        std::vector<Shape> all = {{0, Record("F", {10, 0})}};
        all.insert(all.end(), shapes.begin(), shapes.end());
        // Each call overwrites t.shx and binds the new font to the same repair, so results have to
        // be read before the next font draws.
        return ShapeFont(Write("t.shx", big ? BigFontFile(all) : PlainFile(all)), &repair);
    }
};

} // namespace

TEST_F(ShapeFonts, BothLayoutsDrawTheFixtureGlyphsAlike)
{
    for (const bool big : {false, true}) {
        const std::string path = Write("f.shx", big ? BigFontFile(fixtureShapes) : PlainFile(fixtureShapes));
        ShapeFont font(path, &repair);
        EXPECT_TRUE(font.error.empty());
        EXPECT_EQ(font.spaceAdvance, 8000);
        std::int32_t advance = 0;
        EXPECT_EQ(font.DrawGlyph('A', &advance), 1000);
        EXPECT_EQ(advance, 1000);
        EXPECT_EQ(Strokes(repair), (std::vector<Segment>{{0, 0, 0, 1000}})) << big;

        font.height = 20000;
        // A changed height reaches spaceAdvance only through Prepare, which rescales it from 8000
        // to 16000.
        font.Prepare();
        EXPECT_EQ(font.spaceAdvance, 16000);
        EXPECT_EQ(font.DrawGlyph('A'), 2000);
        EXPECT_EQ(Strokes(repair), (std::vector<Segment>{{0, 0, 0, 2000}})) << big;

        // The fixture has no 'B'. The failed draw also clears the stroke that 'A' left behind, so
        // old lines cannot be mistaken for the new glyph.
        EXPECT_EQ(font.DrawGlyph('B', &advance), -1);
        EXPECT_EQ(advance, -1);
        EXPECT_TRUE(Strokes(repair).empty());
    }
}

TEST_F(ShapeFonts, AnUnreadableFileSaysSoAndDrawsNothing)
{
    const std::string path = (dir / "missing.shx").string();
    ShapeFont font(path, &repair);
    EXPECT_EQ(font.error, "could not load " + path);
    EXPECT_EQ(font.DrawGlyph('A'), -1);
    EXPECT_TRUE(Strokes(repair).empty());
}

// Each glyph's bytes (its record runs to the end of the bytes given) and
// the strokes and advance they must give.
TEST_F(ShapeFonts, CommandsDrawTheirStrokes)
{
    // Negative operands are stored as two's complement bytes: -3 becomes 253.
    const auto s8 = [](int v) { return static_cast<std::uint8_t>(static_cast<std::int8_t>(v)); };
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<Segment> strokes;
        std::int32_t advance;
    };
    // A vector byte holds the length in its high half and the direction in its low half: 0x2E is
    // length 2, direction 14, which gives (2000, -2000). In the case with six pushes, the first
    // five store x 0 to 4000; the sixth, at 5000, is dropped, so after the move to 6000 the pop
    // returns to 4000. Commands with missing operands end the glyph but keep the strokes already
    // drawn.
    const Case cases[] = {
        {"pen up moves, pen down draws", {0x02, 0x14, 0x01, 0x10, 0}, {{0, 1000, 1000, 1000}}, 1000},
        {"vector direction 14, length 2", {0x2E, 0}, {{0, 0, 2000, -2000}}, 2000},
        {"vector direction 3 (half steps)", {0x13, 0}, {{0, 0, 500, 1000}}, 500},
        {"displacement", {8, 2, s8(-3), 0}, {{0, 0, 2000, -3000}}, 2000},
        {"displacements to a pair 0, 0",
         {9, 1, 1, 2, 0, 0, 0, 0x10, 0},
         {{0, 0, 1000, 1000}, {1000, 1000, 3000, 1000}, {3000, 1000, 4000, 1000}},
         4000},
        {"factor times 2, then divided by 4", {4, 2, 0x10, 3, 4, 0x10, 0}, {{0, 0, 2000, 0}, {2000, 0, 2500, 0}}, 2500},
        {"division by 0 leaves the factor", {3, 0, 0x10, 0}, {{0, 0, 1000, 0}}, 1000},
        {"pop returns the pen to the pushed position", {2, 5, 0x10, 6, 1, 0x14, 0}, {{0, 0, 0, 1000}}, 0},
        {"a sixth push is ignored",
         {2, 5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 6, 1, 0x14, 0},
         {{4000, 0, 4000, 1000}},
         4000},
        {"a pop on an empty stack changes nothing", {6, 0x10, 0}, {{0, 0, 1000, 0}}, 1000},
        {"vertical-only displacement is skipped", {14, 8, 5, 5, 0x10, 0}, {{0, 0, 1000, 0}}, 1000},
        {"vertical-only pairs are skipped", {14, 9, 1, 1, 0, 0, 0x10, 0}, {{0, 0, 1000, 0}}, 1000},
        {"vertical-only bulge triples are skipped", {14, 13, 1, 1, 5, 0, 0, 0x10, 0}, {{0, 0, 1000, 0}}, 1000},
        {"a zero-length move draws nothing", {8, 0, 0, 0}, {}, 0},
        {"the record's end ends the glyph", {0x10}, {{0, 0, 1000, 0}}, 1000},
        {"operands cut off by the record's end", {0x10, 8, 2}, {{0, 0, 1000, 0}}, 1000},
        {"pairs cut off by the record's end", {9, 1, 1, 2}, {{0, 0, 1000, 1000}}, 1000},
        {"subshape drawn in place", {0x10, 7, 'A', 0x10, 0}, {{0, 0, 1000, 0}, {1000, 0, 1000, 1000}}, 3000},
        {"subshape by a two-byte number", {7, 0, 0, 'A', 0}, {{0, 0, 0, 1000}}, 1000},
        {"a subshape of itself is skipped", {0x10, 7, 'S', 0x10, 0}, {{0, 0, 1000, 0}, {1000, 0, 2000, 0}}, 2000},
        {"a missing subshape is skipped", {7, 'Z', 0x10, 0}, {{0, 0, 1000, 0}}, 1000},
        {"a bulge of 0 is a plain move", {12, 2, 0, 0, 0}, {{0, 0, 2000, 0}}, 2000},
        {"an arc with the pen up only moves", {2, 12, 2, 0, 127, 1, 0x10, 0}, {{2000, 0, 3000, 0}}, 3000},
    };
    for (const Case& c : cases) {
        // 'A' is there to be called as a subshape. It draws upwards, lifts the pen and moves
        // right, and the pen stays up for the caller: in the case drawn in place, the last vector
        // moves from 2000 to 3000 without a stroke.
        ShapeFont font = Font({{'A', Record("A", {0x14, 0x02, 0x10, 0x00})}, {'S', Record("S", c.bytes)}});
        std::int32_t advance = 0;
        // The advance is where the pen stops, not the furthest point reached: the first pop case
        // gets to x 1000 but returns to 0 and advances 0.
        EXPECT_EQ(font.DrawGlyph('S', &advance), c.advance) << c.what;
        EXPECT_EQ(Strokes(repair), c.strokes) << c.what;
        EXPECT_TRUE(ArcLines(repair).empty()) << c.what;
    }
}

TEST_F(ShapeFonts, SubshapesNestAtMostEightDeep)
{
    // Shape k draws a vector and calls shape k + 1: ten in a chain.
    std::vector<Shape> shapes;
    for (std::uint8_t k = 1; k <= 10; ++k)
        shapes.push_back({k, Record("", {0x10, 7, static_cast<std::uint8_t>(k + 1), 0})});
    ShapeFont font = Font(shapes);
    // Shape 1 is the glyph itself and shapes 2 to 9 are the eight nested calls, so nine vectors
    // are drawn. The call to shape 10 is skipped; without the limit the result would be 10000.
    EXPECT_EQ(font.DrawGlyph(1), 9000);
    EXPECT_EQ(Strokes(repair).size(), 9u);
}

TEST_F(ShapeFonts, ArcsLeaveTheirRecordArcLineAndPolyline)
{
    struct Case {
        const char* what;
        Bytes bytes;
        ChainPoint record; // x, y, typ, var1, var2, var3, aux1
        std::int32_t segments;
        std::int32_t endX, endY;
    };
    // The pen starts on the circle, so the centre is found backwards from the start angle: at 45
    // degrees and radius 1000 it lies at (-707, -707). var3 and aux1 are the start and end angles.
    // Equal angles mean a full circle here, which has typ 12 instead of 300.
    const Case cases[] = {
        {"octant arc of no octants: a full circle", {10, 1, 0x10, 0}, {-707, -707, 12, -1, 1000, 45, 45}, 47, 0, 0},
        {"the same clockwise", {10, 1, 0x90, 0}, {-707, -707, 12, 1, 1000, 45, 45}, 47, 0, 0},
        {"two octants counter-clockwise from 0", {10, 1, 0x02, 0}, {-1000, 0, 300, -1, 1000, 0, 90}, 12, -1000, 1000},
        {"a half-circle bulge", {12, 2, 0, 127, 0}, {1000, 0, 300, -1, 1000, 180, 0}, 24, 2000, 0},
        {"a half-circle bulge clockwise",
         {12, 2, 0, static_cast<std::uint8_t>(-127), 0},
         {1000, 0, 300, 1, 1000, 180, 0},
         24,
         2000,
         0},
    };
    for (const Case& c : cases) {
        repair.Reset();
        ShapeFont font = Font({{'S', Record("S", c.bytes)}});
        // A second reset after loading, so that the records and polylines counted below come from
        // this one draw.
        repair.Reset();
        font.DrawGlyph('S');
        ASSERT_EQ(repair.points->BuildCount(), 1) << c.what;
        // Index -1 is the chain still being built: the arc record has been added but its chain is
        // not closed. The line's sourcePoint counts from 0 within it.
        const ChainPoint r = (*repair.points->ChainPoints(-1))[0];
        EXPECT_EQ(r.x, c.record.x) << c.what;
        EXPECT_EQ(r.y, c.record.y) << c.what;
        EXPECT_EQ(r.typ, c.record.typ) << c.what;
        EXPECT_EQ(r.var1, c.record.var1) << c.what;
        EXPECT_EQ(r.var2, c.record.var2) << c.what;
        EXPECT_EQ(r.var3, c.record.var3) << c.what;
        EXPECT_EQ(r.aux1, c.record.aux1) << c.what;
        const std::vector<FigureLine> arcs = ArcLines(repair);
        ASSERT_EQ(arcs.size(), 1u) << c.what;
        EXPECT_EQ(arcs[0].sourcePoint, 0);
        EXPECT_EQ(arcs[0].end.x, c.endX) << c.what;
        EXPECT_EQ(arcs[0].end.y, c.endY) << c.what;

        AccessLineList& polylines = *repair.chains->arcLines;
        // Exactly one closed polyline per arc, even for a full circle.
        ASSERT_EQ(polylines.top, 1) << c.what;
        const std::vector<FigureLine>& poly = *polylines.ChainLines(0);
        ASSERT_EQ(static_cast<std::int32_t>(poly.size()), c.segments) << c.what;
        EXPECT_EQ(poly.front().start.x, 0);
        EXPECT_EQ(poly.back().end.x, c.endX) << c.what;
        EXPECT_EQ(poly.back().end.y, c.endY) << c.what;
        // Every inner point lies on the circle, on the side the sense says.
        const FigurePoint mid = poly[poly.size() / 2].start;
        // The tolerance covers the rounding of both the centre and the vertex to whole units.
        EXPECT_NEAR(std::hypot(mid.x - r.x, mid.y - r.y), 1000.0, 1.5) << c.what;
        if (std::string(c.what).rfind("a half-circle", 0) == 0) {
            // Going counter-clockwise from 180 degrees to 0 passes through 270, below the chord,
            // so y is negative; clockwise passes above it.
            EXPECT_EQ(mid.y < 0, r.var1 < 0) << c.what;
        }
    }
}

TEST_F(ShapeFonts, AHugeArcIsCutIntoAtMost3600Segments)
{
    // Two factors of 255 and a radius of 255 multiply to 16581375. At height 10 a shape unit is
    // one engine unit, so the circle still fits in 32 bits and only the number of segments needs a
    // limit.
    ShapeFont font = Font({{'S', Record("S", {4, 255, 4, 255, 10, 255, 0x10, 0})}});
    font.height = 10; // 1/1000 engine unit per shape thousandth
    repair.Reset();
    EXPECT_GE(font.DrawGlyph('S'), 0);
    ASSERT_EQ(repair.chains->arcLines->top, 1);
    EXPECT_EQ(repair.chains->arcLines->ChainLines(0)->size(), 3600u);
}

TEST_F(ShapeFonts, CoordinatesOutOfRangeStopTheGlyph)
{
    // Five factors of 255 make about 1.08e12, far outside 32 bits. The first vector is valid, yet
    // it must vanish too: a glyph is drawn whole or not at all.
    const Bytes growing = {0x10, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 0x10, 0};
    // Here the radius overflows instead of a vector: 255 to the fourth power is about 4.2e9 before
    // scaling.
    const Bytes wideArc = {4, 255, 4, 255, 4, 255, 10, 255, 0x10, 0};
    for (const Bytes& bytes : {growing, wideArc}) {
        ShapeFont font = Font({{'S', Record("S", bytes)}});
        EXPECT_EQ(font.DrawGlyph('S'), -1);
        EXPECT_TRUE(Strokes(repair).empty());
        EXPECT_TRUE(ArcLines(repair).empty());
    }
}

TEST_F(ShapeFonts, NoReferenceHeightDrawsNothing)
{
    const std::vector<std::vector<Shape>> fonts = {
        {{'A', Record("A", {0x10, 0})}},                           // no information entry
        {{0, Record("F", {0, 0})}, {'A', Record("A", {0x10, 0})}}, // above 0
        {{0, Record("F", {})}, {'A', Record("A", {0x10, 0})}},     // no shape byte
    };
    for (const std::vector<Shape>& shapes : fonts) {
        ShapeFont font(Write("n.shx", PlainFile(shapes)), &repair);
        EXPECT_TRUE(font.error.empty());
        // The file itself loads, so error stays empty; -1 as the space advance is the sign that no
        // scale could be worked out.
        EXPECT_EQ(font.spaceAdvance, -1);
        EXPECT_EQ(font.DrawGlyph('A'), -1);
        EXPECT_TRUE(Strokes(repair).empty());
    }
}

// Every cut-off copy of the fixture fonts loads as no font or as fewer
// glyphs, and drawing from it stays within the bytes read.
TEST_F(ShapeFonts, TruncatedFontsNeverReadPastTheirEnd)
{
    for (const bool big : {false, true}) {
        const Bytes full = big ? BigFontFile(fixtureShapes) : PlainFile(fixtureShapes);
        // n runs up to the full size, so the last round loads the complete font.
        for (std::size_t n = 0; n <= full.size(); ++n) {
            const std::string path =
                Write("cut.shx", Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)));
            ShapeFont font(path, &repair);
            const std::int32_t advance = font.DrawGlyph('A');
            if (!font.error.empty()) {
                EXPECT_EQ(advance, -1);
            }
            // 1000 is the complete glyph. 0 is accepted because the stroke of 'A' goes straight
            // up, so a record cut before the move to the right leaves the pen at x 0.
            EXPECT_TRUE(advance == -1 || advance == 1000 || advance == 0) << big << " " << n;
        }
    }
}
