/*
 * Lists the faces, wires and edges of a shape by walking it with TopExp_Explorer, and picks
 * subsets of them. The filtering queries take the full face list and strike entries from it, so
 * what remains keeps the order of the walk. TranslateToOCC goes face by face and gathers edges
 * through the wire queries. Nothing is cached between calls, and a sub-shape reached through two
 * parents is listed twice.
 */
#include "Model3D/ShapeQueries.h"

#include "Panel/Model/EdgeKind.h"
#include "Support/Goof.h"

#include <ShapeAnalysis.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

namespace Halvorn::PWCore {

namespace {

std::list<TopoDS_Shape> SubShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    std::list<TopoDS_Shape> result;
    for (TopExp_Explorer explorer(shape, kind); explorer.More(); explorer.Next())
        result.push_back(explorer.Current());
    return result;
}

} // namespace

std::list<TopoDS_Shape> FacesOf(const TopoDS_Shape& shape)
{
    std::list<TopoDS_Shape> faces;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        faces.push_back(TopoDS::Face(explorer.Current()));
    return faces;
}

std::list<TopoDS_Shape> FaceOccurrences(const TopoDS_Shape& face, const TopoDS_Shape& shape)
{
    std::list<TopoDS_Shape> faces = FacesOf(shape);
    // Only the underlying shape is compared, so a face placed at two spots of a compound is found
    // twice, whereas FacesNotIn takes those two for different faces.
    faces.remove_if([&](const TopoDS_Shape& f) { return f.TShape() != face.TShape(); });
    return faces;
}

std::list<TopoDS_Shape> FacesNotIn(const std::list<TopoDS_Shape>& faces, const TopoDS_Shape& shape)
{
    // Looked up by shape, so that a solid of many faces against as many
    // known faces costs no comparison of each with each.
    TopTools_MapOfShape known;
    // The map compares by IsSame: a known face also strikes its reversed twin, but not the same
    // face at another location.
    for (const TopoDS_Shape& face : faces)
        known.Add(face);
    std::list<TopoDS_Shape> result = FacesOf(shape);
    result.remove_if([&](const TopoDS_Shape& f) { return known.Contains(f); });
    return result;
}

std::list<TopoDS_Shape> FacesNotInImage(const PreImage& image, const TopoDS_Shape& shape)
{
    std::list<TopoDS_Shape> result = FacesOf(shape);
    result.remove_if([&](const TopoDS_Shape& f) { return image.HasFace(f); });
    return result;
}

std::list<TopoDS_Shape> EdgesOf(const TopoDS_Shape& shape)
{
    std::list<TopoDS_Shape> edges;
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next())
        edges.push_back(TopoDS::Edge(explorer.Current()));
    return edges;
}

std::list<TopoDS_Shape> WiresOf(const TopoDS_Shape& shape)
{
    std::list<TopoDS_Shape> wires;
    for (TopExp_Explorer explorer(shape, TopAbs_WIRE); explorer.More(); explorer.Next())
        wires.push_back(TopoDS::Wire(explorer.Current()));
    return wires;
}

std::list<TopoDS_Shape> OuterWireEdges(const TopoDS_Face& face)
{
    return EdgesOf(ShapeAnalysis::OuterWire(face));
}

std::list<TopoDS_Shape> InnerWireEdges(const TopoDS_Face& face)
{
    const TopoDS_Wire outer = ShapeAnalysis::OuterWire(face);
    std::list<TopoDS_Shape> edges;
    for (const TopoDS_Shape& wire : SubShapes(face, TopAbs_WIRE))
        if (!wire.IsSame(outer))
            edges.splice(edges.end(), EdgesOf(wire));
    return edges;
}

std::list<TopoDS_Shape> TranslateToOCC(const TopoDS_Shape& shape, EdgeType type)
{
    std::list<TopoDS_Shape> edges;
    // A plain box has 12 edges, but All lists 24, four for each of its six faces. For one face
    // with a rectangular rim and a hole of a single circular edge, Outer gives 4, Inner 1 and All
    // 5.
    for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE)) {
        switch (type) {
        case EdgeContours::All:
            edges.splice(edges.end(), EdgesOf(face));
            break;
        case EdgeContours::Outer:
            edges.splice(edges.end(), OuterWireEdges(TopoDS::Face(face)));
            break;
        case EdgeContours::Inner:
            edges.splice(edges.end(), InnerWireEdges(TopoDS::Face(face)));
            break;
        // The type is a plain integer, so other values can arrive here; they throw at the first
        // face, before any edge is gathered.
        default:
            throw Halvorn::Failure("TranslateToOCC: Unknown edge type");
        }
    }
    return edges;
}

} // namespace Halvorn::PWCore
