// The canvas's geometry that needs no window: the panel extent widened to
// the screen's aspect, the step of the grid marks, the rubber band's
// constraints, the rectangle of a resize grip, the measuring hint and the
// cursor slots.
#include "Canvas/CanvasPlatte.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>

using Pt = Halvorn::Point<long, 3u>;

namespace {

struct RatioCase {
    long width, height;
    double ratio;
    long wantWidth, wantHeight;
};

TEST(CanvasGeometry, FixRatioWidensTheShorterExtent)
{
    const RatioCase cases[] = {
        {100, 50, 1.25, 100, 80},
        {100, 100, 1.25, 125, 100},
        {100, 0, 1.25, 100, 0},
        {0, 100, 1.25, 125, 100},
    };
    for (const RatioCase& c : cases) {
        const Pt result = hvnCanvasPlatte::FixRatio(c.width, c.height, c.ratio, 1e-10);
        EXPECT_EQ(result.x, c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(result.y, c.wantHeight) << c.width << "x" << c.height;
    }
}

TEST(CanvasGeometry, FixRatioRefusesAZeroRatio)
{
    try {
        hvnCanvasPlatte::FixRatio(100, 50, 0.0, 1e-10);
        FAIL() << "no error";
    } catch (const Halvorn::Error& error) {
        EXPECT_EQ(error.Message(), "FixRatio: Division by zero");
    }
}

struct StepCase {
    Pt spacing, distance, want;
};

TEST(CanvasGeometry, GridMarksAreNeverCloserThanTheMinimumDistance)
{
    const StepCase cases[] = {
        // 500 µm grid, 4 pixels at 500 µm per pixel: every fifth line.
        {{500, 500}, {2000, 2000}, {2500, 2500}},
        // At 10 µm per pixel every line.
        {{500, 500}, {40, 40}, {500, 500}},
        // A distance that is a whole multiple takes the next one.
        {{500, 250}, {500, 500}, {1000, 750}},
        // No x spacing: the distance itself.
        {{0, 500}, {2000, 2000}, {2000, 2500}},
        // A panel file's negative spacing counts as none.
        {{-500, -1}, {2000, 40}, {2000, 40}},
    };
    for (const StepCase& c : cases) {
        const Pt step = hvnCanvasPlatte::GridMarkStep(c.spacing, c.distance);
        EXPECT_EQ(step.x, c.want.x) << c.spacing.x << " " << c.distance.x;
        EXPECT_EQ(step.y, c.want.y) << c.spacing.y << " " << c.distance.y;
    }
}

struct BoxCase {
    int shape;
    Pt start, end, want;
};

TEST(CanvasGeometry, ConstrainedRubberBands)
{
    const BoxCase cases[] = {
        // 40 degrees turn to 45, kept inside the box the mouse spans.
        {hvnCanvasPlatte::LineBox, {0, 0}, {100, 84}, {84, 84}},
        {hvnCanvasPlatte::LineBox, {1000, 1000}, {1100, 1084}, {1084, 1084}},
        // Nearly horizontal and nearly vertical lines become straight.
        {hvnCanvasPlatte::LineBox, {0, 0}, {1000, 20}, {1000, 0}},
        {hvnCanvasPlatte::LineBox, {0, 0}, {-10, -1000}, {0, -1000}},
        {hvnCanvasPlatte::LineBox, {5, 5}, {5, 5}, {5, 5}},
        // A drill-hole drag: equal sides, the longer extent the negated
        // shorter one.
        {hvnCanvasPlatte::EllipseBox, {0, 0}, {3000, -2000}, {2000, -2000}},
        {hvnCanvasPlatte::RectangleBox, {0, 0}, {1000, -3000}, {1000, -1000}},
    };
    for (const BoxCase& c : cases) {
        const Pt end = hvnCanvasPlatte::ConstrainBoxEnd(c.shape, c.start, c.end);
        EXPECT_EQ(end.x, c.want.x) << c.end.x << "," << c.end.y;
        EXPECT_EQ(end.y, c.want.y) << c.end.x << "," << c.end.y;
    }
}

struct ResizeCase {
    const char* name;
    Pt boxFirst, boxSecond;
    int grip;
    Pt moved;
    bool proportional, aboutReference;
    Pt reference;
    Pt wantFirst, wantSecond;
};

TEST(CanvasGeometry, ResizeRectangleOfAGripDrag)
{
    const ResizeCase cases[] = {
        {"upper edge, Ctrl", {0, 0}, {20000, 10000}, 4, {10000, 15000}, true, false, {}, {0, 0}, {30000, 15000}},
        {"upper edge, free", {0, 0}, {20000, 10000}, 4, {10000, 15000}, false, false, {}, {0, 0}, {20000, 15000}},
        {"right edge, Ctrl", {0, 0}, {20000, 10000}, 6, {30000, 5000}, true, false, {}, {0, -5000}, {30000, 10000}},
        {"lower-left corner",
         {0, 0},
         {20000, 10000},
         1,
         {-1000, -2000},
         false,
         false,
         {},
         {-1000, -2000},
         {20000, 10000}},
        // An engraved line has no height: no ratio, nothing infinite.
        {"flat box, Ctrl", {0, 0}, {20000, 0}, 4, {10000, 5000}, true, false, {}, {0, 0}, {20000, 5000}},
        {"flat box, right edge", {0, 0}, {20000, 0}, 6, {30000, 0}, true, false, {}, {0, 0}, {30000, 0}},
        // About the reference point in the middle: the opposite side moves.
        {"upper edge about centre",
         {0, 0},
         {20000, 10000},
         4,
         {10000, 15000},
         false,
         true,
         {10000, 5000},
         {0, -5000},
         {20000, 15000}},
        // A reference point on the lower edge leaves that edge.
        {"reference on the lower edge",
         {0, 0},
         {20000, 10000},
         4,
         {10000, 15000},
         false,
         true,
         {10000, 0},
         {0, 0},
         {20000, 15000}},
    };
    for (const ResizeCase& c : cases) {
        hvnCanvasPlatte::ResizeDrag drag;
        drag.gripBoxFirst = c.boxFirst;
        drag.gripBoxSecond = c.boxSecond;
        drag.gripType = c.grip;
        drag.moved = c.moved;
        drag.constrained = c.moved;
        drag.proportional = c.proportional;
        drag.aboutReferencePoint = c.aboutReference;
        drag.referencePoint = c.reference;
        Pt first;
        Pt second;
        hvnCanvasPlatte::ComputeResizeRect(drag, first, second);
        EXPECT_EQ(first.x, c.wantFirst.x) << c.name;
        EXPECT_EQ(first.y, c.wantFirst.y) << c.name;
        EXPECT_EQ(second.x, c.wantSecond.x) << c.name;
        EXPECT_EQ(second.y, c.wantSecond.y) << c.name;
    }
}

TEST(CanvasGeometry, MeasuringHintShowsDistanceAndAngle)
{
    EXPECT_EQ(
        hvnCanvasPlatte::MeasureHint(0, {0, 0}, {-10000, 0}, hvnCanvasPlatte::RelativeToSnapPointInput).utf8_string(),
        "Abstand: 10.00 mm   Winkel: 180.0°  Einrasten an Fangpunkten (Umschalten: Rechtsklick)");
    EXPECT_EQ(hvnCanvasPlatte::MeasureHint(0, {0, 0}, {0, -5000}, hvnCanvasPlatte::MouseInput).utf8_string(),
              "Abstand: 5.00 mm   Winkel: 270.0°  Kein Einrasten (Umschalten: Rechtsklick)");
    EXPECT_EQ(hvnCanvasPlatte::MeasureAngle({0, 0}, {0, 0}), 0.0);
    EXPECT_TRUE(hvnCanvasPlatte::MeasureHint(0, {0, 0}, {1000, 0}, hvnCanvasPlatte::SnapPointInput).empty());
}

struct CursorCase {
    int tool, type, parameter;
    bool wire, copying;
    int want;
};

TEST(CanvasGeometry, CursorSlotsOfTheStates)
{
    const CursorCase cases[] = {
        {hvnCanvasPlatte::SelectionTool, 0, 0, false, false, -1},
        {hvnCanvasPlatte::SelectionTool, 0, 0, true, false, 2},
        {hvnCanvasPlatte::SelectionTool, 0, 0, false, true, 0},
        {hvnCanvasPlatte::SelectionTool, 0, 0, true, true, 1},
        {hvnCanvasPlatte::ZoomTool, 0, 0, true, false, 4},
        {hvnCanvasPlatte::OriginTool, 0, 0, false, false, 5},
        {hvnCanvasPlatte::MeasureTool, 0, 0, true, false, 38},
        {hvnCanvasPlatte::InsertionTool, 3, 0, false, false, 7},
        {hvnCanvasPlatte::InsertionTool, 10, 5, true, false, 28},
        {hvnCanvasPlatte::InsertionTool, 10, 1, false, false, -1},
        {hvnCanvasPlatte::InsertionTool, 15, 0, true, false, 36},
    };
    for (const CursorCase& c : cases)
        EXPECT_EQ(hvnCanvasPlatte::CursorIndex(c.tool, c.type, c.parameter, c.wire, c.copying), c.want)
            << c.tool << " " << c.type << " " << c.parameter;
}

} // namespace
