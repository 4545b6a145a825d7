// The parallel of a closed chain of edges on a face: the band between the
// chain and its offset into the face is where an edge treatment lies.
#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <list>

namespace Halvorn::PWCore {

// The wire of the edges added in order; a null wire when they do not
// connect.
TopoDS_Wire ChainWire(const std::list<TopoDS_Shape>& edges);

// The chain's own wire and the wires of its planar offset by the distance
// (mm, round joins) into the face's material, ordered so that the first
// wire is the outer boundary of the band between them: when the chain lies
// on the face's outer wire the offset shrinks it and comes after the
// chain's wire, otherwise it grows it and comes before. An offset
// OpenCASCADE cannot build leaves the chain's wire alone. Throws Halvorn::Error "could not create parallelcontour of
// wire that is not closed." when the chain does not close.
std::list<TopoDS_Wire> ParallelContour(const std::list<TopoDS_Shape>& edges, const TopoDS_Face& face, double distance);

} // namespace Halvorn::PWCore
