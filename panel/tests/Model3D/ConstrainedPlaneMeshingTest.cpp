// The constrained Delaunay mesh of plane faces against OpenCASCADE's own
// mesh of the same faces, on a small face of a 4 x 3 grid of holes, a hole
// 0.05 mm from its edge and two holes 0.08 mm apart, on a face with a long
// slot whose side a hole nearly touches (a boundary segment the Delaunay
// triangulation of the points lacks), and on the front and
// back faces of a panel of many holes (ManyHolePanel: a hole over the edge,
// two pockets touching along a side, a grid of 11 x 3): the same nodes, on
// each edge the same, as many triangles over the same area, every triangle
// inside the face and outside every hole.
#include "Model3D/BoundaryHealer.h"
#include "Model3D/ConstrainedPlaneMeshing.h"

#include "ManyHolePanel.h"
#include "MeshMeasures.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_FaceDiscret.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Halvorn::PWCore;
using Model3DTest::ExpectEdgeNodesAlike;
using Model3DTest::ExpectPlaneMeshAlike;

namespace {

struct Circle {
    double x, y, radius;
};

// A plate face from (2.5, 1.5) to (43.5, 24.5) with the holes.
TopoDS_Face PlateFace(const std::vector<Circle>& holes)
{
    BRepBuilderAPI_MakePolygon outline(gp_Pnt(2.5, 1.5, 0), gp_Pnt(43.5, 1.5, 0), gp_Pnt(43.5, 24.5, 0),
                                       gp_Pnt(2.5, 24.5, 0), true);
    BRepBuilderAPI_MakeFace face(outline.Wire(), true);
    for (const Circle& hole : holes) {
        // Clockwise about the face's normal: a hole.
        const gp_Circ circle(gp_Ax2(gp_Pnt(hole.x, hole.y, 0), gp_Dir(0, 0, -1)), hole.radius);
        face.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle)).Wire());
    }
    return face.Face();
}

// A 4 x 3 grid 7.5 by 5.5 apart, a hole 0.05 mm from the left edge and two
// holes 0.08 mm apart.
TopoDS_Face SmallFace()
{
    std::vector<Circle> holes;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row)
            holes.push_back({6.5 + 7.5 * column, 4.5 + 5.5 * row, 1.2});
    holes.push_back({3.75, 20, 1.2});
    holes.push_back({36, 10, 1.2});
    holes.push_back({38.48, 10, 1.2});
    return PlateFace(holes);
}

// The plate face with a 28 x 1.5 mm slot from (7.5, 11.25) and a hole
// 0.1 mm below its long side: the side's segment is no edge of the Delaunay
// triangulation of the boundary's points, as the hole's points lie within
// every circle through its ends that leaves the slot's far side out.
TopoDS_Face SlotFace()
{
    TopoDS_Face face = PlateFace({{21.5, 10.05, 1.1}, {30.25, 17.75, 1.3}});
    // Clockwise about the face's normal: a hole.
    BRepBuilderAPI_MakePolygon slot(gp_Pnt(7.5, 11.25, 0), gp_Pnt(7.5, 12.75, 0), gp_Pnt(35.5, 12.75, 0),
                                    gp_Pnt(35.5, 11.25, 0), true);
    BRepBuilderAPI_MakeFace withSlot(face);
    withSlot.Add(slot.Wire());
    return withSlot.Face();
}

// A 60 x 35 x 2 mm plate with a chamfered outline, a 4 x 3 grid of holes
// 13.5 by 10.5 apart whose radii grow by row, and a hole 0.2 mm from the
// chamfer's edge on the front.
TopoDS_Shape HolePlate()
{
    using namespace PanelObjects;
    MintingObject outline = Outline(60, 35, 2000);
    outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, M_PI / 4);
    std::list<MintingObject> elements{Hole({57.8, 20.5}, 1.5)};
    for (int hole = 0; hole < 12; ++hole)
        elements.push_back(Hole({7.5 + 13.5 * (hole % 4), 6.25 + 10.5 * (hole / 4)}, 1.3 + 0.25 * (hole / 4)));
    PanelAssembly assembly;
    assembly.Assemble(outline, {}, elements);
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    return assembly.solid;
}

// The plane faces of many holes of ManyHolePanel.
std::vector<TopoDS_Face> PanelFaces()
{
    std::vector<TopoDS_Face> faces;
    const TopoDS_Shape solid = ManyHolePanel();
    for (TopExp_Explorer explorer(solid, TopAbs_FACE); explorer.More(); explorer.Next()) {
        int wires = 0;
        for (TopExp_Explorer inner(explorer.Current(), TopAbs_WIRE); inner.More(); inner.Next())
            ++wires;
        if (wires >= BoundaryHealer::ManyWires)
            faces.push_back(TopoDS::Face(explorer.Current()));
    }
    return faces;
}

// Meshes the face with OpenCASCADE's Delabella algorithms, or with the
// constrained plane meshes where constrained is true.
void Mesh(const TopoDS_Face& face, bool constrained)
{
    IMeshTools_Parameters parameters;
    parameters.Deflection = 0.05;
    parameters.Angle = 0.35;
    parameters.MeshAlgo = IMeshTools_MeshAlgoType_Delabella;
    BRepMesh_IncrementalMesh mesher;
    mesher.SetShape(face);
    mesher.ChangeParameters() = parameters;
    const opencascade::handle<IMeshTools_Context> context = new BRepMesh_Context(IMeshTools_MeshAlgoType_Delabella);
    context->SetModelHealer(new BoundaryHealer());
    if (constrained)
        context->SetFaceDiscret(new BRepMesh_FaceDiscret(new ConstrainedPlaneMeshFactory()));
    mesher.Perform(context);
}

// The face's mesh; location its placement.
opencascade::handle<Poly_Triangulation> MeshOf(const TopoDS_Face& face, TopLoc_Location& location)
{
    return BRep_Tool::Triangulation(face, location);
}

opencascade::handle<Poly_Triangulation> MeshOf(const TopoDS_Face& face)
{
    TopLoc_Location location;
    return MeshOf(face, location);
}

// The segments of the face's boundary on its mesh, in the mesh's UV nodes.
std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> BoundarySegments(const TopoDS_Face& face,
                                                            const opencascade::handle<Poly_Triangulation>& mesh,
                                                            const TopLoc_Location& location)
{
    std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> segments;
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
        const opencascade::handle<Poly_PolygonOnTriangulation> polygon =
            BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(edges.Current()), mesh, location);
        if (polygon.IsNull())
            continue;
        for (int node = 1; node < polygon->NbNodes(); ++node)
            segments.emplace_back(mesh->UVNode(polygon->Node(node)), mesh->UVNode(polygon->Node(node + 1)));
    }
    return segments;
}

// Whether the point lies inside an odd number of the boundary's loops, by
// the segments a ray from it to +u crosses: inside the outline and outside
// every hole.
bool InsideBoundary(const gp_Pnt2d& point, const std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>>& segments)
{
    bool inside = false;
    for (const auto& [a, b] : segments)
        if ((a.Y() > point.Y()) != (b.Y() > point.Y())) {
            const double u = a.X() + (point.Y() - a.Y()) * (b.X() - a.X()) / (b.Y() - a.Y());
            if (u > point.X())
                inside = !inside;
        }
    return inside;
}

} // namespace

TEST(ConstrainedPlaneMeshingTest, GivesOpenCascadesNodesAndAreaWithEveryTriangleInsideTheFace)
{
    std::vector<std::pair<std::string, TopoDS_Face>> cases{{"small face", SmallFace()},
                                                           {"slot beside a hole", SlotFace()}};
    const std::vector<TopoDS_Face> panel = PanelFaces();
    ASSERT_EQ(panel.size(), 2u);
    cases.emplace_back("panel front", panel[0]);
    cases.emplace_back("panel back", panel[1]);

    for (const auto& [name, face] : cases) {
        const TopoDS_Face own = TopoDS::Face(BRepBuilderAPI_Copy(face).Shape());
        const TopoDS_Face constrained = TopoDS::Face(BRepBuilderAPI_Copy(face).Shape());
        Mesh(own, false);
        Mesh(constrained, true);
        TopLoc_Location ownLocation, location;
        const opencascade::handle<Poly_Triangulation> expected = MeshOf(own, ownLocation);
        const opencascade::handle<Poly_Triangulation> actual = MeshOf(constrained, location);
        ASSERT_FALSE(expected.IsNull()) << name;
        ASSERT_FALSE(actual.IsNull()) << name;

        ExpectPlaneMeshAlike(constrained, *actual, location, *expected, 1e-12, name);

        // Every triangle's middle inside the face's boundary: none fills a
        // hole or lies outside the outline.
        ASSERT_TRUE(actual->HasUVNodes()) << name;
        const auto segments = BoundarySegments(constrained, actual, location);
        for (int triangle = 1; triangle <= actual->NbTriangles(); ++triangle) {
            int a = 0, b = 0, c = 0;
            actual->Triangle(triangle).Get(a, b, c);
            const gp_XY middle = (actual->UVNode(a).XY() + actual->UVNode(b).XY() + actual->UVNode(c).XY()) / 3;
            EXPECT_TRUE(InsideBoundary(gp_Pnt2d(middle), segments)) << name << " triangle " << triangle;
        }

        // Each edge's nodes those of OpenCASCADE's mesh, one after the other.
        ExpectEdgeNodesAlike(constrained, actual, location, own, expected, ownLocation, 1e-12, name);
    }
}

TEST(ConstrainedPlaneMeshingTest, LeavesAFaceOfCrossingHolesWithoutMeshAndMeshesOtherSurfaces)
{
    // Two holes overlapping by 0.3 mm: their boundaries cross, and the face
    // stays without mesh as OpenCASCADE's own algorithms leave it.
    const TopoDS_Face crossing = PlateFace({{11.5, 7.5, 1.2}, {13.6, 7.5, 1.2}});
    Mesh(crossing, true);
    EXPECT_TRUE(MeshOf(crossing).IsNull());

    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(3, 4, 5), gp_Dir(0, 0, 1)), 2.5, 7).Shape();
    for (TopExp_Explorer faces(cylinder, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face face = TopoDS::Face(faces.Current());
        Mesh(face, true);
        const opencascade::handle<Poly_Triangulation> mesh = MeshOf(face);
        ASSERT_FALSE(mesh.IsNull());
        EXPECT_GT(mesh->NbTriangles(), 8);
    }
}

TEST(ConstrainedPlaneMeshingTest, APlateFaceWhoseWallsAreMeshedGetsOpenCascadesNodesAndAreaOnTheWallsEdgeNodes)
{
    // Each panel twice, its walls meshed first at the viewer's deflection as
    // the scene's meshing orders them; the faces of many holes then by
    // OpenCASCADE's own mesher with the walls beside them, which keeps the
    // walls' polygons of the edges they share (the holes' circles and the
    // pockets' rounded corners), and by MeshPlaneOnEdgeNodes.
    const opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
    const auto parameters = [&](const TopoDS_Shape& shape) {
        IMeshTools_Parameters result;
        result.Deflection = StdPrs_ToolTriangulatedShape::GetDeflection(shape, drawer);
        result.Angle = drawer->DeviationAngle();
        result.MeshAlgo = IMeshTools_MeshAlgoType_Delabella;
        return result;
    };
    const auto plates = [&](const TopoDS_Shape& solid) {
        std::vector<TopoDS_Face> faces;
        for (TopExp_Explorer explorer(solid, TopAbs_FACE); explorer.More(); explorer.Next()) {
            int wires = 0;
            for (TopExp_Explorer inner(explorer.Current(), TopAbs_WIRE); inner.More(); inner.Next())
                ++wires;
            if (wires >= ConstrainedPlaneWires)
                faces.push_back(TopoDS::Face(explorer.Current()));
            else
                BRepMesh_IncrementalMesh(explorer.Current(), parameters(explorer.Current()));
        }
        return faces;
    };
    // Each with the edges its plate faces have at least.
    const std::vector<std::tuple<std::string, TopoDS_Shape, bool, int>> cases{
        {"plate of holes", HolePlate(), true, 17}, {"many holes", ManyHolePanel(), true, 34}};
    for (const auto& [fixture, panel, onEdgeNodes, edges] : cases) {
        const TopoDS_Shape ownSolid = BRepBuilderAPI_Copy(panel).Shape();
        const TopoDS_Shape solid = BRepBuilderAPI_Copy(panel).Shape();
        const std::vector<TopoDS_Face> own = plates(ownSolid), faces = plates(solid);
        ASSERT_EQ(faces.size(), 2u) << fixture;
        ASSERT_EQ(own.size(), 2u) << fixture;

        for (std::size_t index = 0; index < faces.size(); ++index) {
            const std::string name = fixture + ", face " + std::to_string(index);
            TopoDS_Compound withWalls;
            BRep_Builder builder;
            builder.MakeCompound(withWalls);
            builder.Add(withWalls, own[index]);
            TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
            TopExp::MapShapesAndAncestors(ownSolid, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
            TopTools_MapOfShape walls;
            for (TopExp_Explorer edges(own[index], TopAbs_EDGE); edges.More(); edges.Next())
                for (const TopoDS_Shape& wall : facesOfEdges.FindFromKey(edges.Current()))
                    if (!wall.IsSame(own[index]) && walls.Add(wall))
                        builder.Add(withWalls, wall);
            BRepMesh_IncrementalMesh mesher;
            mesher.SetShape(withWalls);
            mesher.ChangeParameters() = parameters(own[index]);
            const opencascade::handle<IMeshTools_Context> context =
                new BRepMesh_Context(IMeshTools_MeshAlgoType_Delabella);
            context->SetModelHealer(new BoundaryHealer());
            mesher.Perform(context);
            // The front and back of the plate of holes are one face moved,
            // sharing one mesh: the located one, once meshed, is left to
            // MeshConstrainedPlane.
            const bool located = !faces[index].Location().IsIdentity();
            const bool meshedBefore = !MeshOf(faces[index]).IsNull();
            const bool taken = onEdgeNodes && !(located && meshedBefore);
            ASSERT_EQ(MeshPlaneOnEdgeNodes(faces[index], parameters(faces[index])), taken) << name;
            if (!taken) {
                EXPECT_EQ(!MeshOf(faces[index]).IsNull(), meshedBefore) << name;
                ASSERT_TRUE(MeshConstrainedPlane(faces[index], parameters(faces[index]))) << name;
            }

            TopLoc_Location ownLocation, location;
            const opencascade::handle<Poly_Triangulation> expected = MeshOf(own[index], ownLocation);
            const opencascade::handle<Poly_Triangulation> actual = MeshOf(faces[index], location);
            ASSERT_FALSE(expected.IsNull()) << name;
            ASSERT_FALSE(actual.IsNull()) << name;
            ExpectPlaneMeshAlike(faces[index], *actual, location, *expected, 1e-12, name);
            EXPECT_LE(actual->Deflection(), parameters(faces[index]).Deflection) << name;
            // Each edge's nodes those of OpenCASCADE's mesh, one after the other:
            // the walls' nodes.
            EXPECT_GE(
                ExpectEdgeNodesAlike(faces[index], actual, location, own[index], expected, ownLocation, 1e-12, name),
                edges)
                << name;
        }
    }
}
