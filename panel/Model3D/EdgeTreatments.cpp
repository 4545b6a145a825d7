#include "Model3D/EdgeTreatments.h"

#include "Model3D/FaceHistory.h"
#include "Model3D/ParallelContour.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeUtilities.h"
#include "Model3D/WireFaces.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <utility>

namespace Halvorn::PWCore {

namespace {

TreatedShape Unchanged(const TopoDS_Shape& solid)
{
    return {solid, {}};
}

// The band a failed treatment leaves to be imprinted.
TreatedShape Fallback(const TopoDS_Shape& solid, const std::list<TopoDS_Shape>& edges, const TopoDS_Face& face,
                      double width)
{
    return {solid, {MkFace(ParallelContour(edges, face, std::fabs(width)), true)}};
}

// The maker's shape when it is done and valid, reported to the image. The
// faces are checked side by side: a plate's face of many holes costs the
// square of its wires.
template <class Maker>
bool Accept(Maker& maker, ImagePtr image, TopoDS_Shape& result)
{
    maker.Build();
    if (!maker.IsDone() || !BRepCheck_Analyzer(maker.Shape(), true, true).IsValid())
        return false;
    if (image)
        image->UpdateImg(maker);
    result = maker.Shape();
    return true;
}

// The sign along z that leads from the face into its solid: against the
// face's outward normal (its orientation taken into account). A face of the
// usual kind, forward on a plane facing +z, gives -1, as does every forward
// top face; a face whose plane faces the other way is told apart by its
// normal rather than by its orientation alone.
double IntoTheSolid(const TopoDS_Face& face)
{
    double umin, umax, vmin, vmax;
    BRepTools::UVBounds(face, umin, umax, vmin, vmax);
    gp_Pnt point;
    gp_Vec normal;
    BRepGProp_Face(face).Normal((umin + umax) / 2, (vmin + vmax) / 2, point, normal);
    return normal.Z() > 0 ? -1.0 : 1.0;
}

} // namespace

EdgeTreatmentRequest MakeEdgeTreatmentRequest(const EdgeKind& edge, std::list<TopoDS_Shape> edges)
{
    EdgeTreatmentRequest request;
    request.width = edge.GetEdge().width;
    request.depth = edge.GetEdge().offset;
    if (const auto* linear = edge.GetIf<LinearEdge>())
        request.value = linear->angle;
    else if (const auto* sink = edge.GetIf<CounterSinkEdge>())
        request.value = sink->angle;
    else if (const auto* circular = edge.GetIf<CircularEdge>())
        request.value = circular->radius;
    request.kind = edge.GetAlternative();
    request.edges = std::move(edges);
    return request;
}

TreatedShape FilletEdges(const TopoDS_Shape& solid, const std::list<TopoDS_Shape>& edges, const TopoDS_Face& face,
                         double radius, ImagePtr image)
{
    if (radius <= 0)
        return Unchanged(solid);
    try {
        BRepFilletAPI_MakeFillet fillet(solid, ChFi3d_Rational);
        for (const TopoDS_Shape& edge : edges)
            fillet.Add(radius, TopoDS::Edge(edge));
        TopoDS_Shape result;
        if (Accept(fillet, image, result))
            return {result, {}};
    } catch (...) {
        // Handled as a failed fillet.
    }
    return Fallback(solid, edges, face, radius);
}

TreatedShape ChamferEdges(const TopoDS_Shape& solid, const std::list<TopoDS_Shape>& edges, const TopoDS_Face& face,
                          double distance, double angle, ImagePtr image)
{
    if (std::fabs(angle) < 1e-6 || distance <= 0)
        return Unchanged(solid);
    try {
        BRepFilletAPI_MakeChamfer chamfer(solid);
        for (const TopoDS_Shape& edge : edges)
            chamfer.AddDA(distance, angle, TopoDS::Edge(edge), face);
        TopoDS_Shape result;
        if (Accept(chamfer, image, result))
            return {result, {}};
    } catch (...) {
        // Handled as a failed chamfer.
    }
    return Fallback(solid, edges, face, distance);
}

TreatedShape ApplyEdgeTreatment(TopoDS_Shape& solid, const TopoDS_Face& face, const EdgeTreatmentRequest& request,
                                ImagePtr image)
{
    if (request.edges.empty())
        return Unchanged(solid);
    const double width = request.width, depth = request.depth, value = request.value;
    const bool chamfer = request.kind == EdgeKind::Linear || request.kind == EdgeKind::CounterSink;
    const bool fillet = request.kind == EdgeKind::Circular;
    if (!(width > 0 && depth > 0)) {
        if (chamfer)
            return ChamferEdges(solid, request.edges, face, (width - 1) / 1000, value, image);
        if (fillet)
            return FilletEdges(solid, request.edges, face, (value - 1) / 1000, image);
        return Unchanged(solid);
    }
    try {
        const TopoDS_Face band = MkFace(ParallelContour(request.edges, face, width / 1000), true);
        const double sign = IntoTheSolid(face);
        const TopoDS_Shape bandSolid =
            BRepPrimAPI_MakePrism(band, gp_Vec(0, 0, sign * depth / 1000), false, true).Shape();
        BRepAlgoAPI_Cut cut;
        solid = RunBoolean(cut, solid, bandSolid);
        if (image)
            image->UpdateImg(cut);

        std::list<TopoDS_Shape> rimEdges;
        std::list<TopoDS_Shape> lastSuccessors;
        const std::list<TopoDS_Shape> bandFaces = FaceOccurrences(band, bandSolid);
        for (const TopoDS_Shape& bandFace : bandFaces) {
            lastSuccessors = FaceHistory(bandFace, cut).successors;
            for (const TopoDS_Shape& successor : lastSuccessors)
                rimEdges.splice(rimEdges.end(), TranslateToOCC(successor, EdgeContours::Inner));
        }
        if (bandFaces.empty() || lastSuccessors.empty())
            return Unchanged(solid);
        const TopoDS_Face& reference = TopoDS::Face(lastSuccessors.front());
        if (fillet)
            return FilletEdges(solid, rimEdges, reference, (value - 1) / 1000, image);
        if (chamfer)
            return ChamferEdges(solid, rimEdges, reference, (width - 1) / 1000, value, image);
        return Unchanged(solid);
    } catch (...) {
        // The treatment ends with the solid as it is.
        return Unchanged(solid);
    }
}

} // namespace Halvorn::PWCore
