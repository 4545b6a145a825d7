// The number rules of the spin control and the fitting of windows to the
// displays, without windows.
#include "Other/SpinStepRules.h"
#include "Other/WindowState.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

// Drives the spin control's number rules and the window fitting as plain functions, so nothing
// here needs a window or a display. Each test walks a table of inputs and expected results, and a
// failing row is named by the value or label streamed after the check. The tests share no state
// and can run in any order. For the window fitting, the kind of the result decides which of its
// other members are compared.
TEST(SpinStepRulesTest, TheAdaptiveStepGrowsWithTheValue)
{
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value, increment, step;
    };
    // The rows fit one rule: a tenth of the value's power of ten, times five from a leading digit
    // of five, but never less than the increment's magnitude. So 60 gives 10 / 10 * 5 = 5, 49
    // gives 1, and 0.5 would give 0.05 but stays at 0.1. Infinity and NaN fall back to that
    // smallest step.
    const Case cases[] = {
        {60, -0.1, 5},
        {30, -0.1, 1},
        {100, -0.1, 10},
        {-60, -0.1, 5},
        {0.5, -0.1, 0.1},
        {0, -0.1, 0.1},
        {0, -2, 2},
        {49, -0.1, 1},
        {50, -0.1, 5},
        {1000, -1, 100},
        {0.05, -0.001, 0.005},
        {infinity, -0.1, 0.1},
        {std::nan(""), -0.1, 0.1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AdaptiveSpinStep(c.value, c.increment), c.step, 1e-12) << c.value << " " << c.increment;
}

TEST(SpinStepRulesTest, SnapsToTheGridAroundTheDefault)
{
    struct Case {
        double value, origin, increment, snapped;
    };
    // The distance from the origin is rounded to whole increments: (2.9 - 0.5) / 1 = 2.4 becomes 2
    // and gives 2.5, while the tie at 3.0 goes up to 3.5. A zero increment leaves the value alone,
    // and the sign of the increment has no effect.
    const Case cases[] = {
        {2.9, 0.5, 1, 2.5}, {3.0, 0.5, 1, 3.5}, {3.2, 0.5, 1, 3.5},  {-0.7, 0, 0.5, -0.5},
        {7, 0, 2.5, 7.5},   {1, 0, 0, 1},       {2.9, 0.5, -1, 2.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SnapToIncrement(c.value, c.origin, c.increment), c.snapped) << c.value;
}

TEST(SpinStepRulesTest, DerivesTheDigitsFromTheIncrement)
{
    struct Case {
        double increment;
        bool exponent;
        const char* separator;
        int digits;
    };
    // In exponent form 1500 gives 4, more than the one decimal of its mantissa, so counting
    // mantissa decimals alone would break that row.
    const Case cases[] = {
        {0.25, false, ".", 2},
        {0.1, false, ".", 1},
        {1, false, ".", 0},
        {2, false, ".", 0},
        {12.5, false, ".", 1},
        {-0.1, false, ".", 1},
        {0.000001, false, ".", 6},
        {0.25, true, ".", 2},
        {1, true, ".", 0},
        {1500, true, ".", 4},
        // Without the separator in the text the scan covers it all.
        {0.25, false, ",", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticSpinDigits(c.increment, c.exponent, c.separator), c.digits)
            << c.increment << (c.exponent ? " e" : " f") << " " << c.separator;
}

TEST(SpinStepRulesTest, ModifierKeysMultiplyTheStep)
{
    EXPECT_EQ(SpinKeyFactor(false, false, false), 1);
    EXPECT_EQ(SpinKeyFactor(true, false, false), 2);
    EXPECT_EQ(SpinKeyFactor(false, true, false), 10);
    EXPECT_EQ(SpinKeyFactor(false, false, true), 100);
    // Held keys multiply, 2 * 10 * 100, instead of the largest factor winning.
    EXPECT_EQ(SpinKeyFactor(true, true, true), 2000);
}

TEST(SpinStepRulesTest, TheEventNumberTruncatesHalfAbove)
{
    // Half is added and the sum is cut towards zero: -0.7 + 0.5 = -0.2 gives 0, and -1.6 + 0.5 =
    // -1.1 gives -1. Values beyond int end at its limits and NaN gives 0, because converting such
    // doubles directly is undefined behaviour.
    const std::pair<double, int> cases[] = {{-0.7, 0},   {-1.6, -1},      {0.49, 0},        {0.5, 1},
                                            {99.5, 100}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::nan(""), 0}};
    for (const auto& [value, number] : cases)
        EXPECT_EQ(SpinEventNumber(value), number) << value;
}

TEST(WindowFitTest, KeepsWindowsOnTheDisplays)
{
    const std::vector<wxRect> one = {wxRect(0, 0, 1920, 1040)};
    const std::vector<wxRect> twoSideBySide = {wxRect(0, 0, 1920, 1040), wxRect(1920, 0, 1280, 1024)};
    const std::vector<wxRect> mirrored = {wxRect(0, 0, 1920, 1080), wxRect(0, 0, 1280, 1024)};
    // The usable area starts 40 pixels down, so a window kept on it may not go above y = 40.
    const std::vector<wxRect> smallWithPanel = {wxRect(0, 40, 1024, 728)};
    struct Case {
        const char* what;
        std::vector<wxRect> areas;
        wxRect window;
        WindowFit::Kind kind;
        wxRect fitted; // where it goes when moved or centred (centred: only the size)
    };
    // A moved window stays one pixel short of the far edge: 1040 - 600 - 1 = 439 and 1920 - 800 -
    // 1 = 1119. The near edge wins when both cannot hold, so a window as high as the area starts
    // at its top. One corner on a display is enough for moving, even a bottom one as in "above the
    // area"; with none the window is centred.
    const Case cases[] = {
        {"inside", one, wxRect(100, 100, 800, 600), WindowFit::Unchanged, wxRect()},
        {"hangs below", one, wxRect(100, 900, 800, 600), WindowFit::Moved, wxRect(100, 439, 800, 600)},
        {"hangs right and below", one, wxRect(1500, 900, 800, 600), WindowFit::Moved, wxRect(1119, 439, 800, 600)},
        {"taller than the area", one, wxRect(100, 100, 800, 2000), WindowFit::Moved, wxRect(100, 0, 800, 1040)},
        {"left of the area", one, wxRect(-200, 100, 800, 600), WindowFit::Moved, wxRect(0, 100, 800, 600)},
        {"above the area", one, wxRect(100, -50, 800, 600), WindowFit::Moved, wxRect(100, 0, 800, 600)},
        {"only the top-right corner", one, wxRect(-500, 100, 800, 2000), WindowFit::Moved, wxRect(0, 0, 800, 1040)},
        {"right of the area", one, wxRect(3000, 100, 800, 600), WindowFit::Centred, wxRect(0, 0, 800, 600)},
        {"across two displays", twoSideBySide, wxRect(1800, 100, 400, 300), WindowFit::Unchanged, wxRect()},
        {"on the second display", twoSideBySide, wxRect(3000, 900, 400, 300), WindowFit::Moved,
         wxRect(2799, 723, 400, 300)},
        // The last display that contains the corner counts.
        {"mirrored displays", mirrored, wxRect(100, 900, 800, 600), WindowFit::Moved, wxRect(100, 423, 800, 600)},
        {"no display", {}, wxRect(5000, 5000, 10, 10), WindowFit::Unchanged, wxRect()},
        // A first start's default size on a small screen with a desktop
        // panel: no larger than the area, its title bar on the screen.
        {"larger than a small screen", smallWithPanel, wxRect(0, 40, 1200, 800), WindowFit::Moved,
         wxRect(0, 40, 1024, 728)},
        {"larger and off the screen", smallWithPanel, wxRect(-3000, -3000, 1200, 800), WindowFit::Centred,
         wxRect(0, 0, 1024, 728)},
        {"the whole area", smallWithPanel, wxRect(0, 40, 1024, 728), WindowFit::Unchanged, wxRect()},
    };
    for (const Case& c : cases) {
        const WindowFit fit = FitWindowToDisplays(c.window, c.areas);
        EXPECT_EQ(fit.kind, c.kind) << c.what;
        if (c.kind == WindowFit::Moved) {
            EXPECT_EQ(wxRect(fit.position, fit.size), c.fitted) << c.what;
        } else if (c.kind == WindowFit::Centred) {
            // The position is left unchecked for a centred window, and the table's zeros are
            // placeholders.
            EXPECT_EQ(fit.size, c.fitted.GetSize()) << c.what;
        } else {
            // An unchanged fit still reports the window's own size.
            EXPECT_EQ(fit.size, c.window.GetSize()) << c.what;
        }
    }
}
