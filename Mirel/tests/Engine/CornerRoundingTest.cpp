/*
 * Rounds the corners between pass lines and checks what is recorded about them. RoundCorner
 * handles one pair of lines: it cuts both back to the tangent points and stores the arc on the end
 * of the first. RoundCorners goes round a closed list, and the placeholder forms cut the chords in
 * the engine's curve records and bring the placeholder's ends into line with them. PrepareCorners
 * records relief points and leaves the lines at full length. Negative results mean failure, and
 * for the two list methods LastError then holds the text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Figures/FigureLine.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using namespace PassLineFixture;

namespace {

// The second line of a corner and what must be recorded for it. The sense holds the radius,
// negative for a right turn; for a straight corner it holds the turn in degrees instead.
struct RoundCornerCase {
    const char* name;
    DLine second;
    std::int32_t result;
    double radius;
    double centreX, centreY, sense;
    std::int32_t typ;
    double startAngle, endAngle;
};

TEST(RoundCorner, RecordsEachKindOfCorner)
{
    // At a right angle the tangent is as long as the radius, so the centre is 1000 back from x =
    // 10000 and 1000 to the side of the turn. The angles look from the centre to the tangent
    // points: -90 down to the first line, 0 across to the second. The last case turns by about
    // 11.3 degrees, which is too little to round, and both angles are marked with -9999.
    const RoundCornerCase cases[] = {
        {"left arc", Line(10000, 0, 10000, 10000), 0, 1000, 9000, 1000, 1000, 11, -90, 0},
        {"right arc", Line(10000, 0, 10000, -10000), 0, 1000, 9000, -1000, 1000, -11, 90, 0},
        {"straight", Line(10000, 0, 20000, 2000), 0, 0, 10000, 0, std::atan2(2000.0, 10000.0) * 180 / M_PI, 0, -9999,
         -9999},
    };
    for (const auto& k : cases) {
        MirelEngine engine;
        DLine f = Line(0, 0, 10000, 0);
        f.end.typ = 0;
        DLine s = k.second;
        ASSERT_EQ(engine.RoundCorner(f, s, 1000, 1000, 0), k.result) << k.name;
        EXPECT_DOUBLE_EQ(CornerRadius(f), k.radius) << k.name;
        EXPECT_NEAR(CornerCentreX(f), k.centreX, 1e-6) << k.name;
        EXPECT_NEAR(CornerCentreY(f), k.centreY, 1e-6) << k.name;
        EXPECT_NEAR(CornerSense(f), k.sense, 1e-6) << k.name;
        EXPECT_EQ(CornerTyp(f), k.typ) << k.name;
        EXPECT_NEAR(CornerStartAngle(f), k.startAngle, 1e-9) << k.name;
        EXPECT_NEAR(CornerEndAngle(f), k.endAngle, 1e-9) << k.name;
    }
}

TEST(RoundCorner, ArcCutsBothLinesToTheTangentPoints)
{
    MirelEngine engine;
    DLine f = Line(0, 0, 10000, 0);
    DLine s = Line(10000, 0, 10000, 10000);
    ASSERT_EQ(engine.RoundCorner(f, s, 1000, 1000, 0), 0);
    EXPECT_NEAR(f.end.x, 9000, 1e-9);
    EXPECT_NEAR(f.end.y, 0, 1e-9);
    EXPECT_NEAR(s.start.x, 10000, 1e-9);
    EXPECT_NEAR(s.start.y, 1000, 1e-9);
    EXPECT_EQ(CornerMarkIndex(f), 0);
    EXPECT_EQ(CornerMarkValue(f), -99999);
    // The turn is kept on both sides of the corner, at the end of the first line and at the start
    // of the second.
    EXPECT_NEAR(EndTurn(f), 90, 1e-9);
    EXPECT_NEAR(StartTurn(s), 90, 1e-9);
}

TEST(RoundCorner, SharpAndTooShortCornersChangeNoEnd)
{
    MirelEngine engine;
    DLine f = Line(0, 0, 10000, 0);
    // This line runs back almost over the first, less than 1 degree apart. That is no failure: the
    // result is 0, and the corner is recorded as sharp with radius 0 and a sense of -99999.
    DLine sharp = Line(10000, 0, 0, 100);
    ASSERT_EQ(engine.RoundCorner(f, sharp, 1000, 1000, 0), 0);
    EXPECT_EQ(CornerSense(f), -99999);
    EXPECT_EQ(CornerRadius(f), 0);

    // The tangent (about 20050) exceeds both lines: the shorter is checked
    // first.
    DLine g = Line(0, 0, 10000, 0);
    DLine s = Line(10000, 0, 0, 1000);
    // -1 blames the first line, which has 10000 units against about 10050 for the second. A failed
    // corner must leave both ends where they were.
    EXPECT_EQ(engine.RoundCorner(g, s, 1000, 1000, 0), -1);
    EXPECT_EQ(g.end.x, 10000);
    EXPECT_EQ(s.start.x, 10000);
    EXPECT_EQ(s.start.y, 0);
}

TEST(RoundCorner, TangentWithinTheAllowanceIsClamped)
{
    struct Case {
        double length;
        std::int32_t flags;
        std::int32_t result;
    } cases[] = {
        {990, 0, 0},  // 10 over, allowance 20
        {970, 0, -1}, // 30 over
        {990, 1, -1}, // 10 over, first line's allowance 2
        {999, 1, 0},  // 1 over
    };
    for (const auto& k : cases) {
        MirelEngine engine;
        DLine f = Line(0, 0, k.length, 0);
        DLine s = Line(k.length, 0, k.length, 10000);
        EXPECT_EQ(engine.RoundCorner(f, s, 1000, 0, k.flags), k.result) << k.length << " " << k.flags;
        if (k.result == 0) {
            // The clamped tangent uses up the whole first line, which is left without length. The
            // arc shrinks with it: for 990 the centre is at a height of 990 and not 1000.
            EXPECT_NEAR(f.end.x, 0, 1e-9);
            // The perpendiculars keep the directions of the uncut lines.
            EXPECT_NEAR(CornerCentreX(f), 0, 1e-6);
            EXPECT_NEAR(CornerCentreY(f), k.length, 1e-6);
        }
    }
}

TEST(RoundCorner, EqualLinesBothTooShortFailOnTheSecond)
{
    MirelEngine engine;
    DLine f = Line(0, 0, 500, 0);
    DLine s = Line(500, 0, 500, 500);
    // The tangent of 1000 fits neither line. With equal lengths the second is the one reported, by
    // -2, whereas a shorter first line gives -1.
    EXPECT_EQ(engine.RoundCorner(f, s, 1000, 1000, 0), -2);
}

// The expected arc of one corner: its centre, then the start and end angle in degrees.
struct Centre {
    double x, y, s, e;
};

TEST(RoundCorners, RoundsEveryCornerOfARectangle)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    // A corner belongs to the line that ends there, so the first entry is the one at (3000, 0)
    // with its centre at (2000, 1000). The last line's corner is at (0, 0), which needs the step
    // round to the first line. The lower side is cut at both ends and keeps 1000 of its 3000
    // units.
    auto lines = Closed({{0, 0}, {3000, 0}, {3000, 5000}, {0, 5000}}, 1000);
    ASSERT_EQ(engine.RoundCorners(lines, false), 0);
    const Centre expected[] = {
        {2000, 1000, -90, 0}, {2000, 4000, 0, 90}, {1000, 4000, 90, 180}, {1000, 1000, 180, 270}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(CornerCentreX(lines[i]), expected[i].x, 1e-6) << i;
        EXPECT_NEAR(CornerCentreY(lines[i]), expected[i].y, 1e-6) << i;
        EXPECT_NEAR(CornerStartAngle(lines[i]), expected[i].s, 1e-9) << i;
        EXPECT_NEAR(CornerEndAngle(lines[i]), expected[i].e, 1e-9) << i;
        EXPECT_EQ(CornerTyp(lines[i]), 11) << i;
    }
}

TEST(RoundCorners, TooShortLineNamesThePositionOrTheNose)
{
    DiagnosticTexts texts;
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    // The side of 979 is 21 units short of the tangent of 1000, just over the allowance of 20.
    auto lines = Closed({{0, 0}, {979, 0}, {979, 5000}, {0, 5000}}, 1000);
    EXPECT_EQ(engine.RoundCorners(lines, false), -3);
    EXPECT_EQ(engine.LastError(), "Lines to short for corner radius. (Pos: 979,0)");

    auto nosed = Closed({{0, 0}, {979, 0}, {979, 5000}, {0, 5000}}, 1000);
    // With a nose mark on the line, the text names the nose instead of the corner. KeepAngle then
    // holds the nose's position in thousandths, so 12500 is printed as 12.5.
    KeepMark(nosed[0]) = noseMark;
    KeepAngle(nosed[0]) = 12500;
    EXPECT_EQ(engine.RoundCorners(nosed, false), -3);
    EXPECT_EQ(engine.LastError(), "#064 Nose at Position 12.5 to close to a corner. Please replace.");

    // The nose two lines ahead of the failing corner is the one reported.
    auto ahead = Closed({{0, 0}, {979, 0}, {979, 5000}, {0, 5000}}, 1000);
    KeepMark(ahead[2]) = noseMark;
    KeepAngle(ahead[2]) = 3000;
    KeepMark(ahead[3]) = noseMark;
    KeepAngle(ahead[3]) = 4000;
    engine.RoundCorners(ahead, false);
    EXPECT_EQ(engine.LastError(), "#064 Nose at Position 3 to close to a corner. Please replace.");
}

TEST(RoundCorners, ToolRadiusCodeIsSharpUnlessSmallRadiiAreKept)
{
    for (bool keep : {false, true}) {
        MirelEngine engine;
        engine.SetToolDiameter(1000);
        // The code -1000 asks for the tool radius, here 1000 / 2 = 500. The tool leaves that
        // radius by itself, so unless small radii are kept the corner is recorded as sharp, with
        // radius 0 and markers in place of the centre.
        auto lines = Closed({{0, 0}, {3000, 0}, {3000, 5000}, {0, 5000}}, -1000);
        ASSERT_EQ(engine.RoundCorners(lines, keep), 0);
        if (keep) {
            EXPECT_EQ(CornerRadius(lines[0]), 500);
            EXPECT_NEAR(CornerCentreX(lines[0]), 2500, 1e-6);
            EXPECT_NEAR(CornerCentreY(lines[0]), 500, 1e-6);
        } else {
            EXPECT_EQ(CornerRadius(lines[0]), 0);
            EXPECT_EQ(CornerCentreX(lines[0]), -9999);
            EXPECT_EQ(CornerCentreY(lines[0]), -99993);
        }
    }
}

TEST(RoundCorners, PlaceholderTakesTheCornerOfItsLastChord)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    engine.CurveRecords().resize(2);
    // A curve of two chords from (0, 0) bending up to (4000, 1000), then a
    // line on to (4000, 6000) and back.
    engine.CurveRecords()[1].kind = 3;
    engine.CurveRecords()[1].chordLines = {Line(0, 0, 2000, 0), Line(2000, 0, 4000, 0)};
    std::vector<DLine> lines = {Placeholder(engine.CurveRecords()[1].chordLines, 1, 1000),
                                Line(4000, 0, 4000, 6000, 1000), Line(4000, 6000, 0, 6000, 1000),
                                Line(0, 6000, 0, 0, 1000)};
    ASSERT_EQ(engine.RoundCorners(lines, false), 0);
    const auto& chords = engine.CurveRecords()[1].chordLines;
    // The corner at (4000, 0) takes 1000 from the last chord. The placeholder's own end must move
    // as well, since it repeats the ends of its chords; its mark and its index have to survive
    // that.
    EXPECT_NEAR(chords.back().end.x, 3000, 1e-6);
    EXPECT_NEAR(lines[0].end.x, 3000, 1e-6);
    EXPECT_NEAR(CornerCentreX(lines[0]), 3000, 1e-6);
    EXPECT_NEAR(CornerCentreY(lines[0]), 1000, 1e-6);
    EXPECT_EQ(IsPlaceholder(lines[0]), true);
    EXPECT_EQ(ArcIndex(lines[0]), 1);
    // The corner before the curve cut its first chord.
    EXPECT_NEAR(chords.front().start.x, 1000, 1e-6);
    EXPECT_NEAR(lines[0].start.x, 1000, 1e-6);
}

TEST(RoundCornerAfterPlaceholder, DroppingTheOnlyChordLeavesThePlaceholder)
{
    MirelEngine engine;
    engine.CurveRecords().resize(2);
    // One chord of 300 cannot take a tangent of 1000, and no other chord is there to fall back on.
    // The result is -2 and the placeholder stays unchanged, but the chord is gone from the record.
    engine.CurveRecords()[1].chordLines = {Line(0, 0, 300, 0)};
    DLine f = Placeholder(engine.CurveRecords()[1].chordLines, 1);
    DLine s = Line(300, 0, 300, 5000);
    const DLine before = f;
    EXPECT_EQ(engine.RoundCornerAfterPlaceholder(f, s, 1000, 1000), -2);
    EXPECT_TRUE(engine.CurveRecords()[1].chordLines.empty());
    EXPECT_EQ(f.end.x, before.end.x);
    EXPECT_EQ(CornerRadius(f), CornerRadius(before));

    // Relies on the call above having emptied record 1: a placeholder whose record has no chords
    // gives -1.
    DLine g = Placeholder({Line(0, 0, 300, 0)}, 1);
    EXPECT_EQ(engine.RoundCornerAfterPlaceholder(g, s, 1000, 1000), -1);
}

TEST(RoundCornerAfterPlaceholder, ShortLastChordIsDroppedAndBridged)
{
    MirelEngine engine;
    engine.CurveRecords().resize(2);
    // The last chord of 100 is shorter than the tangent of 1000 and is dropped. The one before it
    // is extended to the corner at x = 5100 and then cut back to 4100, so the corner stays in its
    // place.
    engine.CurveRecords()[1].chordLines = {Line(0, 0, 5000, 0), Line(5000, 0, 5100, 0)};
    DLine f = Placeholder(engine.CurveRecords()[1].chordLines, 1);
    DLine s = Line(5100, 0, 5100, 5000);
    ASSERT_EQ(engine.RoundCornerAfterPlaceholder(f, s, 1000, 1000), 0);
    ASSERT_EQ(engine.CurveRecords()[1].chordLines.size(), 1u);
    EXPECT_NEAR(engine.CurveRecords()[1].chordLines.back().end.x, 4100, 1e-6);
    EXPECT_NEAR(s.start.x, 5100, 1e-6);
    EXPECT_NEAR(s.start.y, 1000, 1e-6);
    EXPECT_EQ(f.start.x, 0);
    EXPECT_TRUE(IsPlaceholder(f));
}

TEST(RoundCornerBeforePlaceholder, ShortFirstChordIsDroppedAndBridged)
{
    MirelEngine engine;
    engine.CurveRecords().resize(2);
    // The same from the other side: the first chord of 100 is dropped, the next is drawn back to
    // the corner at (5000, 0) and then cut to start at y = 1000.
    engine.CurveRecords()[1].chordLines = {Line(5000, 0, 5000, 100), Line(5000, 100, 5000, 5000)};
    // The start index belongs to the beginning of the curve and not to the dropped chord. It must
    // pass to the new first chord and to the placeholder, or the curve would lose its link.
    StartIndex(engine.CurveRecords()[1].chordLines[0]) = 7;
    DLine f = Line(0, 0, 5000, 0);
    DLine s = Placeholder(engine.CurveRecords()[1].chordLines, 1);
    ASSERT_EQ(engine.RoundCornerBeforePlaceholder(f, s, 1000, 1000), 0);
    const auto& chords = engine.CurveRecords()[1].chordLines;
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0].start.var2, 7);
    EXPECT_NEAR(f.end.x, 4000, 1e-6);
    EXPECT_NEAR(s.start.x, 5000, 1e-6);
    EXPECT_NEAR(s.start.y, 1000, 1e-6);
    EXPECT_EQ(StartIndex(s), 7);
    EXPECT_TRUE(IsPlaceholder(s));

    // With a single short chord nothing is left to extend. This form reports that with -3, where
    // the one after a placeholder gives -2.
    engine.CurveRecords()[1].chordLines = {Line(5000, 0, 5000, 100)};
    DLine g = Line(0, 0, 5000, 0);
    EXPECT_EQ(engine.RoundCornerBeforePlaceholder(g, s, 1000, 1000), -3);
}

TEST(RoundCornerBetweenPlaceholders, ShortChordIsBridgedToTheCorner)
{
    MirelEngine engine;
    engine.CurveRecords().resize(3);
    // Here the corner joins two curves. The short chord of the first is dropped and bridged to x =
    // 5100, then both curves are cut by 1000. The arc is recorded on the first placeholder, and
    // both keep their own index.
    engine.CurveRecords()[1].chordLines = {Line(0, 0, 5000, 0), Line(5000, 0, 5100, 0)};
    engine.CurveRecords()[2].chordLines = {Line(5100, 0, 5100, 5000)};
    DLine f = Placeholder(engine.CurveRecords()[1].chordLines, 1);
    DLine s = Placeholder(engine.CurveRecords()[2].chordLines, 2);
    ASSERT_EQ(engine.RoundCornerBetweenPlaceholders(f, s, 1000, 1000), 0);
    ASSERT_EQ(engine.CurveRecords()[1].chordLines.size(), 1u);
    EXPECT_NEAR(engine.CurveRecords()[1].chordLines[0].end.x, 4100, 1e-6);
    EXPECT_NEAR(f.end.x, 4100, 1e-6);
    EXPECT_NEAR(CornerCentreX(f), 4100, 1e-6);
    EXPECT_NEAR(CornerCentreY(f), 1000, 1e-6);
    EXPECT_EQ(ArcIndex(f), 1);
    EXPECT_TRUE(IsPlaceholder(f));
    EXPECT_NEAR(s.start.y, 1000, 1e-6);
    EXPECT_EQ(ArcIndex(s), 2);

    // An empty record on either side of the corner leaves nothing to cut; here it is the second.
    engine.CurveRecords()[2].chordLines.clear();
    EXPECT_EQ(engine.RoundCornerBetweenPlaceholders(f, s, 1000, 1000), -1);
}

// The lines run 500 units, one tool radius, inside a part whose corner is at (10000, 0). Radii
// below 500 are too small for the tool to leave by itself and get a relief point, marked by a
// sense of 9999.
TEST(PrepareCorners, ReliefPointOnlyBelowTheToolRadius)
{
    struct Case {
        double code;
        bool relief;
    } cases[] = {{0, true}, {200, true}, {500, false}, {-4000, false}};
    for (const auto& k : cases) {
        MirelEngine engine;
        engine.SetToolDiameter(1000);
        auto lines = Closed({{500, 500}, {9500, 500}, {9500, 9500}, {500, 9500}}, k.code);
        ASSERT_EQ(engine.PrepareCorners(lines, 0.0), 0) << k.code;
        if (k.relief) {
            EXPECT_EQ(CornerTyp(lines[0]), 11);
            EXPECT_EQ(CornerSense(lines[0]), 9999);
            EXPECT_EQ(CornerMarkIndex(lines[0]), -1);
            EXPECT_EQ(CornerMarkValue(lines[0]), -1);
            const double d = std::hypot(CornerCentreX(lines[0]) - 10000, CornerCentreY(lines[0]));
            if (k.code == 0) {
                // For code 0 the point lies on the diagonal, 500 from the part's corner: 10000 -
                // 500 / sqrt(2) = 9646.45, and 353.55 upwards.
                EXPECT_NEAR(CornerCentreX(lines[0]), 9646.45, 0.01);
                EXPECT_NEAR(CornerCentreY(lines[0]), 353.55, 0.01);
                EXPECT_NEAR(d, 500, 1e-6);
            } else {
                // 707.1 * 200 / 500 - 200 + 500, truncated.
                EXPECT_NEAR(d, 582, 1e-6);
            }
        } else if (k.code == -4000) {
            // Reset to 0, the corner left as it was.
            EXPECT_EQ(CornerRadius(lines[0]), 0);
            EXPECT_EQ(CornerTyp(lines[0]), -1);
        } else {
            EXPECT_EQ(CornerRadius(lines[0]), 0);
            EXPECT_EQ(CornerCentreY(lines[0]), -99993);
        }
        // The lines keep their length.
        EXPECT_EQ(lines[0].end.x, 9500);
    }
}

TEST(PrepareCorners, MaskLinesLimitTheRelief)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    // The code -6000 makes the relief depend on the mask lines and takes its radius from this
    // setting. Without a mask line the corner is left as it was.
    engine.SetCornerRadius(200);
    auto unmasked = Closed({{500, 500}, {9500, 500}, {9500, 9500}, {500, 9500}}, -6000);
    ASSERT_EQ(engine.PrepareCorners(unmasked, 0.0), 0);
    EXPECT_EQ(CornerRadius(unmasked[0]), 0);
    EXPECT_EQ(CornerTyp(unmasked[0]), -1);

    // A mask line across the diagonal from the part's corner.
    FigureLine mask = FigureLine::FromDoubles({9600, 0}, {10000, 400});
    engine.LineList().AddLine(mask);
    engine.LineList().CloseChain(false);
    engine.LineList().SelectChain(0);
    auto masked = Closed({{500, 500}, {9500, 500}, {9500, 9500}, {500, 9500}}, -6000);
    ASSERT_EQ(engine.PrepareCorners(masked, 0.0), 0);
    EXPECT_EQ(CornerRadius(masked[0]), 200 - 500);
    EXPECT_EQ(CornerSense(masked[0]), 9999);

    // A collinear mask line is not a crossing.
    MirelEngine collinear;
    collinear.SetToolDiameter(1000);
    collinear.SetCornerRadius(200);
    // Both ends satisfy x + y = 10000, so the line lies along the diagonal itself and has no
    // single point of crossing with it.
    FigureLine along = FigureLine::FromDoubles({9900, 100}, {9000, 1000});
    collinear.LineList().AddLine(along);
    collinear.LineList().CloseChain(false);
    collinear.LineList().SelectChain(0);
    auto lines = Closed({{500, 500}, {9500, 500}, {9500, 9500}, {500, 9500}}, -6000);
    ASSERT_EQ(collinear.PrepareCorners(lines, 0.0), 0);
    EXPECT_EQ(CornerSense(lines[0]), 0);
}

TEST(PrepareCorners, PlaceholderWithoutChordsFails)
{
    DiagnosticTexts texts;
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    engine.CurveRecords().resize(2);
    auto lines = Closed({{0, 0}, {9000, 0}, {9000, 9000}}, 0);
    // Turns an ordinary line into a placeholder for record 1, which has no chords, so there is
    // nothing to prepare at its corners.
    ArcMark(lines[1]) = placeholderMark;
    ArcIndex(lines[1]) = 1;
    EXPECT_EQ(engine.PrepareCorners(lines, 0.0), -1);
    EXPECT_EQ(engine.LastError(), "#031 Lines to short for given CornerRadius. Figure can't be milled.");
    // The same failure with a nose on the following line changes the text and not the result. It
    // comes second because the mark stays on the line.
    KeepMark(lines[2]) = noseMark;
    KeepAngle(lines[2]) = 7000;
    EXPECT_EQ(engine.PrepareCorners(lines, 0.0), -1);
    EXPECT_EQ(engine.LastError(), "Nase an Position 7 zu dicht an einer Ecke. Bitte verschieben.(1)-500,0");
}

TEST(ResolvePlaceholder, RunsFromFirstChordToLastChord)
{
    MirelEngine engine;
    engine.CurveRecords().resize(3);
    // The placeholder was made from other ends, so the values below can come just from these
    // chords: the start of the first, with its typ, and the end of the last.
    engine.CurveRecords()[1].chordLines = {Line(10, 0, 20, 0), Line(20, 0, 20, 30)};
    engine.CurveRecords()[1].chordLines[0].start.typ = 4;
    std::vector<DLine> lines = {Placeholder({Line(0, 0, 99, 99)}, 1), Placeholder({Line(0, 0, 5, 5)}, 2)};
    engine.ResolvePlaceholders(lines);
    EXPECT_EQ(lines[0].start.x, 10);
    EXPECT_EQ(lines[0].start.typ, 4);
    EXPECT_EQ(lines[0].end.y, 30);
    // The length is the straight distance between the ends, about 31.6, and not the 40 units along
    // the chords.
    EXPECT_DOUBLE_EQ(lines[0].length, std::hypot(10.0, 30.0));
    EXPECT_TRUE(IsPlaceholder(lines[0]));
    EXPECT_EQ(ArcIndex(lines[0]), 1);
    // Without chords the line stays.
    EXPECT_EQ(lines[1].end.x, 5);
    // An index beyond the two lines must be ignored.
    engine.ResolvePlaceholder(lines, 7);

    // Adds up the chords, 10 + 30. The second argument decides whether the sum is also stored in
    // the record; asking without it first shows that totalLength is still 0. A record without
    // chords has length 0.
    EXPECT_DOUBLE_EQ(engine.ChainArcLength(1, false), 40.0);
    EXPECT_EQ(engine.CurveRecords()[1].totalLength, 0.0);
    EXPECT_DOUBLE_EQ(engine.ChainArcLength(1, true), 40.0);
    EXPECT_EQ(engine.CurveRecords()[1].totalLength, 40.0);
    EXPECT_EQ(engine.ChainArcLength(2, true), 0.0);
}

} // namespace
