/*
 * Reduces a face to a flat list of numbers and a list of points, compares two such lists, and
 * copies a triangulation from one face to another shifted by a vector. The steps build on each
 * other: FormOf writes the lists through FormWriter, HashOfNumbers narrows the search for a match,
 * MoveBetween decides and yields the vector, and CopyMovedMesh relies on that decision without
 * checking it again. The comparison goes by position, so the order in which FormWriter writes is
 * the contract between them. A face that cannot be described completely gets no form.
 */
#include "Model3D/MovedFaceMeshes.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <bit>
#include <cstdint>

namespace Halvorn::PWCore {

namespace {

// The largest distance between a point of the face and the model's point
// moved that still counts as the same place.
constexpr double SamePlace = 1e-10;

// Writes values without names, so two forms compare correctly only because both come from the same
// sequence of calls. Once a method has returned false the form is half written and has to be
// dropped, as FormOf does.
class FormWriter {
public:
    FaceForm form;

    void Number(double value) { form.numbers.push_back(value); }
    void Direction(const gp_Dir& direction)
    {
        Number(direction.X());
        Number(direction.Y());
        Number(direction.Z());
    }
    // Splits a frame: the three axes go to the numbers, since a translation does not turn them,
    // and the origin goes to the points.
    void Frame(const gp_Ax2& frame)
    {
        Direction(frame.Direction());
        Direction(frame.XDirection());
        Direction(frame.YDirection());
        form.points.push_back(frame.Location());
    }

    // False for a surface the form does not know.
    bool Surface(const opencascade::handle<Geom_Surface>& surface)
    {
        const auto elementary = opencascade::handle<Geom_ElementarySurface>::DownCast(surface);
        if (elementary.IsNull())
            return false;
        const gp_Ax3& position = elementary->Position();
        // A gp_Ax2 is right-handed by construction and works out its own y axis, so the handedness
        // of the surface's frame is lost here and has to follow as a number of its own.
        Frame(gp_Ax2(position.Location(), position.Direction(), position.XDirection()));
        // A left-handed frame has the opposite y.
        Number(position.Direct() ? 1 : -1);
        // The number before the sizes tells the kinds apart: a cylinder of radius 5 writes 2, 5
        // and a sphere of radius 5 writes 4, 5, which would otherwise look alike.
        if (const auto plane = opencascade::handle<Geom_Plane>::DownCast(surface); !plane.IsNull()) {
            Number(1);
        } else if (const auto cylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast(surface);
                   !cylinder.IsNull()) {
            Number(2);
            Number(cylinder->Radius());
        } else if (const auto cone = opencascade::handle<Geom_ConicalSurface>::DownCast(surface); !cone.IsNull()) {
            Number(3);
            Number(cone->RefRadius());
            Number(cone->SemiAngle());
        } else if (const auto sphere = opencascade::handle<Geom_SphericalSurface>::DownCast(surface);
                   !sphere.IsNull()) {
            Number(4);
            Number(sphere->Radius());
        } else if (const auto torus = opencascade::handle<Geom_ToroidalSurface>::DownCast(surface); !torus.IsNull()) {
            Number(5);
            Number(torus->MajorRadius());
            Number(torus->MinorRadius());
        } else {
            return false;
        }
        return true;
    }

    // False for a curve the form does not know.
    bool Curve(opencascade::handle<Geom_Curve> curve)
    {
        curve = Untrimmed<Geom_TrimmedCurve>(curve);
        if (const auto line = opencascade::handle<Geom_Line>::DownCast(curve); !line.IsNull()) {
            Number(1);
            Direction(line->Position().Direction());
            form.points.push_back(line->Position().Location());
        } else if (const auto circle = opencascade::handle<Geom_Circle>::DownCast(curve); !circle.IsNull()) {
            Number(2);
            Frame(circle->Position());
            Number(circle->Radius());
        } else if (const auto ellipse = opencascade::handle<Geom_Ellipse>::DownCast(curve); !ellipse.IsNull()) {
            Number(3);
            Frame(ellipse->Position());
            Number(ellipse->MajorRadius());
            Number(ellipse->MinorRadius());
        } else {
            return false;
        }
        return true;
    }

    // False for a curve on the surface the form does not know.
    bool CurveOnSurface(opencascade::handle<Geom2d_Curve> curve)
    {
        // A curve in the surface's parameter plane travels with the surface, so its u and v stay
        // as they are under a translation. That is why its origin goes to the numbers and not to
        // the points.
        curve = Untrimmed<Geom2d_TrimmedCurve>(curve);
        if (const auto line = opencascade::handle<Geom2d_Line>::DownCast(curve); !line.IsNull()) {
            Number(1);
            Point2d(line->Position().Location());
            Number(line->Position().Direction().X());
            Number(line->Position().Direction().Y());
        } else if (const auto circle = opencascade::handle<Geom2d_Circle>::DownCast(curve); !circle.IsNull()) {
            Number(2);
            // A 2D frame may be left-handed, so the y direction is written too; the x direction
            // alone would not tell in which sense the circle runs.
            const gp_Ax22d& position = circle->Position();
            Point2d(position.Location());
            Number(position.XDirection().X());
            Number(position.XDirection().Y());
            Number(position.YDirection().X());
            Number(position.YDirection().Y());
            Number(circle->Radius());
        } else {
            return false;
        }
        return true;
    }

    // Writes the edge's own data, its curve in space, its curve on the face and its vertices, in
    // this order. For a seam the edge's orientation selects one of its two curves on the face, and
    // the wire holds the seam in both orientations, so both curves reach the form.
    bool Edge(const TopoDS_Edge& edge, const TopoDS_Face& face)
    {
        Number(edge.Orientation());
        Number(BRep_Tool::Tolerance(edge));
        Number(BRep_Tool::Degenerated(edge) ? 1 : 0);
        Number(BRep_Tool::SameParameter(edge) ? 1 : 0);
        Number(BRep_Tool::SameRange(edge) ? 1 : 0);
        Number(BRep_Tool::IsClosed(edge, face) ? 1 : 0);
        // The curve where the edge's placement puts it.
        double first = 0, last = 0;
        const opencascade::handle<Geom_Curve> curve = BRep_Tool::Curve(edge, first, last);
        // A degenerated edge, such as the one at a sphere's pole, has no curve in space. The flag
        // records this, so the numbers that follow cannot be mistaken for a curve's range.
        Number(curve.IsNull() ? 0 : 1);
        if (!curve.IsNull()) {
            Number(first);
            Number(last);
            if (!Curve(curve))
                return false;
        }
        // Reuses first and last, which from here on hold the range of the curve on the face; the
        // range of the curve in space was written before.
        const opencascade::handle<Geom2d_Curve> onSurface = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (onSurface.IsNull())
            return false;
        Number(first);
        Number(last);
        if (!CurveOnSurface(onSurface))
            return false;
        for (TopoDS_Iterator vertices(edge); vertices.More(); vertices.Next()) {
            // A vertex may be placed: the mesher keeps nothing in it.
            const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices.Value());
            Number(vertex.Orientation());
            Number(BRep_Tool::Tolerance(vertex));
            Number(BRep_Tool::Parameter(vertex, edge));
            form.points.push_back(BRep_Tool::Pnt(vertex));
        }
        return true;
    }

private:
    // The curve within its trims, each trim's range among the numbers.
    template <class Trimmed, class Curve>
    opencascade::handle<Curve> Untrimmed(opencascade::handle<Curve> curve)
    {
        // Each trim writes 0 and its range before the basis curve's own kind: a line trimmed from
        // 0 to 10 starts with 0, 0, 10, 1. No curve kind uses 0, so a trim cannot be read as a
        // curve.
        while (const auto trimmed = opencascade::handle<Trimmed>::DownCast(curve)) {
            Number(0);
            Number(trimmed->FirstParameter());
            Number(trimmed->LastParameter());
            curve = trimmed->BasisCurve();
        }
        return curve;
    }

    void Point2d(const gp_Pnt2d& point)
    {
        Number(point.X());
        Number(point.Y());
    }
};

// Compares bit patterns so that equality agrees with HashOfNumbers, which hashes the same bits.
// 0.0 and -0.0 count as different, which merely costs a match.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Gives the new edge a polygon of its own, so that a later change of its deflection does not reach
// the model's. The node indices can be taken over because CopyMovedMesh keeps the node numbering.
opencascade::handle<Poly_PolygonOnTriangulation> CopyOf(const opencascade::handle<Poly_PolygonOnTriangulation>& polygon)
{
    const opencascade::handle<Poly_PolygonOnTriangulation> copy =
        polygon->HasParameters() ? new Poly_PolygonOnTriangulation(polygon->Nodes(), polygon->Parameters()->Array1())
                                 : new Poly_PolygonOnTriangulation(polygon->Nodes());
    copy->Deflection(polygon->Deflection());
    return copy;
}

} // namespace

std::optional<FaceForm> FormOf(const TopoDS_Face& face)
{
    if (face.IsNull() || !face.Location().IsIdentity())
        return std::nullopt;
    FormWriter writer;
    writer.Number(face.Orientation());
    writer.Number(BRep_Tool::Tolerance(face));
    writer.Number(BRep_Tool::NaturalRestriction(face) ? 1 : 0);
    // The surface where its placement puts it.
    const opencascade::handle<Geom_Surface> surface = BRep_Tool::Surface(face);
    if (surface.IsNull() || !writer.Surface(surface))
        return std::nullopt;
    for (TopoDS_Iterator wires(face); wires.More(); wires.Next()) {
        const TopoDS_Shape& wire = wires.Value();
        // A face may also hold a vertex directly, outside any wire; such a face gets no form.
        if (wire.ShapeType() != TopAbs_WIRE)
            return std::nullopt;
        // Marks the start of a wire, so that wires of 2 and 3 edges do not give the same sequence
        // as wires of 3 and 2.
        writer.Number(-1);
        writer.Number(wire.Orientation());
        for (TopoDS_Iterator edges(wire); edges.More(); edges.Next())
            if (edges.Value().ShapeType() != TopAbs_EDGE || !writer.Edge(TopoDS::Edge(edges.Value()), face))
                return std::nullopt;
    }
    return std::move(writer.form);
}

// Leaves the points out, because they differ between a face and its moved copy, which must hash
// alike. Equal hashes prove nothing; MoveBetween still has to compare.
std::size_t HashOfNumbers(const FaceForm& form)
{
    std::uint64_t hash = 0x84222325CBF29CE4u;
    for (const double number : form.numbers)
        hash = (hash ^ std::bit_cast<std::uint64_t>(number)) * 0x100000001B3u;
    // Folds the upper half into the lower. Doubles such as 1.0 and 2.0 differ only in their upper
    // bits, and the multiplication carries upwards only, so the lower half alone would not tell
    // them apart.
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

std::optional<gp_Vec> MoveBetween(const FaceForm& model, const FaceForm& face)
{
    if (model.numbers.size() != face.numbers.size() || model.points.size() != face.points.size() ||
        model.points.empty())
        return std::nullopt;
    for (std::size_t index = 0; index < model.numbers.size(); ++index)
        if (!SameBits(model.numbers[index], face.numbers[index]))
            return std::nullopt;
    // First points (10, 20, 0) and (110, 20, 0) give the move (100, 0, 0); a model point (15, 20,
    // 0) must then have its partner at (115, 20, 0). The points get a tolerance because moving
    // them rounds.
    const gp_Vec move(model.points.front(), face.points.front());
    for (std::size_t index = 1; index < model.points.size(); ++index)
        if (model.points[index].Translated(move).Distance(face.points[index]) > SamePlace)
            return std::nullopt;
    return move;
}

bool CopyMovedMesh(const TopoDS_Face& model, const TopoDS_Face& face, const gp_Vec& move)
{
    TopLoc_Location location;
    const opencascade::handle<Poly_Triangulation> source = BRep_Tool::Triangulation(model, location);
    if (source.IsNull())
        return false;
    // The flags reserve the arrays for parameters and normals; the loop below fills them only
    // under the same conditions. Nodes and triangles count from 1.
    const opencascade::handle<Poly_Triangulation> mesh =
        new Poly_Triangulation(source->NbNodes(), source->NbTriangles(), source->HasUVNodes(), source->HasNormals());
    for (int node = 1; node <= source->NbNodes(); ++node) {
        mesh->SetNode(node, source->Node(node).Translated(move));
        if (source->HasUVNodes())
            mesh->SetUVNode(node, source->UVNode(node));
        if (source->HasNormals())
            mesh->SetNormal(node, source->Normal(node));
    }
    for (int triangle = 1; triangle <= source->NbTriangles(); ++triangle)
        mesh->SetTriangle(triangle, source->Triangle(triangle));
    mesh->Deflection(source->Deflection());
    mesh->Parameters(source->Parameters());
    mesh->SetMeshPurpose(source->MeshPurpose());

    BRep_Builder builder;
    // Edge polygons are stored per triangulation: the model's are looked up below with source, and
    // the new ones are filed under mesh, the one the face now holds. An edge shared with a
    // neighbour keeps the polygon for that neighbour's mesh.
    builder.UpdateFace(face, mesh);
    // The edges in the same order as the model's, as their forms are equal;
    // a seam gets its polygon on either side.
    TopExp_Explorer modelEdges(model, TopAbs_EDGE);
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More() && modelEdges.More(); edges.Next(), modelEdges.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
        const TopoDS_Edge& modelEdge = TopoDS::Edge(modelEdges.Current());
        if (BRep_Tool::IsClosed(edge, face)) {
            // The orientation of the edge selects which side's polygon is returned, so asking with
            // both gives the pair. The explorer meets a seam twice, and the second visit stores
            // the same pair again.
            const auto& forward =
                BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(modelEdge.Oriented(TopAbs_FORWARD)), source, location);
            const auto& reversed =
                BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(modelEdge.Oriented(TopAbs_REVERSED)), source, location);
            if (!forward.IsNull() && !reversed.IsNull())
                builder.UpdateEdge(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), CopyOf(forward), CopyOf(reversed), mesh,
                                   TopLoc_Location());
        } else if (const auto& polygon = BRep_Tool::PolygonOnTriangulation(modelEdge, source, location);
                   !polygon.IsNull()) {
            builder.UpdateEdge(edge, CopyOf(polygon), mesh, TopLoc_Location());
        }
    }
    return true;
}

} // namespace Halvorn::PWCore
