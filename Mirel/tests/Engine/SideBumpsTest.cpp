/*
 * Checks how AddSideBumps rewrites the engine's CornerLines in place, turning a long side of a
 * four-sided outline into a peak between two short straight ends. A test sets the list, calls the
 * method, then compares the return code and the resulting line ends. A code below 0 means that the
 * list is refused and keeps its line count. The fixture gives the engine a tool of 3000
 * beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using PassLineFixture::Line;

namespace {

// The counter-clockwise square of the side from (0, 0), each side cut into
// `pieces` collinear lines.
std::vector<DLine> Square(double side, int pieces = 1)
{
    const double corners[5][2] = {{0, 0}, {side, 0}, {side, side}, {0, side}, {0, 0}};
    std::vector<DLine> lines;
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < pieces; ++p) {
            const double f0 = static_cast<double>(p) / pieces;
            const double f1 = static_cast<double>(p + 1) / pieces;
            // The point at f lies that share of the way from corner k to corner k + 1, and c picks
            // x or y. With side 3900 and two pieces, f0 = 0.5 starts the second piece at 1950.
            const auto at = [&](double f, int c) { return corners[k][c] + (corners[k + 1][c] - corners[k][c]) * f; };
            lines.push_back(Line(at(f0, 0), at(f0, 1), at(f1, 0), at(f1, 1)));
        }
    return lines;
}

using Ends = std::vector<std::array<double, 4>>;

Ends EndsOf(const std::vector<DLine>& lines, std::size_t count)
{
    Ends out;
    // A list shorter than count gives fewer entries, so a comparison fails instead of reading past
    // the end.
    for (std::size_t i = 0; i < count && i < lines.size(); ++i)
        out.push_back({lines[i].start.x, lines[i].start.y, lines[i].end.x, lines[i].end.y});
    return out;
}

struct Bumps : ::testing::Test {
    Bumps() { engine.SetToolDiameter(3000); }
    MirelEngine engine;
};

} // namespace

TEST_F(Bumps, LongSidesGetABump)
{
    engine.CornerLines() = Square(1400);
    EXPECT_EQ(engine.AddSideBumps(0), 0);
    ASSERT_EQ(engine.CornerLines().size(), 16u);
    // 200 stays straight at either end of the 1400. The middle 1000 peaks halfway, at x = 700, and
    // 400 to the left of the side, which is inward on a counter-clockwise square.
    EXPECT_EQ(EndsOf(engine.CornerLines(), 4),
              (Ends{{0, 0, 200, 0}, {200, 0, 700, 400}, {700, 400, 1200, 0}, {1200, 0, 1400, 0}}));
    // The second side's apex lies to the left of its direction too.
    EXPECT_EQ(EndsOf(engine.CornerLines(), 6)[5], (std::array<double, 4>{1400, 200, 1000, 700}));
}

TEST_F(Bumps, ShortSidesAndOddListsStayAsTheyWere)
{
    // One unit below the 1400 that still gets a bump.
    const std::vector<DLine> square = Square(1399);
    engine.CornerLines() = square;
    EXPECT_EQ(engine.AddSideBumps(0), 0);
    EXPECT_EQ(EndsOf(engine.CornerLines(), 4), EndsOf(square, 4));

    std::vector<DLine> five = Square(5000);
    five.push_back(Line(0, 0, 1, 1));
    engine.CornerLines() = five;
    EXPECT_EQ(engine.AddSideBumps(0), -1);
    EXPECT_EQ(engine.CornerLines().size(), 5u);

    // A corner gap wider than the sides allow: no split, sides unchanged.
    engine.CornerLines() = Square(5000);
    EXPECT_EQ(engine.AddSideBumps(1000), 0);
    EXPECT_EQ(EndsOf(engine.CornerLines(), 4), EndsOf(Square(5000), 4));
}

TEST_F(Bumps, CollinearPiecesMergeAndLongMiddlesRiseInPieces)
{
    // Eight lines of 1950 first merge into four sides of 3900. Four plain bumps would give 16
    // lines; the extra point on the first rise, at x = 200 + 1750 * 2000 / 3500 = 1200, makes it
    // 17.
    engine.CornerLines() = Square(3900, 2);
    EXPECT_EQ(engine.AddSideBumps(0), 0);
    // The first side: its middle of 3500 rises in two pieces, at 2000/3500
    // of the way and at the apex.
    ASSERT_EQ(engine.CornerLines().size(), 17u);
    EXPECT_EQ(engine.CornerLines()[0].end.x, 200);
    EXPECT_NEAR(engine.CornerLines()[1].end.x, 200 + 1750.0 * 2000 / 3500, 1e-9);
    EXPECT_EQ(engine.CornerLines()[2].end.y, 400);
}

TEST_F(Bumps, EightLinesNeedFourCornerArcs)
{
    std::vector<DLine> lines;
    for (int k = 0; k < 8; ++k) {
        const double a = k * 45.0 * 3.141592653589793 / 180.0;
        const double b = (k + 1) * 45.0 * 3.141592653589793 / 180.0;
        lines.push_back(Line(10000 * std::cos(a), 10000 * std::sin(a), 10000 * std::cos(b), 10000 * std::sin(b)));
    }
    for (int k = 0; k < 3; ++k) {
        ArcMark(lines[static_cast<std::size_t>(2 * k)]) = placeholderMark;
        ArcIndex(lines[static_cast<std::size_t>(2 * k)]) = k + 1;
    }
    engine.CornerLines() = lines;
    EXPECT_EQ(engine.AddSideBumps(0), -2);
    EXPECT_EQ(engine.CornerLines().size(), 8u);
}
