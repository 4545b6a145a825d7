#include "Model3D/ParallelContour.h"

#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeUtilities.h"
#include "Model3D/SurfaceWires.h"
#include "Support/Goof.h"

#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools.hxx>
#include <Geom_Circle.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

namespace Halvorn::PWCore {

namespace {

bool IsCircle(const TopoDS_Shape& edge)
{
    ShapeAnalysis_Edge analysis;
    const TopoDS_Edge& e = TopoDS::Edge(edge);
    if (!analysis.HasCurve3d(e))
        return false;
    opencascade::handle<Geom_Curve> curve;
    double first = 0.0, last = 0.0;
    return analysis.Curve3d(e, curve, first, last, true) && !curve.IsNull() &&
           curve->IsKind(STANDARD_TYPE(Geom_Circle));
}

// The planar offset of the wire (round joins, closed), or a null shape when
// OpenCASCADE cannot build it.
TopoDS_Shape Offset(const TopoDS_Wire& wire, double distance)
{
    BRepOffsetAPI_MakeOffset offset(wire, GeomAbs_Arc, false);
    offset.Perform(distance, 0.0);
    offset.Build();
    return offset.IsDone() ? offset.Shape() : TopoDS_Shape();
}

// True when the parallel's extent is wider than the wire's.
bool Grows(const TopoDS_Wire& wire, const TopoDS_Shape& parallel)
{
    return WireExtent(parallel, 0).Width() > WireExtent(wire, 0).Width();
}

} // namespace

TopoDS_Wire ChainWire(const std::list<TopoDS_Shape>& edges)
{
    BRepBuilderAPI_MakeWire maker;
    for (const TopoDS_Shape& edge : edges)
        maker.Add(TopoDS::Edge(edge));
    return maker.IsDone() ? maker.Wire() : TopoDS_Wire();
}

std::list<TopoDS_Wire> ParallelContour(const std::list<TopoDS_Shape>& edges, const TopoDS_Face& face, double distance)
{
    if (edges.size() == 1 && IsCircle(edges.front()))
        distance = -distance;
    const TopoDS_Wire wire = ChainWire(edges);
    if (wire.IsNull() || !wire.Closed())
        throw Halvorn::Error("could not create parallelcontour of wire that is not closed.");
    const bool outer = ShapeHasEdge(BRepTools::OuterWire(face), edges.front());

    // The offset of a lone circle runs by the circle's axis rather than by
    // the edge's orientation, so the sign alone does not always point into
    // the material: an offset that grows an outer contour or shrinks a hole
    // is made again the other way.
    TopoDS_Shape parallel = Offset(wire, outer ? -distance : distance);
    if (!parallel.IsNull() && distance != 0 && Grows(wire, parallel) == outer)
        parallel = Offset(wire, outer ? distance : -distance);

    std::list<TopoDS_Wire> contour{wire};
    if (!parallel.IsNull()) {
        std::list<TopoDS_Wire> parallels;
        for (const TopoDS_Shape& w : WiresOf(parallel))
            parallels.push_back(TopoDS::Wire(w));
        contour.splice(outer ? contour.end() : contour.begin(), parallels);
    }
    return contour;
}

} // namespace Halvorn::PWCore
