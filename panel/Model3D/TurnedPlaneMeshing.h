// The mesh of a plane face of many holes, made on a copy whose plane is
// parametrised turned about its normal. OpenCASCADE's mesher files every
// boundary node in a hash of small grid cells whose code keeps little of
// the cell's column (NCollection_CellFilter), so that the nodes of holes
// lined up along the plane's u axis share few buckets and each insertion
// searches them all: a 1000 x 400 mm face of 5,000 holes takes seconds. On
// the turned plane the rows of holes no longer line up with the cells.
#pragma once

#include <IMeshTools_Parameters.hxx>
#include <TopoDS_Face.hxx>

namespace Halvorn::PWCore {

// From how many wires on a face the turned plane pays: below, the buckets
// hold few nodes and the mesh stays the face's own.
constexpr int TurnedPlaneWires = 1000;

// Meshes the face, a face on a plane and without location of its own (its
// plane may be placed), with the parameters
// through a copy of it on the same plane turned about its normal, the same
// wires and edges (healed by BoundaryHealer, triangulated by
// ConstrainedPlaneMeshFactory's algorithm): the copy's triangulation,
// with the nodes of the face's own mesh, as many triangles over the same
// area (where the Delaunay mesh has ties, such as the equal circles of a
// grid of holes, the triangles between them may fall otherwise) and its UV
// nodes set back to the face's plane, becomes the face's, and the edges
// keep the polygons on it. True when the face was meshed;
// false, with the face untouched, for another surface, a located face or a
// copy left without mesh (one whose boundary segments cross or touch).
bool MeshOnTurnedPlane(const TopoDS_Face& face, const IMeshTools_Parameters& parameters);

} // namespace Halvorn::PWCore
