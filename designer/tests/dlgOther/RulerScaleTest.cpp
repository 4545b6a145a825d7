// Ruler scales: the automatic step by pixel density, the ticks of a range,
// label texts, and the drawing's items, extents and label placement.
#include "dlgOther/Import/RulerScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Halvorn::Drawing;
using Halvorn::FancyPath;
using Halvorn::GraphicalLabel;
using Halvorn::Interval;
using Halvorn::RulerScale;
using Halvorn::RulerTick;

namespace {

RulerScale Scale(double scale, double offset, double from, double to)
{
    return RulerScale(RulerScale::Map{scale, offset}, Interval(from, to));
}

std::vector<double> Values(const std::vector<RulerTick>& ticks)
{
    std::vector<double> values;
    for (const RulerTick& tick : ticks)
        values.push_back(tick.value);
    return values;
}

TEST(RulerScale, AutomaticStepByDensity)
{
    struct Case {
        double density;
        double step;
        const char* format;
    };
    const Case cases[] = {
        {4, 50, "%.0f"},     {10, 10, "%.0f"},   {20, 5, "%.0f"},   {100, 1, "%.0f"},
        {1000, 0.1, "%.1f"}, {0.5, 100, "%.0f"}, {-10, 10, "%.0f"}, {20000, 0.005, "%.3f"},
    };
    for (const Case& c : cases) {
        const RulerScale scale = Scale(c.density, 0, 0, 100);
        EXPECT_NEAR(scale.step, c.step, c.step * 1e-12) << c.density;
        EXPECT_EQ(scale.labelFormat, c.format) << c.density;
        EXPECT_EQ(scale.subdivisions, 5u);
        EXPECT_TRUE(scale.signedLabels);
    }
}

TEST(RulerScale, FormatsAndLabels)
{
    EXPECT_EQ(RulerScale::MakeFormat(0, 2), "%.2f");
    EXPECT_EQ(RulerScale::MakeFormat(6, 1), "%6.1f");
    RulerScale scale = Scale(10, 0, 0, 200);
    EXPECT_EQ(scale.LabelText(-20), "-20");
    scale.SetFormat(0, 0, false);
    EXPECT_EQ(scale.LabelText(-20), "20");
    EXPECT_EQ(Scale(1000, 0, 0, 200).LabelText(0.2), "0.2");
}

TEST(RulerScale, TicksOfARangeInEitherOrder)
{
    for (const bool descending : {false, true}) {
        const RulerScale scale = descending ? Scale(10, 0, 200, 0) : Scale(10, 0, 0, 200);
        const Halvorn::RulerTicks ticks = scale.Ticks();
        EXPECT_EQ(Values(ticks.major), (std::vector<double>{0, 10, 20}));
        ASSERT_EQ(ticks.major.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ticks.major[i].index, i);
            EXPECT_DOUBLE_EQ(ticks.major[i].pixel, 100.0 * i);
        }
        EXPECT_EQ(Values(ticks.minor), (std::vector<double>{2, 4, 6, 8, 12, 14, 16, 18}));
        std::vector<std::int64_t> indices;
        for (const RulerTick& tick : ticks.minor)
            indices.push_back(tick.index);
        EXPECT_EQ(indices, (std::vector<std::int64_t>{1, 2, 3, 4, 6, 7, 8, 9}));
    }
}

TEST(RulerScale, NegativeValuesAndOffsets)
{
    // Pixels 0 to 200 with offset 100: values -10 to 10.
    const Halvorn::RulerTicks ticks = Scale(10, 100, 0, 200).Ticks();
    EXPECT_EQ(Values(ticks.major), (std::vector<double>{-10, 0, 10}));
    EXPECT_EQ(ticks.major.front().index, -1);
    EXPECT_DOUBLE_EQ(ticks.major.front().pixel, 0);
}

// A density without a readable step (zero, not a number, infinite): no
// ticks, and a drawing of two empty path sets.
TEST(RulerScale, DensityWithoutAStepHasNoTicks)
{
    for (const double density :
         {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const RulerScale scale = Scale(density, 0, 0, 200);
        EXPECT_TRUE(scale.Ticks().major.empty()) << density;
        EXPECT_TRUE(scale.Ticks().minor.empty()) << density;
        const Drawing drawing = scale.Draw(0);
        ASSERT_EQ(drawing.items.size(), 2u);
        EXPECT_TRUE(std::get<FancyPath>(drawing.items[0]).paths.empty());
        EXPECT_TRUE(std::get<FancyPath>(drawing.items[1]).paths.empty());
    }
}

TEST(RulerScale, RangeWithoutAMultipleGivesTwoEmptyPathSets)
{
    const Drawing drawing = Scale(10, 0, 1, 19).SetStep(10).Draw(0);
    ASSERT_EQ(drawing.items.size(), 2u);
    EXPECT_TRUE(std::get<FancyPath>(drawing.items[0]).paths.empty());
}

// The y extents of the first major and minor tick of a horizontal scale.
TEST(RulerScale, TickExtentsBySide)
{
    struct Case {
        int side;
        double majorFrom, majorTo, minorFrom, minorTo;
    };
    const Case cases[] = {{0, 50, 64, 50, 54}, {1, 43, 57, 48, 52}, {2, 50, 36, 50, 46}};
    for (const Case& c : cases) {
        RulerScale scale = Scale(10, 0, 0, 200);
        scale.SetTickSide(c.side);
        const Drawing drawing = scale.Draw(50);
        ASSERT_EQ(drawing.items.size(), 5u); // three labels, majors, minors
        const auto& majors = std::get<FancyPath>(drawing.items[3]);
        const auto& minors = std::get<FancyPath>(drawing.items[4]);
        ASSERT_EQ(majors.paths.size(), 3u);
        ASSERT_EQ(minors.paths.size(), 8u);
        EXPECT_EQ(majors.paths[0].Start().y, c.majorFrom) << c.side;
        EXPECT_EQ(majors.paths[0].EndPoint().y, c.majorTo) << c.side;
        EXPECT_EQ(minors.paths[0].Start().y, c.minorFrom) << c.side;
        EXPECT_EQ(minors.paths[0].EndPoint().y, c.minorTo) << c.side;
        EXPECT_EQ(minors.paths[0].Start().x, 20);
        EXPECT_EQ(majors.style, (FancyPath::Style{0, 1, 0xFFA00000u, 0, -1.0}));
    }
}

TEST(RulerScale, LabelPlacementByOrientationAndSide)
{
    struct Case {
        int orientation, side;
        double x, y;
        int hAlign, vAlign;
    };
    // The second major tick (value 10, pixel 100), base line 50.
    const Case cases[] = {
        {0, 0, 102, 66, 0, 0}, {0, 1, 102, 59, 0, 0}, {0, 2, 102, 34, 0, 2},
        {1, 0, 66, 102, 2, 2}, {1, 2, 34, 102, 0, 2},
    };
    for (const Case& c : cases) {
        RulerScale scale = Scale(10, 0, 0, 200);
        scale.SetOrientation(c.orientation).SetTickSide(c.side);
        const Drawing drawing = scale.Draw(50);
        const auto& label = std::get<GraphicalLabel>(drawing.items[1]);
        EXPECT_EQ(label.text, "10");
        EXPECT_EQ(label.position.x, c.x) << c.orientation << c.side;
        EXPECT_EQ(label.position.y, c.y) << c.orientation << c.side;
        EXPECT_EQ(label.hAlign, c.hAlign);
        EXPECT_EQ(label.vAlign, c.vAlign);
        EXPECT_EQ(label.color & 0xFFFFFFu, 0x0000A0u); // dark red
    }
}

TEST(RulerScale, LabelEveryOtherMajorTick)
{
    RulerScale scale = Scale(10, 0, 0, 200);
    scale.SetLabelEvery(2);
    const Drawing drawing = scale.Draw(0);
    ASSERT_EQ(drawing.items.size(), 4u);
    EXPECT_EQ(std::get<GraphicalLabel>(drawing.items[1]).text, "20");
    scale.SetShowLabels(false);
    EXPECT_EQ(scale.Draw(0).items.size(), 2u);
}

} // namespace
