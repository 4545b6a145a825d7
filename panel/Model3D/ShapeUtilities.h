// Small helpers over OpenCASCADE shapes: an edge test, a Boolean operation
// of one argument and one tool, and a compound of a list of shapes.
#pragma once

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include <list>

namespace Halvorn::PWCore {

// True when an edge of the shape is the edge (same underlying shape and
// location, either orientation).
bool ShapeHasEdge(const TopoDS_Shape& shape, const TopoDS_Shape& edge);

// Runs the operation on the argument with the tool and gives its shape.
// OpenCASCADE's exceptions pass.
TopoDS_Shape RunBoolean(BRepAlgoAPI_BooleanOperation& operation, const TopoDS_Shape& argument,
                        const TopoDS_Shape& tool);

// A new compound of the shapes in order; empty for an empty list.
TopoDS_Compound MakeCompound(const std::list<TopoDS_Shape>& shapes);

} // namespace Halvorn::PWCore
