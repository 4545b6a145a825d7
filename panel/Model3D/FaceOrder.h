// The faces of a solid's shells in the order that suits OpenCASCADE's STEP
// writer.
#pragma once

#include <TopoDS_Shape.hxx>

namespace Halvorn::PWCore {

// The shape with every shell's faces ordered by their number of edges,
// fewest first, faces of as many edges keeping their order; the same
// faces, edges and vertices, so the same solid. The STEP writer works out
// the bounds of the face on which it first meets an edge, over all that
// face's edges: meeting each hole's edges on its small wall rather than on
// the plate's face of every hole keeps the export linear in the holes.
// Solids, compounds and compound solids are copied only where a shell
// below them changes; a shell already in this order, any other shape and a
// null shape come back as they are.
TopoDS_Shape WithSmallFacesFirst(const TopoDS_Shape& shape);

} // namespace Halvorn::PWCore
