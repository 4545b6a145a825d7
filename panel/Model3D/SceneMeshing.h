// The meshes of a scene's shapes, made on the builder's worker before the
// viewer shows them: the viewer's own deflection (a 250th of each shape's
// box, Prs3d_Drawer's defaults) and angle, on all cores.
#pragma once

#include "Model3D/ShapeScene.h"

namespace Halvorn::PWCore {

// Meshes every shape of the scene that lacks a mesh of its deflection,
// plain shapes first (looks in order), then the presentations' shapes, as
// StdPrs_ToolTriangulatedShape::Tessellate would one after the other: each
// with the deflection of its own box and the drawer's angle, the nodes on
// the edges the same but where a plane face takes its walls' (below). The
// triangles of a face are made by OpenCASCADE's
// Delabella triangulation, which takes a plane face of many holes in a
// fraction of the time of the default one; a face it leaves without mesh
// is meshed by the default one. Shapes that share no face, edge or vertex
// are meshed side by side, those that do in the order given; the boundaries
// of a face of many holes are healed by BoundaryHealer, in time linear in
// their points. The faces on a plane are meshed after the others, each
// after its curved walls: such a face gets its triangles from CGAL's
// constrained Delaunay triangulation of its edges' nodes alone, those the
// walls gave them (MeshPlaneOnEdgeNodes), so that no crack opens between
// them; else a plane face of ConstrainedPlaneWires
// wires or more gets them within OpenCASCADE's mesher
// (MeshConstrainedPlane), on its plane turned from TurnedPlaneWires wires
// on (MeshOnTurnedPlane); where that leaves it without mesh, as the others.
// A face not on a plane without mesh that is an earlier face of its side by
// side set moved, with the same deflection (FormOf, MoveBetween: the walls
// of equal holes), is not meshed but gets that face's mesh moved
// (CopyMovedMesh), the mesh meshing it would give. The deflections and the
// order are found side by side as well. Null shapes are left out.
void MeshScene(const ShapeScene& scene);

} // namespace Halvorn::PWCore
