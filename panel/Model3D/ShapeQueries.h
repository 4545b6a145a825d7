// Listings of the sub-shapes of OpenCASCADE shapes and the choice of the
// edges of faces that an edge treatment works on. Every list is in the
// order in which TopExp_Explorer visits the sub-shapes; a sub-shape of the
// wrong kind throws Standard_TypeMismatch ("TopoDS::Face", "TopoDS::Edge",
// "TopoDS::Wire"). Two faces are the same face when they share the
// underlying shape and the location, whatever their orientation.
#pragma once

#include "Model3D/FaceImage.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdint>
#include <list>

namespace Halvorn::PWCore {

// Which edges of a face an edge treatment works on: the values of
// EdgeContours (1 the outer wire's, 2 those of the other wires, 3 all).
using EdgeType = std::int32_t;

// The faces of the shape.
std::list<TopoDS_Shape> FacesOf(const TopoDS_Shape& shape);
// The faces of the shape on the face's underlying shape, at any location
// and in any orientation.
std::list<TopoDS_Shape> FaceOccurrences(const TopoDS_Shape& face, const TopoDS_Shape& shape);
// The faces of the shape that are not the same as a face of the list.
std::list<TopoDS_Shape> FacesNotIn(const std::list<TopoDS_Shape>& faces, const TopoDS_Shape& shape);
// The faces of the shape that the image does not have (PreImage::HasFace).
std::list<TopoDS_Shape> FacesNotInImage(const PreImage& image, const TopoDS_Shape& shape);
// The edges of the shape.
std::list<TopoDS_Shape> EdgesOf(const TopoDS_Shape& shape);
// The wires of the shape.
std::list<TopoDS_Shape> WiresOf(const TopoDS_Shape& shape);
// The edges of the face's outer wire (ShapeAnalysis::OuterWire).
std::list<TopoDS_Shape> OuterWireEdges(const TopoDS_Face& face);
// The edges of every wire of the face except its outer wire.
std::list<TopoDS_Shape> InnerWireEdges(const TopoDS_Face& face);
// For each face of the shape in order, its edges of the type: an edge shared
// by two faces is listed once for each. Throws Halvorn::Failure
// "TranslateToOCC: Unknown edge type" for another type as soon as a face is
// visited; a shape without faces gives an empty list.
std::list<TopoDS_Shape> TranslateToOCC(const TopoDS_Shape& shape, EdgeType type);

} // namespace Halvorn::PWCore
