/*
 * Turns a surface into boundary wires by sending each bounded outline through loop removal and an
 * orientation test, and each track through its polygon form back into MkWires. A composite gives
 * its outer part, then its holes with the requested direction flipped. ReversedWire and WireExtent
 * stand apart and work on finished shapes.
 */
#include "Model3D/SurfaceWires.h"

#include "Geometry/LinearizeOptions.h"
#include "Geometry/PolylineArea.h"
#include "Model3D/PathWires.h"
#include "Offset/LoopDetection.h"
#include "Support/Goof.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

namespace Halvorn::PWCore {

namespace {

WireOrientation Opposite(WireOrientation orientation)
{
    switch (orientation) {
    case WireOrientations::CounterClockwise:
        return WireOrientations::Clockwise;
    case WireOrientations::Clockwise:
        return WireOrientations::CounterClockwise;
    default:
        return WireOrientations::AsDrawn;
    }
}

TopoDS_Wire OutlineWire(const Halvorn::BoundedSurface& surface, WireOrientation orientation)
{
    Halvorn::Path path = surface.Outline();
    // Taken before the path is moved into the loop detection; an outline 400 mm long gives a limit
    // of 200.
    const double limit = path.Length() / 2.0;
    path = Halvorn::LoopDetection(std::move(path), true, Halvorn::FineLinearizeOptions).RemoveLoops(limit);
    if (orientation == WireOrientations::AsDrawn)
        return MkWire(path);
    // Linearised only to find the sign of the area; the wire is built from the path itself.
    const double area =
        Halvorn::SignedArea(path.Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod));
    // Clockwise with an area of 50 reverses the path, with -50 keeps it.
    const bool reverse = (orientation == WireOrientations::Clockwise && area > 0) ||
                         (orientation == WireOrientations::CounterClockwise && area <= 0);
    return MkWire(reverse ? path.Reversed() : path);
}

std::list<TopoDS_Wire> PartWires(const Halvorn::MonoSurfaceVar& part, WireOrientation orientation)
{
    switch (part.index()) {
    case 0:
        return {OutlineWire(boost::variant2::get<Halvorn::BoundedSurface>(part), orientation)};
    case 1:
        return MkWires(boost::variant2::get<Halvorn::TrackSurface>(part).ToPolygonSurface(Halvorn::FineLinearizeOptions,
                                                                                          Halvorn::EqualAngleMethod),
                       orientation);
    default:
        throw Halvorn::Failure("unknown type for 3d rendering");
    }
}

} // namespace

std::list<TopoDS_Wire> MkWires(const Halvorn::SurfaceUnion& surface, WireOrientation orientation)
{
    switch (surface.index()) {
    case 0:
        return {OutlineWire(boost::variant2::get<Halvorn::BoundedSurface>(surface), orientation)};
    case 1: {
        const auto& composite = boost::variant2::get<Halvorn::CompositeSurface>(surface);
        std::list<TopoDS_Wire> wires = PartWires(composite.Outer(), orientation);
        // With 1 asked for, the outer part gets 1 and each hole 2, so holes wind against the
        // contour around them.
        for (const Halvorn::MonoSurfaceVar& hole : composite.Holes())
            wires.splice(wires.end(), PartWires(hole, Opposite(orientation)));
        return wires;
    }
    case 2:
        return MkWires(boost::variant2::get<Halvorn::TrackSurface>(surface).ToPolygonSurface(
                           Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod),
                       orientation);
    default:
        throw Halvorn::Failure("unknown surface type for 3d rendering!");
    }
}

TopoDS_Wire ReversedWire(const TopoDS_Shape& shape)
{
    BRepBuilderAPI_MakeWire wire;
    // An edge can join only where it meets the wire built so far, so the explorer has to deliver
    // the edges in a connected order. A shape without edges makes Wire() throw.
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next())
        wire.Add(TopoDS::Edge(explorer.Current().Reversed()));
    return wire.Wire();
}

Halvorn::Box WireExtent(const TopoDS_Shape& shape, double margin)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box, true);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    // Throws when the box is still void, as for an empty shape. The values include the gap taken
    // from tolerances, so the extent can exceed the geometry even at margin 0.
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    return Halvorn::Box({xmin - margin, ymin - margin}, {xmax + margin, ymax + margin});
}

} // namespace Halvorn::PWCore
