/*
 * Wraps OpenCASCADE calls for edge lookup, two-shape Booleans and compounds, keeping no state
 * between calls.
 */
#include "Model3D/ShapeUtilities.h"

#include <BRep_Builder.hxx>
#include <Message_ProgressRange.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

namespace Halvorn::PWCore {

bool ShapeHasEdge(const TopoDS_Shape& shape, const TopoDS_Shape& edge)
{
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next())
        if (explorer.Current().IsSame(edge))
            return true;
    return false;
}

TopoDS_Shape RunBoolean(BRepAlgoAPI_BooleanOperation& operation, const TopoDS_Shape& argument, const TopoDS_Shape& tool)
{
    TopTools_ListOfShape arguments, tools;
    arguments.Append(argument);
    tools.Append(tool);
    operation.SetArguments(arguments);
    operation.SetTools(tools);
    // The operation stays the caller's, so options set on it beforehand apply to this Build and
    // its history can still be read afterwards.
    operation.Build(Message_ProgressRange());
    return operation.Shape();
}

TopoDS_Compound MakeCompound(const std::list<TopoDS_Shape>& shapes)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    // A default compound is null, so it has to be made before Add can put shapes into it.
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& shape : shapes)
        builder.Add(compound, shape);
    return compound;
}

} // namespace Halvorn::PWCore
