// The base drawing area as the recording device of the 2D output: its
// transform, extent boxes, path states, measured lengths and sub-path areas.
#include "Display/DrawArea.h"

#include "Paths/PenSplineData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Point = TDrawArea::Point;

// An area that takes arcs and Bezier curves as such.
class NativeArea : public TDrawArea {
public:
    // Set before the first path call, this makes an arc or curve arrive in the path as one part
    // with its parameters, where the base area breaks it into lines.
    NativeArea() { nativeCurves_ = true; }
};

// An empty box is an inverted one: its maximum holds the lowest value and its minimum the highest,
// so the first point replaces both. Moves and lines grow the box even without a BeginPath. The
// stroke box widens it by half the line width: 1000 / 2 = 500, so 10000 becomes 10500 and 0
// becomes -500.
TEST(DrawArea, FreshBoxesAreEmptyAndGrowWithTheStroke)
{
    TDrawArea area;
    EXPECT_EQ(area.GetExtentMax(), Point(-2147483647, -2147483647));
    EXPECT_EQ(area.GetExtentMin(), Point(2147483647, 2147483647));
    area.SetLineWidth(1000);
    area.MoveTo(Point(0, 0));
    area.LineTo(Point(10000, 5000));
    EXPECT_EQ(area.GetExtentMin(), Point(0, 0));
    EXPECT_EQ(area.GetExtentMax(), Point(10000, 5000));
    EXPECT_EQ(area.GetStrokeExtentMin(), Point(-500, -500));
    EXPECT_EQ(area.GetStrokeExtentMax(), Point(10500, 5500));
    area.ResetExtents();
    // An empty box has to come back unwidened. Adding a half width of 500 would give -2147483147,
    // which no longer reads as empty.
    EXPECT_EQ(area.GetStrokeExtentMax(), Point(-2147483647, -2147483647));
}

TEST(DrawArea, TransformMapsPoints)
{
    struct Case {
        // Rotation counts thousandths of a degree, scale and shear thousandths of one: 90000 is a
        // quarter turn, 500 a half. In the second case x becomes 0 * 2 + 1000 * 0.5 = 500; a shear
        // doubled along with the x scale would give 1000.
        std::int32_t rotation, scaleX, scaleY, shear;
        Point pre, post, in, out;
    } cases[] = {
        {90000, 1000, 1000, 0, {}, {}, {1000, 0}, {0, 1000}},
        {0, 2000, 1000, 500, {}, {}, {0, 1000}, {500, 1000}},
        {0, 1000, 1000, 0, {10, 0}, {0, 10}, {0, 0}, {10, 10}},
        // Rounded half away from zero.
        {0, 500, 500, 0, {}, {}, {3, -3}, {2, -2}},
    };
    for (const Case& c : cases) {
        TDrawArea area;
        area.SetRotation(c.rotation);
        area.SetScale(c.scaleX, c.scaleY);
        area.SetShear(c.shear);
        // Without rotation or scale the two offsets add up, (0, 0) + (10, 0) + (0, 10) = (10, 10),
        // so the third case cannot tell which of them is applied before the transform.
        area.SetOffsets(c.pre, c.post);
        EXPECT_EQ(area.TransformPoint(c.in), c.out) << c.rotation << " " << c.scaleX << " " << c.shear;
    }
}

TEST(DrawArea, UniformAgainAfterScaleOrReset)
{
    TDrawArea area;
    area.SetScale(2000, 1000);
    EXPECT_TRUE(area.GetNonUniform());
    // New factors replace the old ones. If they were multiplied in, x would stay at 2 and the area
    // would still count as non-uniform.
    area.SetScale(1000, 1000);
    EXPECT_FALSE(area.GetNonUniform());
    EXPECT_TRUE(area.GetIdentity());
    area.SetShear(300);
    area.SetRotation(45000);
    area.SetPreOffset(Point(5, 5));
    // Shear, rotation and pre-offset are all changed first, so a Reset that missed one of them
    // would fail a check below. Line width and fill colour were not touched; their checks pin the
    // defaults, a width of 100 and white with a zero fourth component.
    area.Reset();
    EXPECT_TRUE(area.GetIdentity());
    EXPECT_FALSE(area.GetNonUniform());
    EXPECT_EQ(area.GetPreOffset(), Point(0, 0));
    EXPECT_EQ(area.GetLineWidth(), 100);
    EXPECT_EQ(area.GetFillColor(), (TDrawArea::Color{255, 255, 255, 0}));
}

TEST(DrawArea, CircleStepsFollowTheDeviceScaleAndClose)
{
    struct Case {
        double deviceScale;
        // A larger device scale gives fewer steps. With 42 steps beta is about 0.15 rad and the
        // first point lies near (-989, -149); with 1048 steps it lies near (-1000, -6).
        double steps; // per full turn
    } cases[] = {{84.0, 42}, {1.0, 1048}};
    for (const Case& c : cases) {
        TDrawArea area;
        area.SetDeviceScale(c.deviceScale);
        area.BeginPath(false);
        area.Circle(Point(0, 0), 1000);
        ASSERT_EQ(area.GetPaths().size(), 1u);
        const Halvorn::PenStroke& path = area.GetPaths().front();
        EXPECT_EQ(path.start, Point(-1000, 0));
        // The first step turns counter-clockwise by a full turn / steps.
        const double beta = 2.0 * std::numbers::pi / c.steps;
        EXPECT_NEAR(path.parts[0].point.x, -1000.0 * std::cos(beta), 1.0) << c.deviceScale;
        EXPECT_NEAR(path.parts[0].point.y, -1000.0 * std::sin(beta), 1.0) << c.deviceScale;
        // A lower bound instead of an exact count leaves room for an extra part that brings the
        // rounded steps back onto the start point.
        EXPECT_GE(path.parts.size(), static_cast<std::size_t>(c.steps));
        EXPECT_EQ(path.parts.back().point, Point(-1000, 0));
        // The arc's true extremes are in the box.
        EXPECT_EQ(area.GetExtentMax(), Point(1000, 1000));
        // With 42 steps a quarter turn takes 10.5 of them, so no vertex falls on y = 1000 or y =
        // -1000; the nearest ones reach about 997. A box built from the vertices alone would fail
        // here.
        EXPECT_EQ(area.GetExtentMin(), Point(-1000, -1000));
    }
}

TEST(DrawArea, ArcToSignMirrorsAboutTheChord)
{
    // Between (0, 0) and (2000, 0) with radius 2000 the centre lies left of
    // the chord for +r and right of it for -r; counter-clockwise around the
    // left centre is the shorter arc, below the chord.
    const auto middleY = [](std::int32_t radius) {
        NativeArea area;
        area.BeginPath(false);
        area.MoveTo(Point(0, 0));
        area.ArcTo(Point(2000, 0), radius);
        const Halvorn::PenPart& arc = area.GetPaths().front().parts.at(0);
        EXPECT_EQ(arc.type, Halvorn::PenArcCentre);
        // The sign of the radius ends up as the direction of the arc part: 1 is counter-clockwise,
        // -1 clockwise.
        EXPECT_EQ(arc.params[2], radius > 0 ? 1 : -1);
        // The whole centre is returned, not just its y, so that both coordinates can be compared
        // below.
        return Point(arc.params[0], arc.params[1]);
    };
    // Half the chord is 1000, so the centre lies about 1732 from the chord's middle (the root of
    // 2000 * 2000 - 1000 * 1000). The two centres are near (1000, 1732) and (1000, -1732).
    const Point left = middleY(2000);
    const Point right = middleY(-2000);
    EXPECT_EQ(left.x, 1000);
    EXPECT_EQ(right.x, 1000);
    EXPECT_EQ(left.y, -right.y);
    EXPECT_GT(left.y, 0);

    // Lines of the positive arc stay below the chord: the shorter arc.
    TDrawArea lines;
    lines.BeginPath(false);
    lines.MoveTo(Point(0, 0));
    lines.ArcTo(Point(2000, 0), 2000);
    EXPECT_LT(lines.GetExtentMin().y, 0);
    // The shorter arc dips 2000 - 1732 = 268 below the chord, which is inside the bound of 300.
    // Going counter-clockwise around the other centre would reach down to about -3732.
    EXPECT_GT(lines.GetExtentMin().y, -300);
    EXPECT_EQ(lines.GetPaths().front().parts.back().point, Point(2000, 0));
}

TEST(DrawArea, RectangleInEitherOrderWithCornerLines)
{
    const auto outline = [](Point a, Point b) {
        TDrawArea area;
        area.BeginPath(false);
        area.Rectangle(a, b, 0);
        // The lambda returns the stroke by value, so the copy outlives the area that recorded it.
        return area.GetPaths().front();
    };
    const Halvorn::PenStroke one = outline(Point(0, 0), Point(4000, 2000));
    const Halvorn::PenStroke two = outline(Point(4000, 2000), Point(0, 0));
    EXPECT_TRUE(one == two);
    EXPECT_EQ(one.start, Point(4000, 2000));
    // Four edges and four zero-length corner lines.
    ASSERT_EQ(one.parts.size(), 8u);
    // The outline starts at the corner with the largest coordinates and runs down the right edge
    // first. Parts alternate between an edge and its corner; with 0 as the third argument the
    // corner line ends where the edge did, which is why two parts share (4000, 0).
    EXPECT_EQ(one.parts[0].point, Point(4000, 0));
    EXPECT_EQ(one.parts[1].point, Point(4000, 0));
    EXPECT_EQ(one.parts.back().point, Point(4000, 2000));
}

TEST(DrawArea, PathStatesOfBeginPathAndMoveTo)
{
    TDrawArea area;
    // In fill mode a move after a line continues the contour.
    area.BeginPath(true);
    // The first move only sets the start of the contour BeginPath opened; it adds neither a part
    // nor another path.
    area.MoveTo(Point(0, 0));
    area.LineTo(Point(1000, 0));
    // Here the move is recorded as a part of the same contour, so the count is one path with two
    // parts.
    area.MoveTo(Point(1000, 1000));
    ASSERT_EQ(area.GetPaths().size(), 1u);
    EXPECT_EQ(area.GetPaths().front().parts.size(), 2u);
    // A new contour closes the previous one.
    area.BeginPath(true);
    // The closed contour stays in the list and the new one is appended. Closing added a part back
    // to the start, (0, 0).
    EXPECT_EQ(area.GetPaths().size(), 2u);
    EXPECT_EQ(area.GetPaths().front().parts.back().point, Point(0, 0));

    // A stroked path is flushed by BeginPath(true), not by BeginPath(false).
    TDrawArea stroke;
    stroke.BeginPath(false);
    stroke.MoveTo(Point(0, 0));
    stroke.LineTo(Point(1000, 0));
    stroke.BeginPath(false);
    EXPECT_EQ(stroke.GetPaths().size(), 2u);
    stroke.BeginPath(true);
    EXPECT_TRUE(stroke.GetFillMode());
    // Both strokes collected so far are gone from the list, and what remains is the new contour,
    // still without parts.
    EXPECT_EQ(stroke.GetPaths().size(), 1u);
    EXPECT_TRUE(stroke.GetPaths().front().parts.empty());
}

TEST(DrawArea, ClosePathAddsNothingOnAClosedContour)
{
    TDrawArea area;
    area.BeginPath(false);
    area.MoveTo(Point(0, 0));
    area.LineTo(Point(1000, 0));
    area.LineTo(Point(0, 0));
    // The last point already equals the start. A third part here would be a line of zero length.
    area.ClosePath();
    EXPECT_EQ(area.GetPaths().front().parts.size(), 2u);
}

TEST(DrawArea, SignedAreasAndOrientationOfSquares)
{
    const auto square = [](bool clockwise, bool& isClockwise) {
        TDrawArea area;
        // Areas come out in units of 1000 x 1000: a side of 10000 counts as 10, so the square has
        // 10 * 10 = 100. Counter-clockwise contours are positive, clockwise ones negative.
        area.SetComputeAreas(true);
        area.BeginPath(true);
        area.MoveTo(Point(0, 0));
        if (clockwise) {
            area.LineTo(Point(0, 10000));
            area.LineTo(Point(10000, 10000));
            area.LineTo(Point(10000, 0));
        } else {
            area.LineTo(Point(10000, 0));
            area.LineTo(Point(10000, 10000));
            area.LineTo(Point(0, 10000));
        }
        // The orientation is read while the path is still open; the area is read after the flush.
        // The fourth side is not drawn in either case, yet the area is that of the full square.
        isClockwise = area.IsClockwise();
        area.FlushPath();
        // An index past the last sub-path or below zero yields 0 and no error.
        EXPECT_EQ(area.GetSubpathArea(1), 0.0);
        EXPECT_EQ(area.GetSubpathArea(-1), 0.0);
        return area.GetSubpathArea(0);
    };
    // Starting with true makes the first check meaningful: the call has to write false.
    bool cw = true;
    EXPECT_DOUBLE_EQ(square(false, cw), 100.0);
    EXPECT_FALSE(cw);
    EXPECT_DOUBLE_EQ(square(true, cw), -100.0);
    EXPECT_TRUE(cw);
}

TEST(DrawArea, SuspendedOutputFlushesOnceAtResume)
{
    TDrawArea area;
    area.SetComputeAreas(true);
    area.SuspendOutput();
    area.BeginPath(true);
    area.MoveTo(Point(0, 0));
    area.LineTo(Point(1000, 0));
    area.LineTo(Point(1000, 1000));
    // While output is suspended a flush is put off: the path stays open and in the list.
    // ResumeOutput then carries it out, which empties the list and computes the area, 1 * 1 / 2 =
    // 0.5 for this triangle.
    area.FlushPath();
    EXPECT_TRUE(area.GetPathOpen());
    EXPECT_EQ(area.GetPaths().size(), 1u);
    area.ResumeOutput();
    EXPECT_FALSE(area.GetPathOpen());
    EXPECT_TRUE(area.GetPaths().empty());
    EXPECT_DOUBLE_EQ(area.GetSubpathArea(0), 0.5);
}

TEST(DrawArea, ColourConversionNeedsEnabledAndActive)
{
    TDrawArea area;
    area.SetColorKey({1, 2, 3, 0});
    // The converter ignores the source colour and returns the key reversed with 7 as fourth
    // component, so the result shows whether it ran and which key it was given.
    area.SetColorConverter([](const TDrawArea::Color&, TDrawArea::Color& out, const TDrawArea::Color& key) {
        out = {key[2], key[1], key[0], 7};
    });
    TDrawArea::Color target{0, 0, 0, 99};
    area.SetConvertEnabled(true);
    // Enabled alone is not enough to call the converter. The three colour components are copied as
    // they are, and the target keeps its own fourth component, 99 and not 255.
    area.ConvertColor({10, 20, 30, 255}, target);
    EXPECT_EQ(target, (TDrawArea::Color{10, 20, 30, 99}));
    area.SetConvertActive(true);
    area.ConvertColor({10, 20, 30, 255}, target);
    EXPECT_EQ(target, (TDrawArea::Color{3, 2, 1, 7}));
}

TEST(DrawArea, PointAtLengthAlongMeasuredLines)
{
    TDrawArea area;
    area.SetMeasureLength(true);
    area.BeginPath(false);
    area.MoveTo(Point(0, 0));
    area.LineTo(Point(10000, 0));
    // There is one entry per vertex, beginning with 0 for the start of the path.
    EXPECT_EQ(area.GetCumulativeLengths(), (std::vector<std::uint32_t>{0, 10000}));
    struct Case {
        std::uint32_t length;
        // 2500 lies a quarter of the way along the line and is interpolated; 50000 is beyond the
        // end and stops at the last point.
        Point at;
    } cases[] = {{0, {0, 0}}, {2500, {2500, 0}}, {10000, {10000, 0}}, {50000, {10000, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(area.PointAtLength(c.length), c.at) << c.length;
    EXPECT_DOUBLE_EQ(area.GetMeasuredLength(), 10000.0);
}

TEST(DrawArea, PointAtLengthStaysWithinTheCurrentSubPath)
{
    // Lengths of an earlier sub-path outnumber the current one's vertices.
    TDrawArea area;
    area.SetMeasureLength(true);
    area.BeginPath(false);
    area.MoveTo(Point(0, 0));
    area.LineTo(Point(1000, 0));
    area.LineTo(Point(2000, 0));
    area.LineTo(Point(3000, 0));
    area.MoveTo(Point(0, 5000));
    area.LineTo(Point(0, 6000));
    // The list runs on across sub-paths: four entries from the first and two from the second,
    // while the current sub-path has just two vertices. A position found in this list is therefore
    // not a valid vertex index by itself.
    ASSERT_EQ(area.GetCumulativeLengths().size(), 6u);
    EXPECT_EQ(area.PointAtLength(100000), Point(0, 6000));

    // With nothing measured and no line drawn, the answer is the current point, whatever length is
    // asked for.
    TDrawArea empty;
    empty.MoveTo(Point(7, 8));
    EXPECT_EQ(empty.PointAtLength(10), Point(7, 8));
}

TEST(DrawArea, NativeCurvesKeepTheirKind)
{
    NativeArea area;
    area.SetPostOffset(Point(100, 0));
    area.BeginPath(false);
    area.MoveTo(Point(0, 0));
    area.QuadraticBezier(Point(2000, 0), Point(1000, 1000));
    const Halvorn::PenStroke& path = area.GetPaths().front();
    EXPECT_EQ(path.start, Point(100, 0));
    ASSERT_EQ(path.parts.size(), 1u);
    EXPECT_EQ(path.parts[0].type, Halvorn::PenBezier2);
    EXPECT_EQ(path.parts[0].point, Point(2100, 0));
    // The control point goes through the same transform as the end points: 1000 + 100 = 1100.
    EXPECT_EQ(path.parts[0].params[0], 1100);

    // Without native curves the same curve becomes lines ending at the target.
    TDrawArea lines;
    lines.BeginPath(false);
    lines.MoveTo(Point(0, 0));
    lines.QuadraticBezier(Point(2000, 0), Point(1000, 1000));
    const Halvorn::PenStroke& flat = lines.GetPaths().front();
    EXPECT_GT(flat.parts.size(), 2u);
    EXPECT_EQ(flat.parts.back().point, Point(2000, 0));
    // The curve peaks halfway, at half the control point's height: 0.5 * 1000 = 500. The line
    // vertices need not hit that peak, hence the tolerance.
    EXPECT_NEAR(lines.GetExtentMax().y, 500, 84);
}

TEST(DrawArea, NativeSplineGetsAPrivateTransformedCopy)
{
    auto spline = std::make_shared<Halvorn::PenSplineData>();
    Halvorn::PenSplineControl c;
    c.point = Point(1000, 1000);
    spline->controls.push_back(c);
    NativeArea area;
    area.SetPreOffset(Point(10, 0));
    area.BeginPath(false);
    area.MoveTo(Point(0, 0));
    area.PathAddCurve(Point(2000, 0), spline);
    const Halvorn::PenPart& part = area.GetPaths().front().parts.at(0);
    EXPECT_EQ(part.type, Halvorn::PenSpline);
    EXPECT_EQ(part.point, Point(2010, 0));
    // The control point is moved by the pre-offset in the part's own data. Changing the caller's
    // spline in place would shift it for its other holders, and again each time it was drawn.
    EXPECT_EQ(part.data->controls[0].point, Point(1010, 1000));
    EXPECT_EQ(spline->controls[0].point, Point(1000, 1000));
}

} // namespace
