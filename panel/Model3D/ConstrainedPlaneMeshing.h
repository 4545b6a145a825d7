// The triangles of a plane face of many holes from CGAL's constrained
// Delaunay triangulation of its boundary nodes, as an OpenCASCADE mesh
// algorithm: OpenCASCADE's own Delaunay mesher inserts the boundary segments
// of thousands of holes one by one into its mesh and cleans up after each,
// which takes most of the time the face's mesh costs. A plane face whose
// walls are meshed is triangulated on their edge nodes alone, so that the
// face and its walls meet without a crack.
#pragma once

#include <IMeshTools_MeshAlgoFactory.hxx>
#include <IMeshTools_Parameters.hxx>
#include <TopoDS_Face.hxx>

namespace Halvorn::PWCore {

// The mesh algorithms of BRepMesh_FaceDiscret for BRepMesh_IncrementalMesh's
// context. For a plane face it gives an algorithm that takes the face's
// discrete boundary points from its edges (points at exactly one place, such
// as the healed ends of a wire's edges, one node), triangulates them with
// every boundary segment kept as an edge of the triangulation and keeps the
// triangles inside the outer wire and outside every hole (those of odd
// nesting depth), turned as OpenCASCADE turns its own, so that OpenCASCADE
// commits the face's Poly_Triangulation and the edges' polygons on it as it
// does for its own algorithms: the same nodes, the same area, no node inside
// the face (a plane needs none). A face whose boundary segments cross or
// touch each other or run through a node, whose points do not close into
// loops (ends that miss each other), or that has an internal edge is left
// without mesh and marked failed (IMeshData_Failure), for the caller to mesh
// it otherwise. For every other surface it gives OpenCASCADE's Delabella
// algorithm.
class ConstrainedPlaneMeshFactory : public IMeshTools_MeshAlgoFactory {
public:
    // The algorithm for the surface type, as above.
    Handle(IMeshTools_MeshAlgo)
        GetAlgo(const GeomAbs_SurfaceType surfaceType, const IMeshTools_Parameters& parameters) const override;

    DEFINE_STANDARD_RTTIEXT(ConstrainedPlaneMeshFactory, IMeshTools_MeshAlgoFactory)
};

// From how many wires a plane face's mesh is made by MeshPlaneOnEdgeNodes
// or MeshConstrainedPlane rather than by OpenCASCADE's own algorithm: from
// about a dozen holes on, even the constrained triangulation within
// OpenCASCADE's mesher takes a fifth less time, and below it both take well
// under a millisecond.
constexpr int ConstrainedPlaneWires = 10;

// Meshes a face on a plane whose every edge is a line (its two ends, which
// every deflection gives, from a polygon on the mesh of a face meshed
// before or from its vertices) or already has a polygon on the mesh of a
// face meshed before (another curve's,
// such as a hole's circle or a rounded corner's arc, made with no more than
// the deflection of the parameters: its wall's), without OpenCASCADE's
// mesher: the constrained Delaunay triangulation of those polygons' nodes,
// so that the face and its walls meet on the same nodes and no crack opens
// between them. Where OpenCASCADE's mesher would give the same edge nodes
// (lines, whole circles of the walls) it gives its nodes and edge nodes, as
// many triangles over the same area turned the same way; on other curves
// the walls' nodes, which are the finer. UV nodes on the face's plane, and
// each edge the polygon of its nodes on the new mesh. True when the face
// was meshed; false, with the face untouched, for any other face (another
// surface, a located face with a mesh, which it may share with the face it
// is a copy of, a seam, a curve without such a polygon) or boundary
// segments that cross, touch or do not close into loops.
bool MeshPlaneOnEdgeNodes(const TopoDS_Face& face, const IMeshTools_Parameters& parameters);

// Meshes the face with the parameters by OpenCASCADE's mesher, its
// boundaries healed by BoundaryHealer and its triangles from
// ConstrainedPlaneMeshFactory's algorithms: on a plane the nodes of the face's edges, those it shares
// with faces meshed before, and the area of OpenCASCADE's own mesh, on
// another surface OpenCASCADE's Delabella mesh. True when the face has a
// mesh afterwards; false for a face left without one (boundary segments
// that cross or touch, an internal edge), for the caller to mesh otherwise.
bool MeshConstrainedPlane(const TopoDS_Face& face, const IMeshTools_Parameters& parameters);

} // namespace Halvorn::PWCore
