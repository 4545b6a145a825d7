#include "Model3D/PlaneCurves.h"

#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <unordered_map>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// An edge and the plane face whose curve it is to hold.
using EdgeOnFace = std::pair<TopoDS_Edge, TopoDS_Face>;

} // namespace

void StorePlaneCurves(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return;
    // The edges of the plane faces, each face once, grouped by the edge
    // they share the storage of (an edge and its moved copies), every
    // group in the order the faces are met. Groups share nothing they
    // change, so they are stored side by side.
    std::vector<std::vector<EdgeOnFace>> groups;
    std::unordered_map<const TopoDS_TShape*, std::size_t> groupOf;
    TopTools_MapOfShape done;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        if (!done.Add(face))
            continue;
        const opencascade::handle<Geom_Surface> surface = BRep_Tool::Surface(face);
        if (surface.IsNull() || GeomAdaptor_Surface(surface).GetType() != GeomAbs_Plane)
            continue;
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
            const auto [group, added] = groupOf.try_emplace(edge.TShape().get(), groups.size());
            if (added)
                groups.emplace_back();
            groups[group->second].emplace_back(edge, face);
        }
    }
    OSD_Parallel::For(0, static_cast<int>(groups.size()), [&](int group) {
        for (const auto& [edge, face] : groups[static_cast<std::size_t>(group)])
            BRepLib::BuildPCurveForEdgeOnPlane(edge, face);
    });
}

} // namespace Halvorn::PWCore
