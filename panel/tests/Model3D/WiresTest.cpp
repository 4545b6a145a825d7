// Paths and surfaces as wires: every segment kind, degenerate segments,
// orientation, loops, holes, tracks, and the helpers on wires.
#include "Model3D/PathWires.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/SurfaceWires.h"
#include "Model3D/WireFaces.h"

#include "Solids.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS.hxx>

using namespace Halvorn::PWCore;
using Solids::Pt;

namespace {

// The signed area enclosed by the closed planar wire, positive for a
// counter-clockwise run seen from +z (by Green's formula along its edges).
double SignedArea(const TopoDS_Wire& wire)
{
    // Each chord adds half the cross product of its ends, the signed triangle it forms with the
    // origin. The parts outside the wire cancel only when the run is closed.
    double area = 0.0;
    for (BRepTools_WireExplorer explorer(wire); explorer.More(); explorer.Next()) {
        const BRepAdaptor_Curve curve(explorer.Current());
        // The adaptor follows the curve's own parameter whatever the edge's orientation, so a
        // reversed edge is walked backwards and its share changes sign.
        const bool reversed = explorer.Current().Orientation() == TopAbs_REVERSED;
        // Chords cut a little off a curve: for a full circle of radius 5, 400 of them lose about
        // 0.003 of 78.54, within the 0.01 the circle test allows.
        const int steps = 400;
        const double a = curve.FirstParameter(), b = curve.LastParameter();
        for (int i = 0; i < steps; ++i) {
            const gp_Pnt p = curve.Value(a + (b - a) * i / steps), q = curve.Value(a + (b - a) * (i + 1) / steps);
            area += (reversed ? -1 : 1) * (p.X() * q.Y() - q.X() * p.Y()) / 2;
        }
    }
    return area;
}

int EdgeCount(const TopoDS_Shape& shape)
{
    return static_cast<int>(EdgesOf(shape).size());
}

} // namespace

TEST(WiresTest, EverySegmentKindMakesItsEdge)
{
    Halvorn::Path path({0, 0});
    path.LineTo({10, 0});
    path.AppendArc(Halvorn::Path::SeqArc({10, 10}, M_PI));
    path.AppendAsIs(Halvorn::Path::SeqBezier2({5, 14}, {0, 10}));
    path.AppendAsIs(Halvorn::Path::SeqBezier3({-2, 8}, {-2, 2}, {0, 0}));
    const TopoDS_Wire wire = MkWire(path);
    EXPECT_TRUE(BRep_Tool::IsClosed(wire));
    EXPECT_EQ(EdgeCount(wire), 4);
    // The 10 x 10 square with its three bulges encloses about 163. Were the half circle to bulge
    // inwards, it would be about 85, so the bound also catches a wrong sweep direction.
    EXPECT_GT(SignedArea(wire), 100);

    // A negative sweep runs clockwise: from the bottom of its circle the
    // half circle bulges to the left.
    Pt current{0, 0};
    // The segment holds no start of its own: it begins at current, which MkWire then moves to the
    // segment's end for the next one.
    const TopoDS_Shape arc = MkWire(Halvorn::Path::SeqArc({0, 10}, -M_PI), current);
    Bnd_Box bounds;
    BRepBndLib::Add(arc, bounds);
    EXPECT_NEAR(bounds.CornerMin().X(), -5, 1e-6);
    EXPECT_NEAR(bounds.CornerMax().X(), 0, 1e-6);
    EXPECT_NEAR(current.y, 10, 1e-12);
}

TEST(WiresTest, DegenerateSegmentsGiveNoEdge)
{
    // An arc whose ends coincide among three straight pieces.
    Halvorn::Path path({0, 0});
    path.LineTo({10, 0});
    // The sweep of 1.0 cannot give a radius when the chord has no length, so the arc is left out
    // and the next line goes on from (10, 0).
    path.AppendAsIs(Halvorn::Path::SeqArc({10, 0}, 1.0));
    path.LineTo({10, 10});
    path.LineTo({0, 0});
    const TopoDS_Wire wire = MkWire(path);
    EXPECT_TRUE(BRep_Tool::IsClosed(wire));
    EXPECT_EQ(EdgeCount(wire), 3);

    Pt current{1, 1};
    // A circle of radius 0 gives a null shape and must leave current at (1, 1): from (3, 3) the
    // polyline below would have an edge to make.
    EXPECT_TRUE(MkWire(Halvorn::Path::SeqCircle({3, 3}, {3, 3}, Halvorn::Direction::Positive), current).IsNull());
    EXPECT_TRUE(MkWire(Halvorn::Path::SeqPolyline({{1, 1}, {1 + 1e-8, 1}, {1, 1}}), current).IsNull());
    Halvorn::Path dot({3, 3});
    dot.AppendAsIs(Halvorn::Path::SeqCircle({3, 3}, {3, 3}, Halvorn::Direction::Positive));
    // A single segment may come back as a null shape, but a whole path that yields no edge throws.
    EXPECT_THROW(MkWire(dot), StdFail_NotDone);

    // Steps of at most 1e-7 mm are skipped; the run goes on from there.
    current = {0, 0};
    const TopoDS_Shape run = MkWire(Halvorn::Path::SeqPolyline({{5, 0}, {5, 5e-8}, {5, 5}}), current);
    EXPECT_EQ(EdgeCount(run), 2);
    EXPECT_NEAR(current.y, 5, 1e-12);
}

TEST(WiresTest, NurbsKnotsAndEllipses)
{
    const std::vector<Halvorn::WeightedPoint> points{{{0, 0}, 1}, {{1, 2}, 1}, {{2, 2}, 0.5}, {{3, 0}, 1}};
    Pt current{0, 0};
    // Seven knots for four points make degree 2, as 7 = 4 + 2 + 1. The curve stores the distinct
    // knots 0, 0.5 and 1 with multiplicities 3, 1 and 3.
    const TopoDS_Shape wire = MkWire(Halvorn::Path::SeqNurbs(points, {0, 0, 0, 0.5, 1, 1, 1}), current);
    double first, last;
    const auto curve = opencascade::handle<Geom_BSplineCurve>::DownCast(
        BRep_Tool::Curve(TopoDS::Edge(EdgesOf(wire).front()), first, last));
    ASSERT_FALSE(curve.IsNull());
    EXPECT_EQ(curve->NbKnots(), 3);
    EXPECT_EQ(curve->Degree(), 2);
    EXPECT_EQ((std::array<int, 3>{curve->Multiplicity(1), curve->Multiplicity(2), curve->Multiplicity(3)}),
              (std::array<int, 3>{3, 1, 3}));
    // The weight of 0.5 makes the curve rational; equal weights would not.
    EXPECT_TRUE(curve->IsRational());
    EXPECT_NEAR(current.x, 3, 1e-12);

    // A full ellipse of radii 4 and 2: a closed edge around pi 4 2.
    Halvorn::Path ellipse({4, 0});
    ellipse.AppendAsIs(Halvorn::Path::SeqEllipse(0, 0, 2 * M_PI, 4, 2, {0, 0}));
    EXPECT_NEAR(Solids::Area(MkFace({MkWire(ellipse)}, false)), M_PI * 8, 0.01);
}

TEST(WiresTest, CircleOrientationAndTheOrientationAskedFor)
{
    const Halvorn::SurfaceUnion clockwise = Halvorn::BoundedSurface(Solids::CirclePath({0, 0}, 5, true));
    struct Case {
        WireOrientation orientation;
        double sign;
    };
    for (const Case c : {Case{WireOrientations::AsDrawn, -1}, Case{WireOrientations::CounterClockwise, 1},
                         Case{WireOrientations::Clockwise, -1}}) {
        const std::list<TopoDS_Wire> wires = MkWires(clockwise, c.orientation);
        ASSERT_EQ(wires.size(), 1u);
        EXPECT_NEAR(SignedArea(wires.front()), c.sign * M_PI * 25, 0.01) << c.orientation;
    }
}

TEST(WiresTest, CompositeHolesRunTheOtherWay)
{
    const Halvorn::SurfaceUnion composite =
        Halvorn::CompositeSurface(Halvorn::BoundedSurface(Solids::RectPath(0, 0, 40, 20)),
                                  {Halvorn::BoundedSurface(Solids::CirclePath({10, 10}, 3)),
                                   Halvorn::BoundedSurface(Solids::RectPath(25, 5, 35, 15))});
    struct Case {
        WireOrientation orientation;
        std::array<double, 3> signs;
    };
    // The outer wire comes first, then the holes. An orientation asked for applies to the outer
    // wire and the holes take the opposite one, while AsDrawn leaves all three counter-clockwise
    // as their paths run.
    for (const Case& c : {Case{WireOrientations::CounterClockwise, {1, -1, -1}},
                          Case{WireOrientations::Clockwise, {-1, 1, 1}}, Case{WireOrientations::AsDrawn, {1, 1, 1}}}) {
        const std::list<TopoDS_Wire> wires = MkWires(composite, c.orientation);
        // The loop below steps through three signs, so a shorter list has to stop the test here.
        ASSERT_EQ(wires.size(), 3u);
        auto wire = wires.begin();
        for (double sign : c.signs)
            EXPECT_GT(sign * SignedArea(*wire++), 0) << c.orientation;
    }
    // With the holes running against the outer wire their areas are taken away: 800 - 28.27 - 100
    // = 671.73.
    EXPECT_NEAR(Solids::Area(MkFace(MkWires(composite, WireOrientations::CounterClockwise), false)),
                800 - M_PI * 9 - 100, 1e-6);
}

TEST(WiresTest, SmallLoopsAreCutOut)
{
    // A square with a small loop at its corner (0, 0); a large one stays.
    Halvorn::Path looped({0, 0});
    // The run down from (0, 20) passes the start and goes on to (0, -1), so the unit loop hangs on
    // the middle of a segment, not on one of its ends. It runs clockwise and, if kept, would make
    // the signed area 399 instead of 400.
    for (const Pt& p : std::vector<Pt>{{20, 0}, {20, 20}, {0, 20}, {0, -1}, {-1, -1}, {-1, 0}, {0, 0}})
        looped.LineTo(p);
    const TopoDS_Face face =
        MkFace(MkWires(Halvorn::BoundedSurface(looped), WireOrientations::CounterClockwise), false);
    EXPECT_NEAR(Solids::Area(face), 400, 1e-6);
}

TEST(WiresTest, TracksGiveTheWiresOfTheirRegion)
{
    Halvorn::Path line({0, 0});
    line.LineTo({20, 0});
    // The width of 4000 is 4 mm: 20 x 4 = 80 for the straight part and a full circle of radius 2
    // for the two ends. Chords lose some of the circle, hence the wide tolerance of 0.5.
    const std::list<TopoDS_Wire> wires =
        MkWires(Halvorn::TrackSurface(line, 4000, false), WireOrientations::CounterClockwise);
    ASSERT_EQ(wires.size(), 1u);
    // The polygon form of the region: its round ends by chords.
    EXPECT_NEAR(Solids::Area(MkFace(wires, false)), 80 + M_PI * 4, 0.5);
}

TEST(WiresTest, ReversedWireAndExtent)
{
    const TopoDS_Wire wire = MkWire(Solids::RectPath(0, 0, 10, 5));
    EXPECT_NEAR(SignedArea(ReversedWire(wire)), -SignedArea(wire), 1e-9);
    // The margin of 0.001 is added on the sides tested, and Top is the larger y.
    const Halvorn::Box extent = WireExtent(wire, 0.001);
    EXPECT_NEAR(extent.Left(), -0.001, 1e-6);
    EXPECT_NEAR(extent.Right(), 10.001, 1e-6);
    EXPECT_NEAR(extent.Top(), 5.001, 1e-6);
}
