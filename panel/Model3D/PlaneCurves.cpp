#include "Model3D/PlaneCurves.h"

#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

namespace Halvorn::PWCore {

void StorePlaneCurves(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return;
    TopTools_MapOfShape done;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        if (!done.Add(face))
            continue;
        const opencascade::handle<Geom_Surface> surface = BRep_Tool::Surface(face);
        if (surface.IsNull() || GeomAdaptor_Surface(surface).GetType() != GeomAbs_Plane)
            continue;
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
            BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(edges.Current()), face);
    }
}

} // namespace Halvorn::PWCore
