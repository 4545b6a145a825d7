/*
 * Joins straight pass lines with the arcs beside them, and moves line ends onto an arc's offset
 * circle. An arc stands in the line list as one placeholder, while its chords are kept in the
 * record with the placeholder's index. A join therefore changes two places, and the tests look at
 * both the list and chordLines. The records at index 0 are filler, so the arcs under test have
 * index 1. MergeArcNeighbours and FitArcTransitions take the records as an argument,
 * MergeShortArcNeighbours uses the engine's own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using namespace PassLineFixture;

namespace {

// A line of the given length from (x, y) at a degrees.
DLine Ray(double x, double y, double length, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return Line(x, y, x + length * std::cos(a), y + length * std::sin(a));
}

TEST(MergeArcNeighbours, SmoothLineBeforeAnArcJoinsItsChords)
{
    // The line meets the first chord at 5 degrees in all three cases; the turn between the two
    // chords decides. With a second chord at 9 degrees that turn is 4 and the line joins; at 14
    // degrees it is 9, which is accepted just with lenient set.
    struct Case {
        double secondAngle;
        std::int32_t lenient;
        bool joins;
    } cases[] = {{9, 0, true}, {14, 0, false}, {14, 1, true}};
    for (const auto& k : cases) {
        MirelEngine engine;
        std::vector<ChainArc> arcs(2);
        arcs[1].kind = 1;
        const DLine f = Ray(100, 0, 50, 5);
        const DLine s = Ray(f.end.x, f.end.y, 50, k.secondAngle);
        arcs[1].chordLines = {f, s};
        std::vector<DLine> lines = {Line(0, 0, 100, 0), Placeholder(arcs[1].chordLines, 1),
                                    Line(s.end.x, s.end.y, 0, 0)};
        // The result is 0 with and without a join, so the sizes have to show what happened.
        ASSERT_EQ(engine.MergeArcNeighbours(lines, arcs, k.lenient), 0);
        EXPECT_EQ(lines.size(), k.joins ? 2u : 3u) << k.secondAngle << " " << k.lenient;
        EXPECT_EQ(arcs[1].chordLines.size(), k.joins ? 3u : 2u);
        // A joined line leaves the list (3 to 2) and becomes the first chord (2 to 3). The
        // placeholder moves up to index 0 and the arc now starts at x = 0, where the line began.
        if (k.joins) {
            EXPECT_TRUE(IsPlaceholder(lines[0]));
            EXPECT_EQ(arcs[1].chordLines.front().start.x, 0);
        }
    }
}

TEST(MergeArcNeighbours, TinyLinesBesideAnArcAreDropped)
{
    // The limit for dropping lies between 2.4 and 3.0 units before the arc and between 2.0 and 3.0
    // after it.
    struct Case {
        bool before;
        double length;
        bool dropped;
    } cases[] = {{true, 2.4, true}, {true, 3.0, false}, {false, 2.0, true}, {false, 3.0, false}};
    for (const auto& k : cases) {
        MirelEngine engine;
        std::vector<ChainArc> arcs(2);
        arcs[1].kind = 1;
        arcs[1].chordLines = {Line(0, 0, 0, 1000), Line(0, 1000, -1000, 1000)};
        std::vector<DLine> lines = {Placeholder(arcs[1].chordLines, 1), Line(-1000, 1000, -1000, -5000),
                                    Line(-1000, -5000, 5000, -5000), Line(5000, -5000, 5000, 0), Line(5000, 0, 0, 0)};
        // A short line at right angles beside the arc.
        if (k.before)
            lines.insert(lines.begin(), Line(0, -k.length, 0, 0));
        else
            lines.insert(lines.begin() + 1, Line(-1000, 1000, -1000 - k.length, 1000));
        // Taken after the insertion: 6 lines, of which 5 remain when the short one goes. The chord
        // count stays 2 either way, which tells a dropped line from a joined one.
        const std::size_t size = lines.size();
        engine.MergeArcNeighbours(lines, arcs, 0);
        EXPECT_EQ(lines.size(), k.dropped ? size - 1 : size) << k.before << " " << k.length;
        EXPECT_EQ(arcs[1].chordLines.size(), 2u);
    }
}

TEST(MergeArcNeighbours, LineOffTheCircleStays)
{
    MirelEngine engine;
    std::vector<ChainArc> arcs(2);
    arcs[1].kind = 3;
    arcs[1].startRadius = 1000;
    arcs[1].chordLines = {Ray(1000, 0, 50, 92), Ray(1000, 0, 50, 95)};
    // The line starts 6 units off the circle.
    std::vector<DLine> lines = {Line(1006, -1, 1000, 0), Placeholder(arcs[1].chordLines, 1),
                                Line(arcs[1].chordLines[1].end.x, arcs[1].chordLines[1].end.y, 1006, -1)};
    engine.MergeArcNeighbours(lines, arcs, 1);
    EXPECT_EQ(lines.size(), 3u);
    // An empty list is accepted and gives 0.
    std::vector<DLine> none;
    EXPECT_EQ(engine.MergeArcNeighbours(none, arcs, 1), 0);
}

TEST(MergeShortArcNeighbours, ShortLineInLineWithTheArcJoinsIt)
{
    // A line of 100 joins at 2 degrees but not at 5. At 160 it stays in spite of the small angle.
    // At 301 it stays although it runs dead in line and the last chord, then 400 long, is longer
    // than the line.
    struct Case {
        double length, angle;
        bool joins;
    } cases[] = {{100, 2, true}, {100, 5, false}, {160, 2, false}, {301, 0, false}};
    for (const auto& k : cases) {
        MirelEngine engine;
        // The method finds the chords through the engine's records, so index 1 must exist before
        // the placeholder refers to it.
        engine.CurveRecords().resize(2);
        engine.CurveRecords()[1].chordLines = {Ray(0, 0, 500, 0), Ray(500, 0, k.length < 300 ? 100 : 400, 0)};
        const DLine last = engine.CurveRecords()[1].chordLines[1];
        const DLine line = Ray(last.end.x, last.end.y, k.length, k.angle);
        std::vector<DLine> lines = {Placeholder(engine.CurveRecords()[1].chordLines, 1), line,
                                    Line(line.end.x, line.end.y, 0, -3000), Line(0, -3000, 0, 0)};
        // 1 comes back for joined, unjoined and empty lists alike; the line count is what tells
        // them apart.
        EXPECT_EQ(engine.MergeShortArcNeighbours(lines), 1);
        EXPECT_EQ(lines.size(), k.joins ? 3u : 4u) << k.length << " " << k.angle;
    }
    MirelEngine engine;
    std::vector<DLine> none;
    EXPECT_EQ(engine.MergeShortArcNeighbours(none), 1);
}

// Common setup for FitArcTransitions: an arc of radius 5500 and a tool of diameter 1000, which
// give an offset circle of 5500 - 500 = 5000. The tests add the chords, because these differ.
struct Fit : ::testing::Test {
    Fit()
    {
        engine.SetToolDiameter(1000);
        arcs.resize(2);
        arcs[1].kind = 3;
        arcs[1].a.angle = 11.0;
        arcs[1].startRadius = arcs[1].endRadius = 5500;
    }
    MirelEngine engine;
    std::vector<ChainArc> arcs;
};

TEST_F(Fit, LinesBesideTheArcMeetTheOffsetCircle)
{
    // The offset circle has radius 5000; P ends 757 units inside it, N
    // starts on it.
    arcs[1].chordLines = {Line(-3000, -3000, -5000, 0), Line(-5000, 0, -4000, 3000), Line(-4000, 3000, 0, 5000)};
    std::vector<DLine> lines = {Line(-10000, -3000, -3000, -3000), Placeholder(arcs[1].chordLines, 1),
                                Line(0, 5000, -10000, -3000)};
    ASSERT_EQ(engine.FitArcTransitions(lines, arcs, "Schruppen"), 1);
    // At y = -3000 the circle of radius 5000 is met at x = -4000 (3000, 4000, 5000). The line is
    // lengthened to that point and the first chord must start there too, or a gap would open
    // between them.
    EXPECT_NEAR(lines[0].end.x, -4000, 1e-6);
    EXPECT_NEAR(lines[0].end.y, -3000, 1e-6);
    EXPECT_NEAR(arcs[1].chordLines.front().start.x, -4000, 1e-6);
    EXPECT_EQ(arcs[1].chordLines.size(), 3u);

    // A finishing allowance widens the offset, except for "Schlicht".
    engine.SetFinishAllowance(100);
    std::vector<DLine> again = lines;
    // The results match the number of ends moved: 0 here, as both ends already lie on the circle
    // of 5000, then 2, as the allowance shifts the circle away from both. The call that changes
    // nothing has to come first, since both share the arc's chords.
    EXPECT_EQ(engine.FitArcTransitions(again, arcs, "Schlicht"), 0);
    EXPECT_EQ(engine.FitArcTransitions(again, arcs, "Schruppen"), 2);
}

TEST_F(Fit, MiddleChordUnderOneUnitCutsNothing)
{
    // The middle chord gives the piece length for recutting the first chord. With 0 there would be
    // no end to the pieces and with 0.5 there would be thousands, so the three chords stay as they
    // are. The line end is still moved, hence the 1.
    for (double middle : {0.0, 0.5}) {
        arcs[1].chordLines = {Line(-3000, -3000, -5000, 0), Line(-5000, 0, -5000, middle),
                              Line(-5000, middle, 0, 5000)};
        std::vector<DLine> lines = {Line(-10000, -3000, -3000, -3000), Placeholder(arcs[1].chordLines, 1),
                                    Line(0, 5000, -10000, -3000)};
        ASSERT_EQ(engine.FitArcTransitions(lines, arcs, ""), 1) << middle;
        EXPECT_EQ(arcs[1].chordLines.size(), 3u) << middle;
    }
}

TEST_F(Fit, FirstChordIsRecutToTheMiddleChordsLength)
{
    // A long first chord, a middle chord of 1000.
    arcs[1].chordLines = {Line(0, -5000, 4000, -3000), Line(4000, -3000, 4600, -2200), Line(4600, -2200, 5000, 0)};
    std::vector<DLine> lines = {Line(-10000, -4000, -1000, -4000), Placeholder(arcs[1].chordLines, 1),
                                Line(5000, 0, -10000, -4000)};
    ASSERT_EQ(engine.FitArcTransitions(lines, arcs, ""), 1);
    // P now ends on the circle at (-3000, -4000), on the side it came from.
    EXPECT_NEAR(lines[0].end.x, -3000, 1e-6);
    ASSERT_GT(arcs[1].chordLines.size(), 3u);
    // The first chord now spans from (-3000, -4000) to (4000, -3000), about 7071 units, and is
    // split into pieces near the middle chord's 1000. The inner points must lie on the circle and
    // not on the straight chord. The loop leaves out the line's end at index 0 and the last two
    // chords.
    for (std::size_t i = 1; i + 2 < arcs[1].chordLines.size(); ++i)
        EXPECT_NEAR(DPointDistance(arcs[1].chordLines[i].start, arcs[1].a), 5000, 1e-6) << i;

    ChainArc zero = arcs[1];
    // 500 less the tool radius of 500 leaves a circle without radius, which is refused with -1.
    zero.startRadius = 500;
    std::vector<ChainArc> zeroArcs = {ChainArc{}, zero};
    EXPECT_EQ(engine.FitArcTransitions(lines, zeroArcs, ""), -1);
}

} // namespace
