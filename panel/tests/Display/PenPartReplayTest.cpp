// Replaying pen drawings onto a drawing area, plain, scaled and with path
// control, and measuring their length, area and box.
#include "Display/PenPartReplay.h"

#include "Paths/PenSplineData.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Halvorn::PenPart;
using Halvorn::PenPartList;
using Halvorn::PenStroke;
using Point = TDrawArea::Point;

// Writes down every path call it receives, one word each.
class CallLog : public TDrawArea {
public:
    std::vector<std::string> calls;

    // The overrides do not call the base class, so no transform or path state comes between and
    // the log holds exactly the arguments the replay passed.
    void MoveTo(const Point& p) override { Log("M", {p}); }
    void LineTo(const Point& p) override { Log("L", {p}); }
    void ArcTo(const Point& p, std::int32_t radius) override { Log("R", {p}, radius); }
    void Arc(const Point& p, const Point& centre, std::int32_t direction) override { Log("A", {p, centre}, direction); }
    void QuadraticBezier(const Point& p, const Point& c) override { Log("Q", {p, c}); }
    void CubicBezier(const Point& p, const Point& c1, const Point& c2) override { Log("C", {p, c1, c2}); }
    void PathAddCurve(const Point& p, const std::shared_ptr<Halvorn::PenSplineData>&) override { Log("S", {p}); }
    void BeginPath(bool fill) override { calls.push_back(fill ? "B1" : "B0"); }
    void FlushPath() override { calls.push_back("F"); }

    std::string Joined() const
    {
        std::string all;
        for (const std::string& call : calls)
            all += (all.empty() ? "" : " ") + call;
        return all;
    }

private:
    // A radius or direction follows the last point without a separator, as in R(2001,0)-1001;
    // calls that have neither leave the value empty.
    void Log(const char* name, std::initializer_list<Point> points, std::optional<std::int32_t> value = {})
    {
        std::ostringstream out;
        out << name;
        for (const Point& p : points)
            out << "(" << p.x << "," << p.y << ")";
        if (value)
            out << *value;
        calls.push_back(out.str());
    }
};

PenStroke Stroke(const Point& start, std::vector<PenPart> parts)
{
    // Length, area and box are not filled in here; that is the job of the measuring functions.
    PenStroke stroke;
    stroke.start = start;
    stroke.parts = std::move(parts);
    return stroke;
}

// Every kind of part, an unknown type among them.
PenStroke AllKinds()
{
    PenPart spline(Halvorn::PenSpline, {7001, 0});
    spline.AttachData(std::make_shared<Halvorn::PenSplineData>());
    // The parameters depend on the type: a radius, a centre followed by the direction, or one or
    // two control points. Most coordinates are odd so that halving them produces the .5 cases the
    // scaled replay has to round.
    return Stroke({1, -1}, {PenPart(Halvorn::PenLine, {1001, 0}), PenPart(Halvorn::PenArcRadius, {2001, 0}, {-1001}),
                            PenPart(Halvorn::PenArcCentre, {3001, 0}, {2501, 3, -1, 0}), PenPart(99, {9, 9}),
                            PenPart(Halvorn::PenBezier2, {4001, 0}, {3501, 1001}),
                            PenPart(Halvorn::PenBezier3, {5001, 0}, {4001, 1001, 5001, -1001}), spline});
}

TEST(PenPartReplay, PlainAndScaledReplayCallTheAreasPathOperations)
{
    CallLog plain;
    DrawPenStroke(AllKinds(), plain);
    // The part of type 99 leaves no trace: its point (9,9) is missing and the replay goes on with
    // the next part.
    EXPECT_EQ(plain.Joined(), "M(1,-1) L(1001,0) R(2001,0)-1001 A(3001,0)(2501,3)-1 Q(4001,0)(3501,1001) "
                              "C(5001,0)(4001,1001)(5001,-1001) S(7001,0)");

    // Points round half away from zero, radii truncate, splines are left out.
    CallLog half;
    DrawPenStrokeScaled(AllKinds(), half, 0.5);
    // 1001 * 0.5 = 500.5 becomes 501 as a coordinate, while the radius -1001 * 0.5 = -500.5
    // becomes -500. The direction of the centre arc is not a length and stays -1.
    EXPECT_EQ(half.Joined(), "M(1,-1) L(501,0) R(1001,0)-500 A(1501,0)(1251,2)-1 Q(2001,0)(1751,501) "
                             "C(2501,0)(2001,501)(2501,-501)");

    CallLog alone;
    DrawPenStroke(Stroke({5, 6}, {}), alone);
    // A stroke without parts still moves the pen.
    EXPECT_EQ(alone.Joined(), "M(5,6)");
}

TEST(PenPartReplay, ListsFlushOrBeginFilledPaths)
{
    PenPartList drawing;
    drawing.strokes = {Stroke({0, 0}, {PenPart(Halvorn::PenLine, {10, 0}), PenPart(Halvorn::PenLine, {10, 10}),
                                       PenPart(Halvorn::PenLine, {0, 0})}),
                       Stroke({20, 0}, {PenPart(Halvorn::PenLine, {30, 0})})};
    struct Case {
        // The opening call is B1 just when fill is set and separate is not; otherwise it is a
        // flush. firstOnly stops after the first stroke. Each replayed stroke is followed by a
        // flush.
        bool separate, firstOnly, fill;
        const char* calls;
    };
    const Case cases[] = {
        {false, false, true, "B1 M(0,0) L(10,0) L(10,10) L(0,0) F M(20,0) L(30,0) F"},
        {false, false, false, "F M(0,0) L(10,0) L(10,10) L(0,0) F M(20,0) L(30,0) F"},
        {true, false, true, "F M(0,0) L(10,0) L(10,10) L(0,0) F M(20,0) L(30,0) F"},
        {false, true, true, "B1 M(0,0) L(10,0) L(10,10) L(0,0) F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        CallLog area;
        DrawPenPartLists(drawing, area, c.separate, c.firstOnly, c.fill);
        EXPECT_EQ(area.Joined(), c.calls);
    }

    CallLog none;
    DrawPenPartLists(PenPartList(), none, false, true, true);
    // With no strokes there is nothing to fill, so a flush is issued even though fill is set.
    EXPECT_EQ(none.Joined(), "F");
    CallLog scaled;
    DrawPenPartListsScaled(drawing, scaled, 2.0);
    // The scaled replay flushes once at the end, not between strokes, and does not begin a path.
    EXPECT_EQ(scaled.Joined(), "M(0,0) L(20,0) L(20,20) L(0,0) M(40,0) L(60,0) F");
}

TEST(PenPartReplay, MeasureGivesLengthAreaAndBox)
{
    const auto square = [](bool clockwise) {
        // Mirroring y reverses the sense in which the same four corners are visited.
        const std::int32_t y = clockwise ? -10000 : 10000;
        return Stroke({0, 0}, {PenPart(Halvorn::PenLine, {10000, 0}), PenPart(Halvorn::PenLine, {10000, y}),
                               PenPart(Halvorn::PenLine, {0, y}), PenPart(Halvorn::PenLine, {0, 0})});
    };
    PenStroke ccw = square(false);
    MeasurePenStroke(ccw);
    EXPECT_DOUBLE_EQ(ccw.length, 40000);
    // Lengths stay in drawing units, four sides of 10000, while areas are in square millimetres:
    // 10 mm * 10 mm = 100.
    EXPECT_NEAR(ccw.area, 100, 1e-9);
    EXPECT_EQ(ccw.boxMin, Point(0, 0));
    EXPECT_EQ(ccw.boxMax, Point(10000, 10000));

    PenStroke cw = square(true);
    MeasurePenStroke(cw);
    EXPECT_NEAR(cw.area, 100, 1e-9) << "the area is taken without its sign";

    // A half disc of radius 5 mm: the box takes the arc's bulge.
    PenStroke half = Stroke(
        {-5000, 0}, {PenPart(Halvorn::PenLine, {5000, 0}), PenPart(Halvorn::PenArcCentre, {-5000, 0}, {0, 0, 1, 0})});
    MeasurePenStroke(half);
    // The diameter of 10000 plus half a circumference, about 15708. The wide tolerance allows for
    // an arc measured through short lines.
    EXPECT_NEAR(half.length, 10000 + std::numbers::pi * 5000, 50);
    EXPECT_NEAR(half.area, std::numbers::pi * 25 / 2, 0.2);
    // Both end points of the arc lie at y = 0, so 5000 can come only from the arc itself.
    EXPECT_EQ(half.boxMax.y, 5000);

    PenPartList drawing;
    // The square goes in unmeasured. Its length of 40000 below shows that measuring the list also
    // measures its strokes, and the list's box is the union of theirs.
    drawing.strokes = {half, square(true)};
    MeasurePenPartLists(drawing);
    EXPECT_EQ(drawing.boxMin, Point(-5000, -10000));
    EXPECT_EQ(drawing.boxMax, Point(10000, 5000));
    EXPECT_DOUBLE_EQ(drawing.strokes[1].length, 40000);

    PenPartList empty;
    // A leftover value in the box must not survive: without strokes the box is reset to the
    // inverted, empty one.
    empty.boxMin = {0, 0};
    MeasurePenPartLists(empty);
    EXPECT_EQ(empty.boxMin, Point(2147483647, 2147483647));
    EXPECT_EQ(empty.boxMax, Point(-2147483647, -2147483647));
}

} // namespace
