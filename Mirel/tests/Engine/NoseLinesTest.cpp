/*
 * Checks the two ways of setting nose lines square on the outer chain. BuildNoseLinesInto measures
 * positions from the chain's first point, while BuildNoseLines measures each marker's distance
 * from an anchor point; both return the perimeter, or -1 when they fail. The tool diameter sets
 * the length of the lines, so it has to be set before they are built. BuildNoseLinesAtPositions
 * does the work by position for the line lists of both developers.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "Engine/MirelEngine.h"
#include "EngineFixture.h"

using namespace Halvorn::Mirel;

namespace {

using EngineFixture::AddWorkChain;

using Ends = std::vector<std::array<std::int32_t, 4>>;

// Reads the selected chain, so a caller with a list of its own has to select one first.
Ends EndsOf(AccessLineList& lines)
{
    Ends out;
    for (std::int32_t i = 0; i < lines.SelectedLineCount(); ++i) {
        const FigureLine l = lines.GetLine(i);
        out.push_back({l.start.x, l.start.y, l.end.x, l.end.y});
    }
    return out;
}

// Selects chain 0 and leaves it selected, which is why the list is not const.
std::vector<std::pair<std::int32_t, std::int32_t>> PointsOf(AccessPPList& list)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    list.SelectChain(0);
    for (std::int32_t i = 0; i < list.currentPointCount; ++i)
        out.emplace_back(list.GetPoint(i).x, list.GetPoint(i).y);
    return out;
}

const std::vector<std::pair<std::int32_t, std::int32_t>> square = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};

// The tool diameter to set, then the lengths expected from NoseLength and PositionNoseLength.
struct LengthCase {
    std::int32_t tool;
    std::int32_t marker;
    std::int32_t position;
};

} // namespace

// NoseLength fits one and a half tool diameters, rounded down, and at least 10: 7 gives 10 and 50
// gives 75. PositionNoseLength fits 20 more than that, and at least 120: 75 + 20 is raised to 120,
// while 3000 gives 3020.
TEST(NoseLength, FollowsTheToolDiameter)
{
    for (const LengthCase c : {LengthCase{6, 10, 120}, {7, 10, 120}, {50, 75, 120}, {2000, 3000, 3020}}) {
        MirelEngine engine;
        engine.SetToolDiameter(c.tool);
        EXPECT_EQ(engine.NoseLength(), c.marker) << c.tool;
        EXPECT_EQ(engine.PositionNoseLength(), c.position) << c.tool;
    }
}

struct NosePositions : ::testing::Test {
    MirelEngine engine;
    AccessLineList lines;

    void SetUp() override { engine.SetToolDiameter(2000); }
};

// A counter-clockwise chain is walked the other way from its first point;
// without an outer input chain the noses point left of that direction.
TEST_F(NosePositions, WalkTheOuterChainBackwardsAndLeaveItAsItWas)
{
    AddWorkChain(engine.Figure(), square, ChainType::counterClockwise);
    const auto before = PointsOf(engine.Figure());
    // Unsorted on purpose, with one position given twice. The call sorts the caller's own vector
    // and fills in some entries of -1: kind 1 becomes 0 and kind 2 becomes 39998, the perimeter
    // less 2. Kind 7 stays at -1 and gets no line, so six positions give five lines.
    std::vector<NosePosition> positions = {{10000, 3}, {1000, 4}, {-1, 2}, {-1, 1}, {-1, 7}, {1000, 5}};
    EXPECT_EQ(engine.BuildNoseLinesInto(positions, true, lines), 40000);
    EXPECT_EQ(engine.NosePerimeter(), 40000);
    EXPECT_TRUE(engine.LastError().empty());

    const std::vector<std::pair<std::int32_t, std::int32_t>> sorted = {{-1, 7},   {0, 1},     {1000, 4},
                                                                       {1000, 5}, {10000, 3}, {39998, 2}};
    ASSERT_EQ(positions.size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(std::make_pair(positions[i].position, positions[i].kind), sorted[i]);

    ASSERT_EQ(lines.top, 1);
    // Walked backwards, the chain first climbs the left side, so 1000 is (0, 1000) and left of it
    // is outwards. Position 10000 is a corner and counts as the start of the next line, which
    // makes that nose point up. 39998 comes out 2 before the first point, at (2, 0).
    EXPECT_EQ(
        EndsOf(lines),
        (Ends{
            {0, 0, -3020, 0}, {0, 1000, -3020, 1000}, {0, 1000, -3020, 1000}, {0, 10000, 0, 13020}, {2, 0, 2, -3020}}));
    const FigureLine first = lines.GetLine(1);
    EXPECT_EQ(first.nosePosition, 1000);
    EXPECT_EQ(first.noseKind, 4);
    EXPECT_EQ(first.mark, -1);
    EXPECT_EQ(PointsOf(engine.Figure()), before);
    EXPECT_EQ(engine.Figure().chainType[0], ChainType::counterClockwise);
}

TEST_F(NosePositions, PointInsideAnOuterInputChain)
{
    AddWorkChain(engine.Figure(), square, ChainType::counterClockwise);
    // With a chain in the work figure the nose at 1000 runs to x 3020 instead of -3020.
    EngineFixture::AddInputChain(engine.WorkFigure(), EngineFixture::Lines({{0, 0}, {1, 0}, {1, 1}}), 0);
    std::vector<NosePosition> positions = {{1000, 0}};
    engine.BuildNoseLinesInto(positions, true, lines);
    EXPECT_EQ(EndsOf(lines), (Ends{{0, 1000, 3020, 1000}}));
}

TEST_F(NosePositions, ABeyondPositionStopsTheRestAndNamesThePerimeter)
{
    // The three sides add up to 99999 after rounding. A position equal to the perimeter already
    // counts as beyond it, so only the nose at 100 is built. The return value is still the
    // perimeter, and the failure shows in LastError alone; its text gives whole millimetres, 99.
    AddWorkChain(engine.Figure(), {{0, 0}, {49999, 0}, {49999, 1}}, ChainType::counterClockwise);
    std::vector<NosePosition> positions = {{100, 0}, {99999, 0}, {99999 + 60000, 0}};
    EXPECT_EQ(engine.BuildNoseLinesInto(positions, true, lines), 99999);
    EXPECT_EQ(lines.SelectedLineCount(), 1);
    EXPECT_EQ(engine.LastError(), "Der Umfang beträgt 99 mm. Bitte alle höheren Nasenpositionen entfernen.");
}

TEST_F(NosePositions, FillBothDeveloperListsAfresh)
{
    AddWorkChain(engine.Figure(), square, ChainType::clockwise);
    std::vector<NosePosition> positions = {{5000, 0}};
    engine.BuildNoseLinesAtPositions(positions, true);
    // The second call must replace the lines of the first, not add to them: one chain with one
    // line is expected in each list.
    engine.BuildNoseLinesAtPositions(positions, true);
    for (ContourDeveloper* d : {&engine.Builder().developer, &engine.Builder().developer2}) {
        ASSERT_EQ(d->LineListA().top, 1);
        d->LineListA().SelectChain(0);
        // A clockwise chain is walked as it runs.
        EXPECT_EQ(EndsOf(d->LineListA()), (Ends{{5000, 0, 5000, 3020}}));
    }
}

TEST_F(NosePositions, WithoutAnOffsetLevelBuildNothing)
{
    std::vector<NosePosition> positions = {{5000, 0}};
    EXPECT_EQ(engine.BuildNoseLinesInto(positions, false, lines), -1);
    EXPECT_EQ(lines.top, 0);
    EXPECT_EQ(lines.BuildLineCount(), 0);
}

struct MarkerNoses : ::testing::Test {
    MirelEngine engine;
    AccessLineList lines;

    void SetUp() override
    {
        engine.SetToolDiameter(2000);
        AddWorkChain(engine.Figure(), square, ChainType::counterClockwise);
    }
    // A marker carries its distance in var1, its kind in var2 and the index of its anchor point in
    // aux2. The caller closes the marker chain after the last one.
    void Marker(std::int32_t anchor, std::int32_t distance, std::int32_t kind)
    {
        ChainPoint m = BlankInputPoint;
        m.var1 = distance;
        m.var2 = kind;
        m.aux2 = anchor;
        engine.MarkerPoints().AddPoint(m);
    }
};

TEST_F(MarkerNoses, MeasureFromTheAnchorToTheLeft)
{
    Marker(1, 3000, 8);
    Marker(3, 12000, 9); // past the closing line into line 0
    engine.MarkerPoints().CloseChain();
    EXPECT_EQ(engine.BuildNoseLines(lines), 40000);
    EXPECT_EQ(EndsOf(lines), (Ends{{10000, 3000, 7000, 3000}, {2000, 0, 2000, 3000}}));
    EXPECT_EQ(lines.GetLine(1).noseKind, 9);
    EXPECT_EQ(lines.GetLine(1).nosePosition, -1);
    EXPECT_EQ(lines.GetLine(1).start.var2, -1);
}

TEST_F(MarkerNoses, AReversedChainIsMeasuredBackwards)
{
    engine.Builder().reversed = true;
    Marker(1, 3000, 0);
    engine.MarkerPoints().CloseChain();
    EXPECT_EQ(engine.BuildNoseLines(lines), 40000);
    EXPECT_EQ(EndsOf(lines), (Ends{{7000, 0, 7000, 3000}}));
}

TEST_F(MarkerNoses, AMissingAnchorNamesTheDirection)
{
    for (const bool backwards : {false, true}) {
        MirelEngine& e = engine;
        e.Builder().reversed = backwards;
        // The engine is reused for both directions, so the first round's marker has to go. Anchor
        // 17 matches none of the square's four points.
        e.MarkerPoints().Reset();
        Marker(17, 100, 0);
        e.MarkerPoints().CloseChain();
        EXPECT_EQ(e.BuildNoseLines(lines), -1);
        EXPECT_EQ(e.LastError(), backwards ? "#041 (Nose)Point not found" : "#040 (Nose)Point not found");
    }
}

TEST(MarkerNosesOnAPoint, AZeroPerimeterEndsTheWalk)
{
    MirelEngine engine;
    AccessLineList lines;
    // All points coincide, so walking on from line to line would never use up the distance of 100;
    // the call has to give up with -1.
    AddWorkChain(engine.Figure(), {{5, 5}, {5, 5}, {5, 5}}, ChainType::counterClockwise);
    ChainPoint m = BlankInputPoint;
    m.var1 = 100;
    m.aux2 = 0;
    engine.MarkerPoints().AddPoint(m);
    engine.MarkerPoints().CloseChain();
    EXPECT_EQ(engine.BuildNoseLines(lines), -1);
}

TEST(MarkerNosesOnAPoint, ANoseOnAZeroLengthLineIsSkipped)
{
    MirelEngine engine;
    AccessLineList lines;
    AddWorkChain(engine.Figure(), {{0, 0}, {10000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}},
                 ChainType::counterClockwise);
    for (const std::int32_t anchor : {1, 3}) {
        ChainPoint m = BlankInputPoint;
        m.var1 = 0;
        m.aux2 = anchor;
        engine.MarkerPoints().AddPoint(m);
    }
    engine.MarkerPoints().CloseChain();
    EXPECT_EQ(engine.BuildNoseLines(lines), 40000);
    EXPECT_EQ(EndsOf(lines), (Ends{{10000, 10000, 10000, 9990}}));
}
