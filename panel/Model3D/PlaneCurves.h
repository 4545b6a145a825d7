// The curves on plane faces that OpenCASCADE otherwise works out anew
// whenever they are asked for: the STEP writer asks for every edge of a face
// once per edge of that face, so a face of many holes cost the square of its
// edges.
#pragma once

#include <TopoDS_Shape.hxx>

namespace Halvorn::PWCore {

// Stores in every edge of every plane face of the shape the edge's curve on
// that face where the edge holds none, as BRep_Tool computes it on request
// (same curve, range and tolerance), so that later requests find it. Faces
// of other surfaces and edges that hold their curve stay as they are. A
// null shape is left alone. Edges that share no storage are given their
// curves side by side.
void StorePlaneCurves(const TopoDS_Shape& shape);

} // namespace Halvorn::PWCore
