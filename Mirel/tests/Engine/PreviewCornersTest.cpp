#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using namespace PassLineFixture;

namespace {

constexpr double tol = 0.01;

struct PreviewCornerCase {
    const char* name;
    double firstStartX;
    DLine second;
    double r1;
    std::int32_t result;
    double firstEndX;    // the first line's end after the call (y 0)
    double secondStartY; // the second line's start after the call
    double cornerRadius;
    double centreX, centreY, sense;
};

// Tool diameter 1000: the first line along x to (10000, 0), the second
// leaving that corner.
TEST(RoundPreviewCorner, EachKindOfCorner)
{
    const double straight = std::atan2(2000.0, 10000.0) * 180.0 / M_PI;
    const PreviewCornerCase cases[] = {
        {"rounded", 0, Line(10000, 0, 10000, 10000), 2000, 0, 8000, 2000, 2000, 8000, 2000, 11.0},
        {"first too short", 8210, Line(10000, 0, 10000, 10000), 2000, -1, 10000, 0, 2000, 0, 0, 9999.0},
        {"nearly straight", 0, Line(10000, 0, 20000, 2000), 2000, 0, 10000, 0, 0, 10000, 0, straight},
        {"nearly reversing", 0, Line(10000, 0, 0, 1000), 2000, 0, 10000, 0, 0, 0, 0, 0.0},
        {"relief", 0, Line(10000, 0, 10000, 10000), 0, 0, 9292.89, 707.11, 500, 9646.37, 353.63, 11.0},
    };
    for (const PreviewCornerCase& c : cases) {
        MirelEngine engine;
        engine.SetToolDiameter(1000);
        DLine first = Line(c.firstStartX, 0, 10000, 0);
        DLine second = c.second;
        const double secondStartX = second.start.x;
        ASSERT_EQ(engine.RoundPreviewCorner(first, second, c.r1, c.r1, 0), c.result) << c.name;
        EXPECT_NEAR(first.end.x, c.firstEndX, tol) << c.name;
        EXPECT_NEAR(first.end.y, 0.0, tol) << c.name;
        EXPECT_NEAR(second.start.x, secondStartX, tol) << c.name;
        EXPECT_NEAR(second.start.y, c.secondStartY, tol) << c.name;
        EXPECT_NEAR(CornerRadius(first), c.cornerRadius, tol) << c.name;
        if (c.result < 0)
            continue;
        EXPECT_NEAR(CornerSense(first), c.sense, tol) << c.name;
        if (c.sense == 0.0)
            continue;
        EXPECT_NEAR(CornerCentreX(first), c.centreX, tol) << c.name;
        EXPECT_NEAR(CornerCentreY(first), c.centreY, tol) << c.name;
    }
}

TEST(RoundPreviewCorner, RoundedCornerRecord)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    DLine first = Line(0, 0, 10000, 0);
    DLine second = Line(10000, 0, 10000, 10000);
    ASSERT_EQ(engine.RoundPreviewCorner(first, second, 2000, 2000, 0), 0);
    EXPECT_EQ(CornerTyp(first), -1);
    EXPECT_EQ(CornerMarkIndex(first), 0);
    EXPECT_NEAR(CornerStartAngle(first), -90.0, tol);
    EXPECT_NEAR(CornerEndAngle(first), 0.0, tol);
    EXPECT_EQ(ReliefX(first), noRelief);
    EXPECT_NEAR(EndTurn(first), 90.0, tol);
    EXPECT_NEAR(StartTurn(second), 90.0, tol);

    // A right turn takes the second radius and the other sense.
    DLine down = Line(10000, 0, 10000, -10000);
    first = Line(0, 0, 10000, 0);
    ASSERT_EQ(engine.RoundPreviewCorner(first, down, 5000, 1000, 0), 0);
    EXPECT_NEAR(first.end.x, 9000, tol);
    EXPECT_NEAR(CornerSense(first), -11.0, tol);
    EXPECT_NEAR(CornerCentreY(first), -1000, tol);
}

// A corner sharper than 90 degrees gets two relief points at the tool
// radius across the line from the tool centre to the corner.
TEST(RoundPreviewCorner, SharpReliefHasTwoPoints)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    DLine first = Line(0, 0, 10000, 0);
    DLine second = Line(10000, 0, 0, 6000); // a turn of about 149 degrees
    ASSERT_EQ(engine.RoundPreviewCorner(first, second, 0, 0, 0), 0);
    EXPECT_NEAR(CornerRadius(first), 500, tol);
    EXPECT_NE(ReliefX(first), noRelief);
    const double dx = ReliefX(first) - KeepMark(first);
    const double dy = ReliefY(first) - KeepValue(first);
    EXPECT_NEAR(std::hypot(dx, dy), 1000, 2.0); // both at the tool radius from the centre
    EXPECT_LT(first.end.x, 10000);
    EXPECT_NEAR(CornerEndAngle(first) + 180.0, CornerStartAngle(first), tol);
}

// A relief placed again at a later start index reuses the tool centre line
// its engine kept from the first placement: two engines on one thread, their
// calls interleaved, each give what they give alone. The corners differ
// (tool, turn and place), so that storage shared between the engines shows.
TEST(RoundPreviewCorner, EachEngineKeepsItsOwnReliefPlacement)
{
    struct Corner {
        std::int32_t tool;
        DLine first, second;
    };
    const Corner a{1000, Line(0, 0, 10000, 0), Line(10000, 0, 0, 6000)};
    const Corner b{1400, Line(2000, 3000, 9000, 3000), Line(9000, 3000, 4000, 9500)};
    // The corner placed from the start index given: its figures.
    const auto place = [](MirelEngine& engine, const Corner& c, std::int32_t start) {
        DLine first = c.first;
        DLine second = c.second;
        const std::int32_t result = engine.RoundPreviewCorner(first, second, 0, 0, start);
        return std::vector<double>{static_cast<double>(result),
                                   first.end.x,
                                   first.end.y,
                                   second.start.x,
                                   second.start.y,
                                   CornerCentreX(first),
                                   CornerCentreY(first),
                                   double(ReliefX(first)),
                                   double(ReliefY(first))};
    };
    const auto engineFor = [](const Corner& c) {
        auto engine = std::make_unique<MirelEngine>();
        engine->SetToolDiameter(c.tool);
        return engine;
    };
    auto alone = engineFor(a);
    place(*alone, a, 0);
    const std::vector<double> again = place(*alone, a, 1);

    auto first = engineFor(a);
    auto second = engineFor(b);
    place(*first, a, 0);
    place(*second, b, 0);
    EXPECT_EQ(place(*first, a, 1), again);
    // What an engine kept matters: with the other corner's placement kept,
    // the same engine settings place this corner otherwise.
    auto primed = engineFor(a);
    place(*primed, b, 0);
    EXPECT_NE(place(*primed, a, 1), again);
}

// A wanted radius far below the tool radius (the mask code -6000) and a
// tool without radius give finite corners, never NaN.
TEST(RoundPreviewCorner, OutOfRangeValuesStayFinite)
{
    for (const std::int32_t diameter : {1000, 1}) {
        MirelEngine engine;
        engine.SetToolDiameter(diameter);
        DLine first = Line(0, 0, 10000, 0);
        DLine second = Line(10000, 0, 10000, 10000);
        const double r = diameter == 1 ? 0.0 : -6000.0;
        const std::int32_t result = engine.RoundPreviewCorner(first, second, r, r, 0);
        EXPECT_GE(result, -2) << diameter;
        for (double v : {first.end.x, first.end.y, second.start.x, second.start.y, CornerCentreX(first),
                         CornerCentreY(first), CornerRadius(first)})
            EXPECT_TRUE(std::isfinite(v)) << diameter;
    }
    // Below one unit of tool radius the corner is rounded, not relieved.
    MirelEngine engine;
    engine.SetToolDiameter(1);
    DLine first = Line(0, 0, 10000, 0);
    DLine second = Line(10000, 0, 10000, 10000);
    ASSERT_EQ(engine.RoundPreviewCorner(first, second, 0, 0, 0), 0);
    EXPECT_EQ(CornerMarkIndex(first), 0);
    EXPECT_NEAR(CornerCentreX(first), 10000, tol);
}

class RoundPreviewCorners : public ::testing::Test {
protected:
    std::vector<EngineError> errors;
};

// The counter-clockwise 1 x 10 mm rectangle: every corner is too short for
// a 2 mm radius.
TEST_F(RoundPreviewCorners, ReportsCornersTooShortForTheRadius)
{
    MirelEngine engine;
    engine.SetErrorList(&errors);
    engine.SetToolDiameter(1000);
    std::vector<DLine> lines = Closed({{0, 0}, {1000, 0}, {1000, 10000}, {0, 10000}}, 2000);
    ASSERT_EQ(engine.RoundPreviewCorners(lines, false), 0);
    EXPECT_EQ(engine.LastError(), "#030 Preview: Lines to short for given CornerRadius. Figure can't be milled.");
    ASSERT_EQ(errors.size(), 4u);
    const std::pair<long, long> at[] = {{1000, 0}, {1000, 10000}, {0, 10000}, {0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(errors[i].text, "Eckenradius zu gross für Linienlänge");
        EXPECT_EQ(errors[i].code, 24);
        EXPECT_EQ(errors[i].severity, 2);
        EXPECT_EQ(errors[i].index, 0);
        EXPECT_EQ(errors[i].position.x, at[i].first) << i;
        EXPECT_EQ(errors[i].position.y, at[i].second) << i;
        EXPECT_EQ(errors[i].position2.x, at[i].first) << i;
        EXPECT_EQ(errors[i].position2.y, at[i].second) << i;
    }
    // Unshortened.
    EXPECT_EQ(lines[0].end.x, 1000);
}

// The tool radius code fails the same corners quietly; the code -4000
// leaves its corner alone.
TEST_F(RoundPreviewCorners, QuietAndSkippedCodes)
{
    MirelEngine engine;
    engine.SetErrorList(&errors);
    engine.SetToolDiameter(4000);
    std::vector<DLine> lines = Closed({{0, 0}, {1000, 0}, {1000, 10000}, {0, 10000}}, -1000);
    engine.ClearLastError();
    ASSERT_EQ(engine.RoundPreviewCorners(lines, false), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(engine.LastError().empty());
    for (std::size_t i = 0; i < 4; ++i) // every corner failed: nothing cut
        EXPECT_NEAR(lines[i].end.x, lines[(i + 1) % 4].start.x, tol) << i;
    EXPECT_EQ(lines[0].end.x, 1000);
    EXPECT_EQ(lines[1].start.y, 0);

    engine.SetToolDiameter(1000);
    std::vector<DLine> square = Closed({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, 1000);
    CornerRadius(square[3]) = -4000.0;
    ASSERT_EQ(engine.RoundPreviewCorners(square, false), 0);
    EXPECT_NEAR(square[0].end.x, 9000, tol);
    EXPECT_NEAR(square[0].start.y, 0, tol); // the corner from the last line back to line 0 stays
    EXPECT_NEAR(square[3].end.y, 0, tol);
    EXPECT_TRUE(errors.empty());
}

// Two corners that both need most of a short side: without the copy the
// second fails on the side the first has shortened; with it the second is
// retried on the side as it was and fits.
TEST_F(RoundPreviewCorners, CopyModeRetriesOnTheLineBeforeRounding)
{
    for (const bool copyMode : {false, true}) {
        MirelEngine engine;
        engine.SetErrorList(&errors);
        errors.clear();
        engine.SetToolDiameter(1000);
        std::vector<DLine> lines = Closed({{0, 0}, {10000, 0}, {10000, 3000}, {0, 3000}}, 2000);
        ASSERT_EQ(engine.RoundPreviewCorners(lines, copyMode), 0);
        // The corner back to line 0 fails either way: its retry keeps the
        // shortened last line.
        ASSERT_EQ(errors.size(), copyMode ? 1u : 2u);
        EXPECT_EQ(errors.back().position.x, 0);
        EXPECT_EQ(errors.back().position.y, 0);
        if (!copyMode)
            continue;
        EXPECT_NEAR(lines[1].end.y, 1000, tol); // cut back from the copy's end at (10000, 3000)
        EXPECT_NEAR(lines[2].start.x, 8000, tol);
    }
}

// A folded curve whose last chord is too short loses it and is rounded on
// the chord before.
TEST(RoundPreviewCornerAfterPlaceholder, DropsChordsTooShort)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    engine.CurveRecords().resize(2);
    std::vector<DLine>& chords = engine.CurveRecords()[1].chordLines;
    chords = {Line(0, 0, 5000, 0), Line(5000, 0, 5100, 0)};
    DLine placeholder = Placeholder(chords, 1);
    DLine next = Line(5100, 0, 5100, 10000);
    ASSERT_EQ(engine.RoundPreviewCornerAfterPlaceholder(placeholder, next, 1000, 1000), 0);
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_NEAR(chords.back().end.x, 4100, tol);
    EXPECT_NEAR(placeholder.end.x, 4100, tol);
    EXPECT_TRUE(IsPlaceholder(placeholder));
    EXPECT_EQ(ArcIndex(placeholder), 1);

    // A single chord too short leaves the arc without chords.
    chords = {Line(5000, 0, 5100, 0)};
    placeholder = Placeholder(chords, 1);
    next = Line(5100, 0, 5100, 10000);
    EXPECT_EQ(engine.RoundPreviewCornerAfterPlaceholder(placeholder, next, 1000, 1000), -2);
    EXPECT_TRUE(chords.empty());
}

} // namespace
