// CGAL before OpenCASCADE, whose Handle macro would rewrite CGAL's own
// Handle templates.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_data_structure_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include "Model3D/ConstrainedPlaneMeshing.h"

#include "Model3D/BoundaryHealer.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepMesh_BaseMeshAlgo.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_DataStructureOfDelaun.hxx>
#include <BRepMesh_DelabellaMeshAlgoFactory.hxx>
#include <BRepMesh_Edge.hxx>
#include <BRepMesh_FaceDiscret.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepMesh_Triangle.hxx>
#include <BRepMesh_Vertex.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom_Plane.hxx>
#include <IMeshData_Face.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

IMPLEMENT_STANDARD_RTTIEXT(Halvorn::PWCore::ConstrainedPlaneMeshFactory, IMeshTools_MeshAlgoFactory)

namespace Halvorn::PWCore {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
// What a face of the triangulation holds: its nesting depth (-1 before it
// is known) and, once it is a triangle of the mesh, the links of its sides
// in OpenCASCADE's mesh structure (0 before).
struct FaceInfo {
    int depth = -1;
    int links[3] = {0, 0, 0};
};
// Each vertex holds the index of its node in OpenCASCADE's mesh structure.
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using FaceBase =
    CGAL::Constrained_triangulation_face_base_2<Kernel, CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>>;
using Structure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Boundary segments that cross or touch are a failure, not a point to add.
using Triangulation =
    CGAL::Constrained_Delaunay_triangulation_2<Kernel, Structure, CGAL::No_constraint_intersection_tag>;

// Keeps the segment between the vertices as an edge of the
// triangulation. Most boundary segments, the chords of a hole's circle
// among them, are edges of the Delaunay triangulation of the points
// already: those are only marked on both sides, as insert_constraint
// marks them after a search of the edges around the vertex that costs
// more than the whole mark; the others are inserted.
void Constrain(Triangulation& triangulation, const Triangulation::Vertex_handle& from,
               const Triangulation::Vertex_handle& to)
{
    Triangulation::Face_handle face;
    int side = 0;
    if (!triangulation.is_edge(from, to, face, side)) {
        triangulation.insert_constraint(from, to);
        return;
    }
    face->set_constraint(side, true);
    const Triangulation::Face_handle neighbor = face->neighbor(side);
    neighbor->set_constraint(neighbor->index(face), true);
}

// Sets every face's nesting depth: the faces reached from the infinite
// face without crossing a boundary segment 0, those reached from them
// across one 1, and so on.
void MarkDepths(Triangulation& triangulation)
{
    std::vector<Triangulation::Face_handle> level{triangulation.infinite_face()}, next;
    level.front()->info().depth = 0;
    for (int depth = 0; !level.empty(); ++depth) {
        // The faces of this depth, grown across free edges; the faces
        // behind boundary segments start the next depth.
        for (std::size_t index = 0; index < level.size(); ++index) {
            const Triangulation::Face_handle face = level[index];
            for (int side = 0; side < 3; ++side) {
                const Triangulation::Face_handle neighbor = face->neighbor(side);
                if (neighbor->info().depth != -1)
                    continue;
                if (face->is_constrained(side)) {
                    next.push_back(neighbor);
                } else {
                    neighbor->info().depth = depth;
                    level.push_back(neighbor);
                }
            }
        }
        level.clear();
        for (const Triangulation::Face_handle face : next)
            if (face->info().depth == -1) {
                face->info().depth = depth + 1;
                level.push_back(face);
            }
        next.clear();
    }
}

class ConstrainedPlaneMeshAlgo : public BRepMesh_BaseMeshAlgo {
public:
    void Perform(const IMeshData::IFaceHandle& face, const IMeshTools_Parameters& parameters,
                 const Message_ProgressRange& range) override
    {
        try {
            BRepMesh_BaseMeshAlgo::Perform(face, parameters, range);
        } catch (const Standard_Failure&) {
            face->SetStatus(IMeshData_Failure);
        } catch (const std::exception&) {
            // CGAL's exceptions: crossing boundary segments.
            face->SetStatus(IMeshData_Failure);
        }
    }

protected:
    // Gives two boundary points at exactly the same place one node, as the
    // healed ends of a wire's edges are, and adds every other point without
    // searching the structure's grid of nodes, whose hash of small cells
    // costs more than the whole triangulation on a face of thousands of
    // holes; points that fall near each other without meeting exactly are
    // found when the boundary is checked for closed loops.
    Standard_Integer addNodeToStructure(const gp_Pnt2d& point, const Standard_Integer location3d,
                                        const BRepMesh_DegreeOfFreedom movability, const Standard_Boolean) override
    {
        const Handle(BRepMesh_DataStructureOfDelaun)& structure = getStructure();
        // One cell for all nodes: nothing searches the grid here.
        if (nodes_.empty()) {
            structure->Data()->SetCellSize(std::numeric_limits<float>::max());
            nodes_.reserve(static_cast<std::size_t>(getDFace()->WiresNb()) * 32);
        }
        // +0.0 makes -0.0 the same key as 0.0.
        const auto [found, added] = nodes_.try_emplace(Key{point.X() + 0.0, point.Y() + 0.0}, 0);
        if (added)
            found->second = structure->AddNode(BRepMesh_Vertex(point.XY(), location3d, movability), Standard_True);
        return found->second;
    }

    void generateMesh(const Message_ProgressRange&) override
    {
        const Handle(BRepMesh_DataStructureOfDelaun)& structure = getStructure();
        const int nodes = structure->NbNodes();
        std::vector<std::pair<Triangulation::Point, int>> points;
        points.reserve(static_cast<std::size_t>(nodes));
        for (int node = 1; node <= nodes; ++node) {
            const gp_XY& uv = structure->GetNode(node).Coord();
            points.emplace_back(Triangulation::Point(uv.X(), uv.Y()), node);
        }
        Triangulation triangulation;
        triangulation.insert(points.begin(), points.end());
        // Two nodes at one point leave one of them out of the triangles.
        if (static_cast<int>(triangulation.number_of_vertices()) != nodes)
            throw Standard_Failure("ConstrainedPlaneMeshFactory: two boundary nodes at one point");
        std::vector<Triangulation::Vertex_handle> vertices(static_cast<std::size_t>(nodes) + 1);
        for (const Triangulation::Vertex_handle vertex : triangulation.finite_vertex_handles())
            vertices[static_cast<std::size_t>(vertex->info())] = vertex;

        // The boundary closed loops: two segments at every node, each kept
        // at both its nodes with the node at its other end.
        std::vector<int> degrees(static_cast<std::size_t>(nodes) + 1, 0);
        std::vector<std::array<BoundaryLink, 2>> boundary(static_cast<std::size_t>(nodes) + 1);
        const auto keep = [&](int node, int other, int index) {
            int& degree = degrees[static_cast<std::size_t>(node)];
            if (degree < 2)
                boundary[static_cast<std::size_t>(node)][static_cast<std::size_t>(degree)] = {other, index};
            ++degree;
        };
        for (int index = 1; index <= structure->NbLinks(); ++index) {
            const BRepMesh_Edge& link = structure->GetLink(index);
            if (link.Movability() == BRepMesh_Deleted)
                continue;
            if (link.Movability() != BRepMesh_Frontier)
                throw Standard_Failure("ConstrainedPlaneMeshFactory: an internal edge");
            keep(link.FirstNode(), link.LastNode(), index);
            keep(link.LastNode(), link.FirstNode(), index);
            Constrain(triangulation, vertices[static_cast<std::size_t>(link.FirstNode())],
                      vertices[static_cast<std::size_t>(link.LastNode())]);
        }
        if (std::any_of(degrees.begin() + 1, degrees.end(), [](int degree) { return degree != 2; }))
            throw Standard_Failure("ConstrainedPlaneMeshFactory: a boundary that is not a set of closed loops");

        MarkDepths(triangulation);
        for (const Triangulation::Face_handle face : triangulation.finite_face_handles()) {
            if (face->info().depth % 2 == 0)
                continue;
            // CGAL's faces run counter-clockwise in the plane's parameters;
            // the side facing corner i runs from corner i + 1 to i + 2.
            const int corners[3] = {face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()};
            int edges[3] = {0, 0, 0};
            Standard_Boolean orientations[3] = {Standard_True, Standard_True, Standard_True};
            for (int side = 0; side < 3; ++side) {
                const int from = corners[(side + 1) % 3], to = corners[(side + 2) % 3];
                // The link of a boundary side is the boundary's; that of a
                // side shared with a triangle made before is that
                // triangle's; a link already there the other way round
                // comes back from AddLink negated.
                const Triangulation::Face_handle neighbor = face->neighbor(side);
                const int shared = face->is_constrained(side) ? BoundaryLinkOf(boundary, from, to)
                                                              : neighbor->info().links[neighbor->index(face)];
                edges[side] =
                    shared != 0 ? shared : std::abs(structure->AddLink(BRepMesh_Edge(from, to, BRepMesh_Free)));
                face->info().links[side] = edges[side];
                orientations[side] = structure->GetLink(edges[side]).FirstNode() == from;
            }
            structure->AddElement(BRepMesh_Triangle(edges, orientations, BRepMesh_Free));
        }
    }

private:
    struct Key {
        double u = 0, v = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            // The bits of both coordinates mixed by multiplication, their
            // high bits folded down.
            const std::uint64_t mixed = (std::bit_cast<std::uint64_t>(key.u) * 0x9E3779B97F4A7C15u) ^
                                        (std::bit_cast<std::uint64_t>(key.v) * 0xC2B2AE3D27D4EB4Fu);
            return static_cast<std::size_t>(mixed ^ (mixed >> 29));
        }
    };

    // A boundary segment at a node: the node at its other end and its link.
    struct BoundaryLink {
        int other = 0;
        int link = 0;
    };

    // The link of the boundary segment between the nodes; 0 where there is
    // none.
    static int BoundaryLinkOf(const std::vector<std::array<BoundaryLink, 2>>& boundary, int from, int to)
    {
        for (const BoundaryLink& link : boundary[static_cast<std::size_t>(from)])
            if (link.other == to)
                return link.link;
        return 0;
    }

    // The node of each boundary point of the face, its entries taken from
    // one growing buffer and given back all at once: a face of many holes
    // has a hundred thousand of them.
    std::pmr::monotonic_buffer_resource buffer_;
    std::pmr::unordered_map<Key, int, KeyHash> nodes_{&buffer_};
};

// The triangles of a plane face whose edges all have nodes from faces
// meshed before, made from those nodes alone; see MeshPlaneOnEdgeNodes.
class EdgeNodeMesh {
public:
    // False where the face is not one for this mesh.
    bool Make(const TopoDS_Face& face, double deflection)
    {
        // A located face's mesh may be shared with the face it is a copy
        // of, whose edges' polygons lie on it.
        TopLoc_Location meshed;
        if (!face.Location().IsIdentity() && !BRep_Tool::Triangulation(face, meshed).IsNull())
            return false;
        location_ = face.Location();
        TopLoc_Location placement;
        const opencascade::handle<Geom_Plane> surface =
            opencascade::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(face, placement));
        if (surface.IsNull())
            return false;
        plane_ = surface->Pln().Transformed(placement.Transformation());
        deflection_ = deflection;
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
            if (!AddEdge(TopoDS::Edge(edges.Current()), face, deflection))
                return false;
        return Triangulate();
    }

    // Gives the face the mesh and each edge its polygon on it.
    void Commit(const TopoDS_Face& face) const
    {
        const opencascade::handle<Poly_Triangulation> mesh =
            new Poly_Triangulation(static_cast<int>(points_.size()), static_cast<int>(triangles_.size()), true);
        // The nodes in the face's own frame.
        const gp_Trsf toFace = location_.Transformation().Inverted();
        double deviation = 0;
        for (std::size_t node = 0; node < points_.size(); ++node) {
            const int index = static_cast<int>(node) + 1;
            mesh->SetNode(index, points_[node].Transformed(toFace));
            mesh->SetUVNode(index, uvs_[node]);
            deviation = std::max(deviation, plane_.Distance(points_[node]));
        }
        for (std::size_t triangle = 0; triangle < triangles_.size(); ++triangle)
            mesh->SetTriangle(static_cast<int>(triangle) + 1, triangles_[triangle]);
        mesh->Deflection(deviation);
        BRep_Builder builder;
        builder.UpdateFace(face, mesh);
        for (const EdgeNodes& edge : edges_) {
            TColStd_Array1OfInteger nodes(1, static_cast<int>(edge.nodes.size()));
            for (std::size_t node = 0; node < edge.nodes.size(); ++node)
                nodes.SetValue(static_cast<int>(node) + 1, edge.nodes[node] + 1);
            opencascade::handle<Poly_PolygonOnTriangulation> polygon;
            if (edge.source.IsNull()) {
                // A line's ends, at its parameters.
                TColStd_Array1OfReal parameters(1, 2);
                BRep_Tool::Range(edge.edge, parameters(1), parameters(2));
                polygon = new Poly_PolygonOnTriangulation(nodes, parameters);
                polygon->Deflection(deflection_);
            } else {
                polygon = edge.source->HasParameters()
                              ? new Poly_PolygonOnTriangulation(nodes, edge.source->Parameters()->Array1())
                              : new Poly_PolygonOnTriangulation(nodes);
                polygon->Deflection(edge.source->Deflection());
            }
            builder.UpdateEdge(edge.edge, polygon, mesh, location_);
        }
    }

private:
    struct EdgeNodes {
        TopoDS_Edge edge;
        opencascade::handle<Poly_PolygonOnTriangulation> source;
        std::vector<int> nodes;
    };
    struct Key {
        double x = 0, y = 0, z = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            const std::uint64_t mixed = (std::bit_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15u) ^
                                        (std::bit_cast<std::uint64_t>(key.y) * 0xC2B2AE3D27D4EB4Fu) ^
                                        (std::bit_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9u);
            return static_cast<std::size_t>(mixed ^ (mixed >> 29));
        }
    };

    // The node of the point: one for every place.
    int NodeAt(const gp_Pnt& point)
    {
        const auto [found, added] = nodes_.try_emplace(Key{point.X() + 0.0, point.Y() + 0.0, point.Z() + 0.0},
                                                       static_cast<int>(points_.size()));
        if (added) {
            points_.push_back(point);
            double u = 0, v = 0;
            ElSLib::Parameters(plane_, point, u, v);
            uvs_.emplace_back(u, v);
        }
        return found->second;
    }

    // Takes the nodes of the edge from a polygon on the mesh of another
    // face, so that both meshes meet on the same nodes: a straight edge's
    // two ends, which every deflection gives, and the nodes of any other
    // edge (a hole's circle, a rounded corner's arc, another curve) from a
    // polygon made with no more than the deflection, such as the one its
    // wall gave it, which is at least as fine as dividing it afresh would
    // be. A line without a polygon gets its two ends, as OpenCASCADE's
    // mesher gives it on every face. False for another edge without such a
    // polygon, or a seam.
    bool AddEdge(const TopoDS_Edge& edge, const TopoDS_Face& face, double deflection)
    {
        if (BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, face))
            return false;
        const BRepAdaptor_Curve curve(edge);
        const bool straight = curve.GetType() == GeomAbs_Line;
        // A closed edge needs three segments at least to bound anything.
        const int fewest = TopExp::FirstVertex(edge).IsSame(TopExp::LastVertex(edge)) ? 4 : 2;
        opencascade::handle<Poly_PolygonOnTriangulation> polygon;
        opencascade::handle<Poly_Triangulation> mesh;
        TopLoc_Location location;
        for (int index = 1;; ++index) {
            BRep_Tool::PolygonOnTriangulation(edge, polygon, mesh, location, index);
            if (polygon.IsNull() && straight)
                break;
            if (polygon.IsNull())
                return false;
            if (polygon->NbNodes() >= fewest &&
                ((straight && polygon->NbNodes() == 2) || polygon->Deflection() <= deflection) &&
                OnCurve(*polygon, *mesh, location, curve, BRep_Tool::Tolerance(edge)))
                break;
        }
        // The nodes where OpenCASCADE's mesher puts them: the ends at the
        // vertices, the others on the curve at their parameters.
        EdgeNodes nodes{edge, polygon, {}};
        const int count = polygon.IsNull() ? 2 : polygon->NbNodes();
        for (int node = 1; node <= count; ++node) {
            const int index = NodeAt(node == 1       ? BRep_Tool::Pnt(TopExp::FirstVertex(edge))
                                     : node == count ? BRep_Tool::Pnt(TopExp::LastVertex(edge))
                                                     : curve.Value(polygon->Parameter(node)));
            if (node > 1)
                segments_.emplace_back(nodes.nodes.back(), index);
            nodes.nodes.push_back(index);
        }
        edges_.push_back(std::move(nodes));
        return true;
    }

    // Whether every node of the polygon lies where the curve is at the
    // node's parameter (at its ends for a polygon without parameters),
    // within the tolerance: an edge shared by the holes of one cutter has
    // the polygons of all their walls, each elsewhere.
    static bool OnCurve(const Poly_PolygonOnTriangulation& polygon, const Poly_Triangulation& mesh,
                        const TopLoc_Location& location, const BRepAdaptor_Curve& curve, double tolerance)
    {
        const int count = polygon.NbNodes();
        const double within = std::max(tolerance, Precision::Confusion());
        for (int node = 1; node <= count; ++node) {
            double parameter = node == 1 ? curve.FirstParameter() : curve.LastParameter();
            if (polygon.HasParameters())
                parameter = polygon.Parameter(node);
            else if (node != 1 && node != count)
                return false;
            const gp_Pnt point = mesh.Node(polygon.Node(node)).Transformed(location.Transformation());
            if (point.Distance(curve.Value(parameter)) > within)
                return false;
        }
        return true;
    }

    // The constrained triangulation of the nodes, its triangles those of odd
    // depth turned as the plane's normal; false for boundary segments that
    // cross or touch or do not close into loops, or two nodes at one point
    // of the plane.
    bool Triangulate()
    {
        const int count = static_cast<int>(points_.size());
        std::vector<std::pair<Triangulation::Point, int>> points;
        points.reserve(points_.size());
        for (int node = 0; node < count; ++node)
            points.emplace_back(Triangulation::Point(uvs_[static_cast<std::size_t>(node)].X(),
                                                     uvs_[static_cast<std::size_t>(node)].Y()),
                                node);
        Triangulation triangulation;
        triangulation.insert(points.begin(), points.end());
        if (static_cast<int>(triangulation.number_of_vertices()) != count)
            return false;
        std::vector<Triangulation::Vertex_handle> vertices(points_.size());
        for (const Triangulation::Vertex_handle vertex : triangulation.finite_vertex_handles())
            vertices[static_cast<std::size_t>(vertex->info())] = vertex;
        std::vector<int> degrees(points_.size(), 0);
        try {
            for (const auto& [from, to] : segments_) {
                if (from == to)
                    return false;
                ++degrees[static_cast<std::size_t>(from)];
                ++degrees[static_cast<std::size_t>(to)];
                Constrain(triangulation, vertices[static_cast<std::size_t>(from)],
                          vertices[static_cast<std::size_t>(to)]);
            }
        } catch (const std::exception&) {
            // CGAL's exceptions: crossing boundary segments.
            return false;
        }
        if (std::any_of(degrees.begin(), degrees.end(), [](int degree) { return degree != 2; }))
            return false;
        MarkDepths(triangulation);
        for (const Triangulation::Face_handle cell : triangulation.finite_face_handles())
            if (cell->info().depth % 2 == 1)
                triangles_.emplace_back(cell->vertex(0)->info() + 1, cell->vertex(1)->info() + 1,
                                        cell->vertex(2)->info() + 1);
        return !triangles_.empty();
    }

    gp_Pln plane_;
    TopLoc_Location location_;
    double deflection_ = 0;
    std::unordered_map<Key, int, KeyHash> nodes_;
    std::vector<gp_Pnt> points_;
    std::vector<gp_Pnt2d> uvs_;
    std::vector<std::pair<int, int>> segments_;
    std::vector<EdgeNodes> edges_;
    std::vector<Poly_Triangle> triangles_;
};

} // namespace

Handle(IMeshTools_MeshAlgo) ConstrainedPlaneMeshFactory::GetAlgo(const GeomAbs_SurfaceType surfaceType,
                                                                 const IMeshTools_Parameters& parameters) const
{
    if (surfaceType == GeomAbs_Plane)
        return new ConstrainedPlaneMeshAlgo();
    return BRepMesh_DelabellaMeshAlgoFactory().GetAlgo(surfaceType, parameters);
}

bool MeshPlaneOnEdgeNodes(const TopoDS_Face& face, const IMeshTools_Parameters& parameters)
{
    EdgeNodeMesh mesh;
    if (face.IsNull() || !mesh.Make(face, parameters.Deflection))
        return false;
    mesh.Commit(face);
    return true;
}

bool MeshConstrainedPlane(const TopoDS_Face& face, const IMeshTools_Parameters& parameters)
{
    BRepMesh_IncrementalMesh mesher;
    mesher.SetShape(face);
    mesher.ChangeParameters() = parameters;
    const opencascade::handle<IMeshTools_Context> context = new BRepMesh_Context(parameters.MeshAlgo);
    context->SetModelHealer(new BoundaryHealer());
    context->SetFaceDiscret(new BRepMesh_FaceDiscret(new ConstrainedPlaneMeshFactory()));
    mesher.Perform(context);
    TopLoc_Location location;
    return !BRep_Tool::Triangulation(face, location).IsNull();
}

} // namespace Halvorn::PWCore
