// The point-in-contour test, the apartness of contours and the verdict on
// simple holes.
#include "Model3D/ContourTests.h"
#include "Model3D/PathWires.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>

using namespace Halvorn::PWCore;
using Solids::Pt;

namespace {

TopoDS_Wire Circle(const Pt& centre, double radius)
{
    return MkWire(Solids::CirclePath(centre, radius));
}

TopoDS_Wire Rectangle(double x0, double y0, double x1, double y1)
{
    return MkWire(Solids::RectPath(x0, y0, x1, y1));
}

TopoDS_Wire Polygon(const std::vector<Pt>& points)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (const Pt& p : points)
        polygon.Add(gp_Pnt(p.x, p.y, 0));
    polygon.Close();
    return polygon.Wire();
}

// A wire whose first vertex is the point.
TopoDS_Wire StartingAt(const Pt& p)
{
    return Polygon({p, {p.x + 0.5, p.y + 0.2}, {p.x + 0.2, p.y + 0.5}});
}

// A rectangle of edges joined into a wire, 3 by 2 from its lower left
// corner at the point, where it starts.
TopoDS_Wire RectangleFrom(const Pt& p)
{
    const gp_Pnt corners[4] = {{p.x, p.y, 0}, {p.x + 3, p.y, 0}, {p.x + 3, p.y + 2, 0}, {p.x, p.y + 2, 0}};
    BRepBuilderAPI_MakeWire wire;
    for (int i = 0; i < 4; ++i)
        wire.Add(BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge());
    return wire.Wire();
}

} // namespace

TEST(ContourTestsTest, RaysCountTheirCrossings)
{
    const TopoDS_Wire outline = Rectangle(0, 0, 100, 50);
    struct Case {
        const char* name;
        TopoDS_Shape container;
        Pt start;
        int along;   // along (1, 0, 0)
        int contour; // ClassifyContour
    };
    // A diamond whose right vertex (30, 10) lies on the ray from (10, 10).
    const TopoDS_Wire diamond = Polygon({{20, 0}, {30, 10}, {20, 20}, {25, 10}});
    // The same diamond starting at its right vertex.
    const TopoDS_Wire turned = Polygon({{30, 10}, {20, 20}, {25, 10}, {20, 0}});
    const Case cases[] = {
        {"inside", outline, {50, 25}, 1, 1},
        {"outside", outline, {150, 25}, 2, 2},
        {"along the bottom edge", outline, {-10, 0}, 0, 2},
        {"through two vertices", diamond, {10, 10}, 2, 2},
        {"inside, through a vertex", diamond, {27, 10}, 1, 1},
        {"inside, through the first vertex", turned, {27, 10}, 1, 1},
        {"outside, through the first vertex", turned, {10, 10}, 2, 2},
        {"inside a circle", Circle({0, 0}, 5), {1, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyStartPoint(c.container, StartingAt(c.start), 200, gp_Dir(1, 0, 0)), c.along) << c.name;
        EXPECT_EQ(ClassifyContour(c.container, StartingAt(c.start), 200), c.contour) << c.name;
        // The point alone, as the start of a wire and of a rectangle.
        const gp_Pnt start(c.start.x, c.start.y, 0);
        EXPECT_EQ(ClassifyPoint(c.container, start, 200, gp_Dir(1, 0, 0)), c.along) << c.name;
        EXPECT_EQ(ClassifyStartPoint(c.container, RectangleFrom(c.start), 200, gp_Dir(1, 0, 0)), c.along) << c.name;
    }
    EXPECT_EQ(ClassifyStartPoint(outline, TopoDS_Shape(), 200, gp_Dir(1, 0, 0)), ContourPlace::Outside);
}

TEST(ContourTestsTest, ContoursApartByCrossingAndClearance)
{
    const TopoDS_Wire outline = Rectangle(0, 0, 100, 50);
    EXPECT_TRUE(AreContoursApart(outline, Circle({50, 25}, 2.5), 0.001));
    EXPECT_FALSE(AreContoursApart(outline, Circle({2.5, 25}, 2.5), 0));
    EXPECT_FALSE(AreContoursApart(outline, Circle({2.5005, 25}, 2.5), 0.001));
    EXPECT_TRUE(AreContoursApart(outline, Circle({2.5005, 25}, 2.5), 0));
    EXPECT_TRUE(AreContoursApart(outline, Circle({2.5012, 25}, 2.5), 0.001));
    // Slanted edges whose boxes take the circle in: the distance decides.
    const TopoDS_Wire diamond = Polygon({{50, 0}, {100, 25}, {50, 50}, {0, 25}});
    EXPECT_TRUE(AreContoursApart(diamond, Circle({50, 25}, 2), 1));
    EXPECT_FALSE(AreContoursApart(diamond, Circle({50, 25}, 2), 25));
    EXPECT_FALSE(AreContoursApart(diamond, Circle({73, 13}, 2), 0.5));
}

TEST(ContourTestsTest, SimpleHoleVerdicts)
{
    const ContourBox outline(Rectangle(0, 0, 100, 50));
    const std::list<std::list<ContourBox>> first{{ContourBox(Circle({50, 25}, 5))}};
    struct Case {
        const char* name;
        TopoDS_Wire hole;
        std::list<std::list<ContourBox>> accepted;
        int verdict;
    };
    const Case cases[] = {
        {"in the middle", Circle({50, 25}, 2.5), {}, 1},
        {"touching the outline", Circle({2.5, 25}, 2.5), {}, 0},
        {"within the clearance", Circle({2.5005, 25}, 2.5), {}, 0},
        {"wholly outside", Circle({200, 25}, 2.5), {}, 2},
        {"around the outline", Rectangle(-10, -10, 110, 60), {}, 0},
        {"nested in the first", Circle({50, 25}, 2), first, 0},
        {"crossing the first", Circle({56, 25}, 2), first, 0},
        {"beside the first", Rectangle(54.5, 29.5, 60, 35), first, 1},
        {"touching the first", Circle({57, 25}, 2), first, 0},
        {"in a ring of two",
         Circle({20, 12}, 1),
         {{ContourBox(Circle({20, 12}, 8))}, {ContourBox(Circle({20, 12}, 3))}},
         0},
        {"beside a frame", Rectangle(30, 5, 33, 8), {{ContourBox(Rectangle(3, 4, 97, 46))}, {}}, 0},
        {"far from two", Circle({80, 40}, 1), {{ContourBox(Circle({10, 10}, 2))}, first.front()}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSimpleHole(ContourBox(c.hole), 0.001, outline, c.accepted), c.verdict) << c.name;
        // The grid gives the same verdict with cells smaller than a hole,
        // larger than the panel, and so small that a contour overflows them.
        for (const double cell : {0.7, 500.0, 0.004}) {
            AcceptedContours grid(cell);
            for (const std::list<ContourBox>& boxes : c.accepted)
                grid.Add(boxes);
            EXPECT_EQ(CheckSimpleHole(ContourBox(c.hole), 0.001, outline, grid), c.verdict) << c.name << ", " << cell;
            // The outline's part judged first, as the holes of a panel are
            // judged side by side, and the grid's after it.
            const ContourBox hole(c.hole);
            EXPECT_EQ(CheckSimpleHole(hole, OutlineVerdict(hole, 0.001, outline), grid), c.verdict)
                << c.name << ", " << cell << ", in two steps";
        }
    }
}
