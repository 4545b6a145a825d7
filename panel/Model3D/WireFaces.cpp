/*
 * Makes planar faces from wires and gathers the boundary of a shape's openings into one solid.
 * MkHoleSolid first collects the edges of inner wires, then sorts the faces into walls, which have
 * such an edge on their outer boundary, and faces with holes. MkHoleFace caps openings of the
 * latter before sewing and healing. The sorting compares edges by identity, so it needs a shape
 * whose neighbouring faces share their edges.
 */
#include "Model3D/WireFaces.h"

#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeRepair.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Message_ProgressRange.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeFix_Shape.hxx>
#include <Standard_ProgramError.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

namespace Halvorn::PWCore {

namespace {

// IsSame ignores orientation, which is needed because two faces that meet at an edge normally run
// along it in opposite directions.
bool HasSame(const std::list<TopoDS_Shape>& shapes, const TopoDS_Shape& shape)
{
    return std::any_of(shapes.begin(), shapes.end(), [&](const TopoDS_Shape& s) { return s.IsSame(shape); });
}

std::list<TopoDS_Shape> Wires(const TopoDS_Shape& face)
{
    std::list<TopoDS_Shape> wires;
    for (TopExp_Explorer explorer(face, TopAbs_WIRE); explorer.More(); explorer.Next())
        wires.push_back(explorer.Current());
    return wires;
}

} // namespace

TopoDS_Face MkFace(const std::list<TopoDS_Wire>& wires, bool repair)
{
    BRepBuilderAPI_MakeFace maker(wires.front(), false);
    for (auto wire = std::next(wires.begin()); wire != wires.end(); ++wire)
        maker.Add(*wire);
    TopoDS_Face face = maker.Face();
    if (!repair)
        return face;
    TopoDS_Shape repaired = face;
    FixShape(repaired, nullptr);
    // The cast needs healing to have left a single face.
    return TopoDS::Face(repaired);
}

TopoDS_Shape MkHoleFace(const TopoDS_Face& face)
{
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    for (const TopoDS_Shape& wire : Wires(face)) {
        if (wire.IsSame(outer))
            continue;
        BRepBuilderAPI_MakeFace maker(BRep_Tool::Surface(face), 1e-7);
        // A hole's wire winds the opposite way to an outer one, so it is reversed to enclose the
        // opening instead of the material around it.
        maker.Add(TopoDS::Wire(wire.Reversed()));
        return maker.Face();
    }
    return TopoDS_Shape();
}

// For a plate with one drilled through hole, the rims are the two circles. The cylinder has both
// on its outer boundary and becomes the wall, while the top and bottom faces touch no wall with
// their outer edges and give one cap each. These three faces sew into a closed shell.
TopoDS_Shape MkHoleSolid(const TopoDS_Shape& shape, ImagePtr image)
{
    const std::list<TopoDS_Shape> faces = FacesOf(shape);
    std::list<TopoDS_Shape> rimEdges;
    // All rims are gathered before any face is sorted, since a wall may stand in the list ahead of
    // the face whose hole it lines.
    for (const TopoDS_Shape& face : faces) {
        const TopoDS_Wire outer = ShapeAnalysis::OuterWire(TopoDS::Face(face));
        for (const TopoDS_Shape& wire : Wires(face))
            if (!wire.IsSame(outer))
                rimEdges.splice(rimEdges.end(), EdgesOf(wire));
    }

    std::list<TopoDS_Shape> wallFaces, holedFaces;
    for (const TopoDS_Shape& face : faces) {
        const TopoDS_Wire outer = ShapeAnalysis::OuterWire(TopoDS::Face(face));
        const std::list<TopoDS_Shape> outerEdges = EdgesOf(outer);
        if (std::any_of(outerEdges.begin(), outerEdges.end(),
                        [&](const TopoDS_Shape& e) { return HasSame(rimEdges, e); })) {
            // A wall is taken whole and skips the test below, so holes of its own get no cap.
            wallFaces.push_back(face);
            continue;
        }
        const std::list<TopoDS_Shape> wires = Wires(face);
        // An outer wire met with the other orientation also counts, so a face without an inner
        // wire can enter this list. It is then sewn if it touches a wall, and otherwise gives a
        // null cap and is left out.
        if (std::any_of(wires.begin(), wires.end(), [&](const TopoDS_Shape& w) {
                return !w.IsSame(outer) || w.Orientation() != outer.Orientation();
            }))
            holedFaces.push_back(face);
    }

    // These are all edges of the walls, not just the rims, so that a face joining a wall at its
    // far end is found too.
    std::list<TopoDS_Shape> wallEdges;
    for (const TopoDS_Shape& face : wallFaces)
        wallEdges.splice(wallEdges.end(), EdgesOf(face));

    BRepBuilderAPI_Sewing sewing(1e-6, true, true, true, false);
    for (const TopoDS_Shape& face : wallFaces)
        sewing.Add(face);
    for (const TopoDS_Shape& face : holedFaces) {
        const std::list<TopoDS_Shape> outerEdges = OuterWireEdges(TopoDS::Face(face));
        const bool touchesWall = std::any_of(outerEdges.begin(), outerEdges.end(),
                                             [&](const TopoDS_Shape& e) { return HasSame(wallEdges, e); });
        if (touchesWall) {
            sewing.Add(face);
        } else if (const TopoDS_Shape cap = MkHoleFace(TopoDS::Face(face)); !cap.IsNull()) {
            sewing.Add(cap);
        }
    }
    sewing.Perform();
    // The image must follow the sewing before the healing, because the fixer works on the sewn
    // shape.
    if (image)
        image->UpdateImg(sewing);

    const TopoDS_Shape sewn = sewing.SewedShape();
    TopoDS_Shape solid;
    // Parts that do not join come out as a compound and a lone face stays a face; both end in the
    // exception.
    if (!sewn.IsNull() && sewn.ShapeType() == TopAbs_SHELL) {
        TopoDS_Solid made;
        TopoDS_Builder builder;
        builder.MakeSolid(made);
        builder.Add(made, sewn);
        solid = made;
    } else if (!sewn.IsNull() && sewn.ShapeType() == TopAbs_SOLID) {
        solid = sewn;
    } else {
        throw Standard_ProgramError("Something is completely wrong");
    }

    opencascade::handle<ShapeFix_Shape> fixer = new ShapeFix_Shape();
    fixer->Init(solid);
    fixer->SetPrecision(1e-7);
    fixer->Perform(Message_ProgressRange());
    if (image)
        image->UpdateImg(fixer->Context());
    return fixer->Shape();
}

} // namespace Halvorn::PWCore
