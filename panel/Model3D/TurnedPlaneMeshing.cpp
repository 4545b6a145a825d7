/*
 * Builds a second face over the same wires with its u and v axes rotated by TurnAngle, has
 * MeshConstrainedPlane triangulate it and hands the triangulation object itself to the original
 * face. Both faces share their edges, so polygons stored on those edges for this triangulation
 * also serve the original.
 */
#include "Model3D/TurnedPlaneMeshing.h"

#include "Model3D/ConstrainedPlaneMeshing.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>

namespace Halvorn::PWCore {

namespace {

// Far from the directions in which holes are lined up on panels.
constexpr double TurnAngle = 0.5;

} // namespace

bool MeshOnTurnedPlane(const TopoDS_Face& face, const IMeshTools_Parameters& parameters)
{
    if (face.IsNull() || !face.Location().IsIdentity())
        return false;
    // The plane in the face's frame: its surface placed by the location.
    TopLoc_Location placement;
    const opencascade::handle<Geom_Plane> plane =
        opencascade::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(face, placement));
    if (plane.IsNull())
        return false;
    // A copy, so the face's own plane is not changed. Rotating about the normal through the origin
    // covers the same points and changes only their u and v.
    gp_Ax3 position = plane->Position();
    position.Rotate(gp_Ax1(position.Location(), position.Direction()), TurnAngle);

    BRep_Builder builder;
    TopoDS_Face copy;
    builder.MakeFace(copy, new Geom_Plane(position), placement, BRep_Tool::Tolerance(face));
    // The iterator combines the face's orientation with that of its wires. Taking the face as
    // forward keeps the wires of a reversed face from being flipped on the forward copy.
    for (TopoDS_Iterator wires(face.Oriented(TopAbs_FORWARD)); wires.More(); wires.Next())
        builder.Add(copy, wires.Value());

    if (!MeshConstrainedPlane(copy, parameters))
        return false;
    TopLoc_Location location;
    const opencascade::handle<Poly_Triangulation> mesh = BRep_Tool::Triangulation(copy, location);
    if (!location.IsIdentity())
        return false;
    if (mesh->HasUVNodes()) {
        // Nodes lie in the face's frame, placement included, so the plane must be moved there
        // before u and v are computed.
        const gp_Pln own = plane->Pln().Transformed(placement.Transformation());
        for (int node = 1; node <= mesh->NbNodes(); ++node) {
            double u = 0, v = 0;
            ElSLib::Parameters(own, mesh->Node(node), u, v);
            mesh->SetUVNode(node, gp_Pnt2d(u, v));
        }
    }
    builder.UpdateFace(face, mesh);
    return true;
}

} // namespace Halvorn::PWCore
