/*
 * Checks how font shapes become engraving geometry: open tool paths for single strokes, and
 * contours with holes for outlines. The fixture writes a small font file per test and loads it
 * into the engine, and an EngravingGlyph then carries the request in and the advance and tool
 * paths back out. Paths flattens such a path list into plain points that can be compared whole.
 * The short-stroke filter and the contour follower are also run on hand-built lists, without a
 * font.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Engine/Engraving/EngravingGlyph.h"
#include "Engine/MirelEngine.h"
#include "Figures/DPoint.h"
#include "FontFiles.h"

using namespace Halvorn::Mirel;
using namespace FontFiles;

namespace {

FigureLine Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    FigurePoint a;
    a.x = x1;
    a.y = y1;
    FigurePoint b;
    b.x = x2;
    b.y = y2;
    return FigureLine(a, b);
}

// A path point reduced to what the tests compare. In the expected paths typ 128 marks the first
// point, 64 the last point of an open stroke and 0 the others.
struct PathPoint {
    std::int32_t x, y, typ;
    bool operator==(const PathPoint&) const = default;
};

// Lets a failed comparison print the points in readable form.
std::ostream& operator<<(std::ostream& out, const PathPoint& p)
{
    return out << "(" << p.x << "," << p.y << " typ " << p.typ << ")";
}

std::vector<std::vector<PathPoint>> Paths(AccessMillPointList& paths)
{
    std::vector<std::vector<PathPoint>> out;
    // SelectChain turns negative past the last chain, which ends the loop; no chain count is
    // needed.
    for (std::int32_t c = 0; paths.SelectChain(c) >= 0; ++c) {
        out.emplace_back();
        for (std::int32_t i = 0;; ++i) {
            const FigurePoint p = paths.GetPoint(i);
            // The unset point is the only end mark of a chain, so a real point equal to it would
            // cut the path short.
            if (p == UnsetFigurePoint)
                break;
            out.back().push_back({p.x, p.y, p.typ});
        }
    }
    return out;
}

struct GlyphFigures : FontFolder {
    // A font (above 10): at height 10000 a shape unit is 1000 engine units.
    MirelEngine engine;
    void Load(const std::vector<Shape>& shapes, const char* name)
    {
        // Shape 0 and the space are put in front of each test's shapes, so even an empty list
        // gives a loadable font.
        std::vector<Shape> all = {{0, Record("F", {10, 0})}, {' ', Record("SP", {0x02, 0x80, 0})}};
        all.insert(all.end(), shapes.begin(), shapes.end());
        ASSERT_GT(engine.LoadFontFile(Write(name, PlainFile(all)), -1, false), 0);
    }
    EngravingGlyph Glyph(std::uint16_t code, double slant = 0.0)
    {
        EngravingGlyph g;
        g.code = code;
        g.height = 10000;
        g.slant = slant;
        return g;
    }
};

} // namespace

TEST(GlyphStrokeFilter, ShortStrokesGoUnlessTheyMeetNothingCut)
{
    // Height 4000: below 50 dropped, 50 up to 199 dropped only with an end
    // on a crossing both strokes were cut at, 200 and more kept.
    IntersectionInfo cut;
    cut.point.x = 1000;
    cut.point.y = 0;
    cut.valid = 1;
    cut.flag2 = cut.flag3 = 1;
    // The same crossing with one of the two cut flags cleared, so only one of the strokes counts
    // as cut there.
    IntersectionInfo halfCut = cut;
    halfCut.flag3 = 0;
    struct Case {
        const char* what;
        FigureLine stroke;
        std::vector<IntersectionInfo> crossings;
        std::uint32_t type;
    };
    // The crossing lies at (1000, 0). The stroke from 880 to 1000 meets it with its far end and
    // the one from 1000 to 1120 with its near end, so both ends are tried.
    const Case cases[] = {
        {"49 long", Line(1000, 0, 1049, 0), {cut}, 6},
        {"49 long, no crossings", Line(5000, 0, 5049, 0), {}, 6},
        {"120 long from a crossing", Line(1000, 0, 1120, 0), {cut}, 6},
        {"120 long to a crossing", Line(880, 0, 1000, 0), {cut}, 6},
        {"120 long, crossing elsewhere", Line(2000, 0, 2120, 0), {cut}, 4},
        {"120 long, crossing cut on one side only", Line(1000, 0, 1120, 0), {halfCut}, 4},
        {"120 long, no crossings", Line(1000, 0, 1120, 0), {}, 4},
        {"200 long from a crossing", Line(1000, 0, 1200, 0), {cut}, 4},
    };
    for (const Case& c : cases) {
        AccessLineList lines;
        lines.Reset();
        FigureLine l = c.stroke;
        lines.AddLine(l);
        lines.CloseChain(false);
        // Returns 1 whether the stroke goes or stays. The limits are 4000 / 80 = 50 and 4000 / 20
        // = 200.
        EXPECT_EQ(DropShortStrokes(lines, 4000 / 80, 4000 / 20, c.crossings), 1) << c.what;
        EXPECT_EQ(lines.type[0], c.type) << c.what;
        // A dropped chain keeps its place in the list with type 6 but loses its lines; a kept one
        // has type 4 and still holds them.
        EXPECT_EQ(lines.ChainLines(0)->empty(), c.type == 6) << c.what;
    }
    AccessLineList none;
    none.Reset();
    // A list without any chain is told apart by -1.
    EXPECT_EQ(DropShortStrokes(none, 50, 200, {}), -1);
}

TEST_F(GlyphFigures, StrokesBecomeOpenPaths)
{
    Load({{'L', Record("L", {0x14, 0x10, 0})},
          {'O', Record("O", {0x10, 0x14, 0x18, 0x1C, 0})},
          {'I', Record("I", {0x14, 0x02, 0x10, 0})}},
         "lines.shx");
    struct Case {
        std::uint16_t code;
        double slant;
        std::vector<PathPoint> path;
        std::int32_t advance;
    };
    // A slant of 20 moves x by a fifth of y: the corner at (0, 1000) goes to (200, 1000) and the
    // end to (1200, 1000), while the advance stays 1000. The single line of 'I' comes out with an
    // extra point at its middle, (0, 500).
    const Case cases[] = {
        {'L', 0.0, {{0, 0, 128}, {0, 1000, 0}, {1000, 1000, 64}}, 1000},
        {'L', 20.0, {{0, 0, 128}, {200, 1000, 0}, {1200, 1000, 64}}, 1000},
        // A stroke back to its start stays open: no first point repeated.
        {'O', 0.0, {{0, 0, 128}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 64}}, 0},
        // A stroke of one line is kept.
        {'I', 0.0, {{0, 0, 128}, {0, 500, 0}, {0, 1000, 64}}, 1000},
    };
    for (const Case& c : cases) {
        // A fresh glyph per case, since the call writes the advances and the paths into it.
        EngravingGlyph g = Glyph(c.code, c.slant);
        EXPECT_EQ(engine.GetSHXStrokes(g), 0);
        EXPECT_EQ(g.advance, c.advance);
        EXPECT_EQ(g.scaledAdvance, c.advance);
        const auto paths = Paths(g.toolPaths);
        ASSERT_EQ(paths.size(), 1u) << c.code << " " << c.slant;
        EXPECT_EQ(paths[0], c.path) << c.code << " " << c.slant;
    }
}

TEST_F(GlyphFigures, TheSpaceAndMissingGlyphsGiveNoPaths)
{
    Load({}, "empty.shx");
    EngravingGlyph space = Glyph(' ');
    engine.GetSHXStrokes(space);
    EXPECT_EQ(space.advance, 8000);
    EXPECT_TRUE(Paths(space.toolPaths).empty());
    EngravingGlyph missing = Glyph('Q');
    engine.GetSHXStrokes(missing);
    // An advance of -1 marks a glyph that was not found; the space also has no paths but a real
    // advance.
    EXPECT_EQ(missing.advance, -1);
    EXPECT_TRUE(Paths(missing.toolPaths).empty());

    MirelEngine fontless;
    EngravingGlyph g = Glyph('L');
    // The call returns 0 even with no font loaded, so success cannot be read from the return
    // value; the advance has to be checked.
    EXPECT_EQ(fontless.GetSHXStrokes(g), 0);
    EXPECT_EQ(g.advance, -1);
}

// A square ring: its outer square an outer contour, its inner one a hole;
// the box past the last chain covers both.
TEST_F(GlyphFigures, OutlinesAreSortedIntoContoursAndHoles)
{
    Load({{'O', Record("O", {0x40, 0x44, 0x48, 0x4C, 0x02, 8, 1, 1, 0x01, 0x20, 0x24, 0x28, 0x2C, 0})}}, "ring-o.shx");
    EngravingGlyph g = Glyph('O');
    AccessPPList outline;
    AccessLineList strokes;
    strokes.Reset();
    EXPECT_EQ(engine.GetSHXOutline(g, &outline, strokes, false), 0);
    EXPECT_EQ(g.advance, 1000);
    ASSERT_EQ(outline.chainCount, 2);
    std::vector<std::int32_t> types = {outline.chainType[0], outline.chainType[1]};
    // Sorted because the test does not depend on which of the two contours comes first.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::int32_t>{0, 1}));
    // The overall box sits at chainCount + 1, here index 3, not directly after the boxes of chains
    // 0 and 1.
    const ChainBounds& box = outline.chainBounds[static_cast<std::size_t>(outline.chainCount + 1)];
    EXPECT_EQ(box.xmin, 0);
    EXPECT_EQ(box.ymin, 0);
    EXPECT_EQ(box.xmax, 4000);
    EXPECT_EQ(box.ymax, 4000);
}

// A closed chain returns to its first point; the width factor scales x.
TEST_F(GlyphFigures, ClosedChainsEndWhereTheyBegan)
{
    AccessPointVector figure;
    figure.Reset();
    for (const auto& [x, y] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}})
        figure.AddPoint(BlankInputPointAt(x, y));
    figure.type[0] = 2;
    figure.CloseChain();
    AccessMillPointList paths;
    // Width factor 2.0 and no slant: the corner at x 1000 lands on 2000, and y is not scaled.
    EXPECT_EQ(engine.FollowContoursSlanted(2.0, 0.0, &figure, &paths), 0);
    const auto out = Paths(paths);
    ASSERT_EQ(out.size(), 1u);
    // Four corners plus the first one repeated.
    ASSERT_EQ(out[0].size(), 5u);
    EXPECT_EQ(out[0].front(), (PathPoint{0, 0, 128}));
    // The closing point has typ 0, not the 64 that ends an open stroke.
    EXPECT_EQ(out[0].back(), (PathPoint{0, 0, 0}));
    std::int32_t xmax = 0;
    for (const PathPoint& p : out[0])
        xmax = std::max(xmax, p.x);
    EXPECT_EQ(xmax, 2000);
}

// Crossing strokes: split where they cross, the pieces long enough kept as
// strokes.
TEST_F(GlyphFigures, CrossingStrokesAreSplitIntoKeptPieces)
{
    // Two diagonals of a 4-unit square crossing in its middle.
    Load({{'X', Record("X", {0x42, 0x02, 8, static_cast<std::uint8_t>(-4), 0, 0x01, 0x4E, 0})}}, "cross-xo.shx");
    EngravingGlyph g = Glyph('X');
    AccessPPList outline;
    AccessLineList strokes;
    strokes.Reset();
    EXPECT_EQ(engine.GetSHXOutline(g, &outline, strokes, true), 0);
    std::int32_t kept = 0;
    // Counts by type, because the list can also hold chains that are not kept strokes.
    for (std::int32_t c = 0; c < strokes.top; ++c)
        kept += strokes.type[static_cast<std::size_t>(c)] == 4 ? 1 : 0;
    // Each diagonal is halved at the crossing, which gives four pieces of about 2828 units.
    EXPECT_EQ(kept, 4);
}
