/*
 * Turns path segments into wires, by way of one OpenCASCADE curve per segment or straight edges
 * for a polyline. The whole-path overload walks the segments in order and hands each to the
 * variant overload, which picks the one for its kind. The point passed by reference links the
 * segments: an overload that needs a start reads it there, and a segment that moves stores its end
 * there. The segments must therefore be converted in path order, even those that yield no piece.
 */
#include "Model3D/PathWires.h"

#include "Curves/AbsCurveVar.h"
#include "Curves/Arc.h"
#include "Curves/EllipticalArc.h"
#include "Curves/Nurbs.h"
#include "Geometry/LinearizeOptions.h"
#include "Paths/ConicNurbs.h"
#include "Paths/PolylineSimplification.h"
#include "Support/Goof.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <map>
#include <new>
#include <vector>

namespace Halvorn::PWCore {

namespace {

using Pt = Halvorn::Point<double, 0u>;

gp_Pnt At(const Pt& p)
{
    return gp_Pnt(p.x, p.y, 0.0);
}

bool Coincide(const Pt& a, const Pt& b)
{
    // Compared axis by axis, so (0, 0) and (1e-12, 1e-12) coincide although their distance is
    // slightly more than 1e-12.
    return std::fabs(a.x - b.x) <= 1e-12 && std::fabs(a.y - b.y) <= 1e-12;
}

// The handle a construction gives; "MkWire: bad alloc" when it is null or
// the allocation fails.
template <class Make>
auto Created(Make make)
{
    // Stays null when the construction runs out of memory, so both cases meet in the one check
    // below; other exceptions pass through.
    decltype(make()) curve;
    try {
        curve = make();
    } catch (const std::bad_alloc&) {
    } catch (const Standard_OutOfMemory&) {
    }
    if (curve.IsNull())
        throw Halvorn::Error("MkWire: bad alloc");
    return curve;
}

TopoDS_Shape WireOfCurve(const opencascade::handle<Geom_Curve>& curve)
{
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(curve).Edge()).Wire();
}

TopoDS_Shape BezierWire(const std::vector<Pt>& poles)
{
    TColgp_Array1OfPnt array(1, static_cast<int>(poles.size()));
    for (std::size_t i = 0; i < poles.size(); ++i)
        array.SetValue(static_cast<int>(i) + 1, At(poles[i]));
    return WireOfCurve(Created([&] { return opencascade::handle<Geom_BezierCurve>(new Geom_BezierCurve(array)); }));
}

TopoDS_Shape NurbsWire(const std::vector<Halvorn::WeightedPoint>& points, const std::vector<double>& knotVector)
{
    const int count = static_cast<int>(points.size());
    TColgp_Array1OfPnt poles(1, count);
    TColStd_Array1OfReal weights(1, count);
    for (int i = 0; i < count; ++i) {
        poles.SetValue(i + 1, At(points[i].point));
        weights.SetValue(i + 1, points[i].weight);
    }
    // The knot vector repeats a knot by its multiplicity, while OpenCASCADE takes distinct
    // ascending knots with counts; the map's order supplies the ascent. Knots 0, 0, 0, 1, 1, 1
    // become 0 and 1, each counted 3.
    std::map<double, int> multiplicities;
    for (double knot : knotVector)
        ++multiplicities[knot];
    TColStd_Array1OfReal knots(1, static_cast<int>(multiplicities.size()));
    TColStd_Array1OfInteger mults(1, static_cast<int>(multiplicities.size()));
    int index = 1;
    for (const auto& [knot, multiplicity] : multiplicities) {
        knots.SetValue(index, knot);
        mults.SetValue(index, multiplicity);
        ++index;
    }
    // Knots = points + degree + 1, so 6 knots and 3 points give degree 2.
    const int degree = static_cast<int>(knotVector.size()) - count - 1;
    return WireOfCurve(Created([&] {
        // The last two arguments ask for a non-periodic curve and a check of the weights, so that
        // equal weights give a non-rational curve.
        return opencascade::handle<Geom_BSplineCurve>(
            new Geom_BSplineCurve(poles, weights, knots, mults, degree, false, true));
    }));
}

} // namespace

TopoDS_Shape MkWire(const Halvorn::Path::SeqArc& segment, Pt& current)
{
    const Halvorn::Arc arc(segment.sweep, current, segment.end);
    const Pt start = current;
    // Stored before the degenerate check, so the next segment starts from the arc's computed end
    // even when this one gives no edge.
    current = arc.EndPoint();
    if (Coincide(start, current))
        return TopoDS_Shape();
    const gp_Pnt p1 = At(arc.PointAt(arc.StartParameter()));
    const gp_Pnt p2 = At(arc.PointAt(arc.EndParameter()));
    const gp_Circ circle(gp_Ax2(At(arc.Center()), gp::DZ()), arc.Radius());
    // A trim with sense false runs counter-clockwise between its two points and is then reversed,
    // hence the swapped points. With p1 (1, 0) and p2 (0, -1) about the origin, it covers 270 to
    // 360 degrees and ends up running clockwise from p1 to p2.
    const GC_MakeArcOfCircle made =
        segment.sweep >= 0 ? GC_MakeArcOfCircle(circle, p1, p2, true) : GC_MakeArcOfCircle(circle, p2, p1, false);
    return WireOfCurve(made.Value());
}

TopoDS_Shape MkWire(const Halvorn::Path::SeqCircle& segment, Pt&)
{
    if (Coincide(segment.centre, segment.point))
        return TopoDS_Shape();
    const double radius = std::hypot(segment.point.x - segment.centre.x, segment.point.y - segment.centre.y);
    const GC_MakeCircle made(gp_Ax2(At(segment.centre), gp::DZ()), radius);
    TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(made.Value()).Edge();
    // Only the edge's orientation flips; the circle and its seam stay where they are.
    if (segment.direction != Halvorn::Direction::Positive)
        edge.Reverse();
    return BRepBuilderAPI_MakeWire(edge).Wire();
}

TopoDS_Shape MkWire(const Halvorn::Path::SeqBezier2& segment, Pt& current)
{
    // Copied first, because the next line overwrites the start that is also the first pole.
    const Pt start = current;
    current = segment.end;
    return BezierWire({start, segment.control, segment.end});
}

TopoDS_Shape MkWire(const Halvorn::Path::SeqBezier3& segment, Pt& current)
{
    const Pt start = current;
    current = segment.end;
    return BezierWire({start, segment.control1, segment.control2, segment.end});
}

TopoDS_Shape MkWire(const Halvorn::Path::SeqEllipse& segment, Pt& current)
{
    const Halvorn::AbsCurveVar curve = segment.ToCurve(current);
    // A curve of another kind throws std::bad_variant_access here, before current is changed.
    const auto& arc = std::get<Halvorn::EllipticalArc>(curve);
    current = arc.EndPoint();
    const Halvorn::Nurbs nurbs = Halvorn::ToNurbs(arc);
    return NurbsWire(nurbs.ControlPoints(), nurbs.Knots());
}

TopoDS_Shape MkWire(const Halvorn::Path::SeqNurbs& segment, Pt& current)
{
    // The incoming point is not read: the control points carry their own start, which has to meet
    // the previous segment's end for the path's wire to connect.
    current = segment.EndPoint();
    return NurbsWire(segment.controlPoints, segment.knots);
}

TopoDS_Shape MkWire(const Halvorn::Path::SeqPolyline& segment, Pt& current)
{
    const std::vector<Pt> kept = Halvorn::SimplifyPolyline(segment.ToPolyline(current), Halvorn::FineLinearizeOptions,
                                                           Halvorn::EqualAngleMethod);
    BRepBuilderAPI_MakeWire wire;
    bool made = false;
    Pt previous = current;
    for (std::size_t i = 1; i < kept.size(); ++i) {
        const Pt& p = kept[i];
        if (std::hypot(p.x - previous.x, p.y - previous.y) > 1e-7) {
            wire.Add(BRepBuilderAPI_MakeEdge(At(previous), At(p)).Edge());
            made = true;
        }
        // Moves on past a skipped step too: x values 0, 1, 1.00000005, 2 give the edges 0 to 1 and
        // 1.00000005 to 2.
        previous = p;
        current = p;
    }
    // Asking the maker for a wire without edges would throw, so the flag decides.
    return made ? TopoDS_Shape(wire.Wire()) : TopoDS_Shape();
}

TopoDS_Shape MkWire(const Halvorn::Path::Segment& segment, Pt& current)
{
    return std::visit(
        [&](const auto& s) -> TopoDS_Shape {
            // Without this branch the empty alternative would convert back to a Segment and call
            // this overload again without end.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>)
                throw Halvorn::Failure("MkWire: empty path segment");
            else
                return MkWire(s, current);
        },
        segment);
}

TopoDS_Wire MkWire(const Halvorn::Path& path)
{
    BRepBuilderAPI_MakeWire wire;
    Pt current = path.Start();
    for (const Halvorn::Path::Segment& segment : path.Segments()) {
        const TopoDS_Shape piece = MkWire(segment, current);
        if (!piece.IsNull())
            wire.Add(TopoDS::Wire(piece));
    }
    return wire.Wire();
}

} // namespace Halvorn::PWCore
