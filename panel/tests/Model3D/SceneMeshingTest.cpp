// The scene's meshes made side by side with the Delabella triangulation
// against the viewer's own meshing, face by face and node by node, on
// panels where they could part: a row of equal holes, holes beside a
// chamfered outline, a blind hole over the
// panel's edge, two pockets touching along a side, a blind hole in a pocket;
// a panel of many holes (ManyHolePanel); plates whose front face has
// just fewer wires than the constrained triangulation takes, and as many;
// and a plate whose front, back and outline meet a pocket's rounded
// corners, a slot's ends and holes, each edge on the nodes of its wall.
#include "Model3D/ConstrainedPlaneMeshing.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/SceneMeshing.h"

#include "ManyHolePanel.h"
#include "MeshMeasures.h"
#include "PanelObjects.h"
#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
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

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <string>
#include <tuple>
#include <vector>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

struct FaceMesh {
    int nodes = 0;
    int triangles = 0;
    double area = 0;
    // The nodes in the order of their coordinates.
    std::vector<gp_Pnt> sorted;
};

FaceMesh MeshOf(const TopoDS_Shape& face)
{
    TopLoc_Location location;
    const opencascade::handle<Poly_Triangulation> mesh = BRep_Tool::Triangulation(TopoDS::Face(face), location);
    FaceMesh result;
    if (mesh.IsNull())
        return result;
    result.nodes = mesh->NbNodes();
    result.triangles = mesh->NbTriangles();
    for (int index = 1; index <= mesh->NbNodes(); ++index)
        result.sorted.push_back(mesh->Node(index));
    std::sort(result.sorted.begin(), result.sorted.end(), [](const gp_Pnt& a, const gp_Pnt& b) {
        return std::make_tuple(a.X(), a.Y(), a.Z()) < std::make_tuple(b.X(), b.Y(), b.Z());
    });
    for (int index = 1; index <= mesh->NbTriangles(); ++index) {
        int a = 0, b = 0, c = 0;
        mesh->Triangle(index).Get(a, b, c);
        const gp_Vec ab(mesh->Node(a), mesh->Node(b)), ac(mesh->Node(a), mesh->Node(c));
        result.area += ab.Crossed(ac).Magnitude() / 2;
    }
    return result;
}

int WiresOf(const TopoDS_Shape& face)
{
    int wires = 0;
    for (TopExp_Explorer explorer(face, TopAbs_WIRE); explorer.More(); explorer.Next())
        ++wires;
    return wires;
}

// The faces of the solid as the builder's scene holds them: the first, or
// where texturedWires is not 0 those of that many wires (the plate's front
// and back), in presentations, every other face plain.
ShapeScene SceneOf(const TopoDS_Shape& solid, std::vector<TopoDS_Shape>& faces, int texturedWires = 0)
{
    ShapeScene scene;
    for (TopExp_Explorer explorer(solid, TopAbs_FACE); explorer.More(); explorer.Next()) {
        faces.push_back(explorer.Current());
        if (texturedWires == 0 ? faces.size() == 1 : WiresOf(explorer.Current()) == texturedWires)
            scene.AddTextured({}, explorer.Current(), {});
        else
            scene.AddPlain(explorer.Current(), {0.5, 200, 200, 200, 255});
    }
    return scene;
}

// The plate's faces: those larger than any element's.
bool IsPlate(const TopoDS_Shape& face)
{
    return Solids::Area(face) > 1000;
}

// The mesh of the face with the polygon of the edge on it; a null polygon
// where the face or the edge has none.
struct EdgeOnMesh {
    opencascade::handle<Poly_Triangulation> mesh;
    TopLoc_Location location;
    opencascade::handle<Poly_PolygonOnTriangulation> polygon;
};

EdgeOnMesh EdgeOn(const TopoDS_Edge& edge, const TopoDS_Shape& face)
{
    EdgeOnMesh result;
    result.mesh = BRep_Tool::Triangulation(TopoDS::Face(face), result.location);
    if (!result.mesh.IsNull())
        result.polygon = BRep_Tool::PolygonOnTriangulation(edge, result.mesh, result.location);
    return result;
}

// Whether the edge's nodes on both meshes are the same, one after the
// other, each within 1e-9 mm.
bool SameNodes(const EdgeOnMesh& a, const EdgeOnMesh& b)
{
    if (a.polygon->NbNodes() != b.polygon->NbNodes())
        return false;
    for (int node = 1; node <= a.polygon->NbNodes(); ++node)
        if (a.mesh->Node(a.polygon->Node(node))
                .Transformed(a.location)
                .Distance(b.mesh->Node(b.polygon->Node(node)).Transformed(b.location)) > 1e-9)
            return false;
    return true;
}

// Expects each edge of the plane face, ours, to carry on its mesh the
// nodes of the same edge on the viewer's mesh of the face, or, for an edge
// that is no line, those of the edge on the mesh of a face beside it, and
// the mesh to hold no other node. Gives whether any edge carries the nodes
// of a face beside it; a failure is reported under the name.
bool ExpectPlaneEdgesAlike(const TopoDS_Shape& ours, const TopoDS_Shape& viewers,
                           const TopTools_IndexedDataMapOfShapeListOfShape& facesOfEdges, const std::string& name)
{
    bool besides = false;
    int nodes = 0, edges = 0;
    TopExp_Explorer viewerEdges(viewers, TopAbs_EDGE);
    for (TopExp_Explorer explorer(ours, TopAbs_EDGE); explorer.More(); explorer.Next(), viewerEdges.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        const EdgeOnMesh actual = EdgeOn(edge, ours), expected = EdgeOn(TopoDS::Edge(viewerEdges.Current()), viewers);
        if (actual.polygon.IsNull() || expected.polygon.IsNull()) {
            ADD_FAILURE() << name << " edge " << edges << ": no polygon on the mesh";
            return false;
        }
        bool alike = SameNodes(actual, expected);
        if (!alike && BRepAdaptor_Curve(edge).GetType() != GeomAbs_Line)
            for (const TopoDS_Shape& beside : facesOfEdges.FindFromKey(edge))
                if (!beside.IsSame(ours)) {
                    const EdgeOnMesh wall = EdgeOn(edge, beside);
                    if (!wall.polygon.IsNull() && SameNodes(actual, wall)) {
                        alike = besides = true;
                        break;
                    }
                }
        EXPECT_TRUE(alike) << name << " edge " << edges;
        // Each edge's nodes but its last, which the next edge of its wire
        // starts on.
        nodes += actual.polygon->NbNodes() - 1;
        ++edges;
    }
    TopLoc_Location location;
    EXPECT_EQ(BRep_Tool::Triangulation(TopoDS::Face(ours), location)->NbNodes(), nodes) << name;
    return besides;
}

// Meshes the panel's solid as the viewer would and by MeshScene, its
// scene as SceneOf gives it, and compares them face by face: the same nodes
// and area, except that a plane face may carry on an edge that is no line
// the nodes of the face beside it meshed before, for no crack to open
// between them, where the viewer divides the edge afresh.
void ExpectViewersMeshes(const TopoDS_Shape& viewers, const std::string& fixture, int texturedWires = 0)
{
    const TopoDS_Shape ours = BRepBuilderAPI_Copy(viewers).Shape();

    std::vector<TopoDS_Shape> viewerFaces, ourFaces;
    const ShapeScene viewerScene = SceneOf(viewers, viewerFaces, texturedWires);
    const ShapeScene ourScene = SceneOf(ours, ourFaces, texturedWires);
    // The viewer's meshing: plain shapes first, then the presentations.
    const opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
    for (const auto& [look, shapes] : viewerScene.shapesByLook)
        for (const TopoDS_Shape& shape : shapes)
            StdPrs_ToolTriangulatedShape::Tessellate(shape, drawer);
    for (const ShapeScene::Presentation& presentation : viewerScene.presentations)
        StdPrs_ToolTriangulatedShape::Tessellate(presentation->Shape(), drawer);
    MeshScene(ourScene);
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
    TopExp::MapShapesAndAncestors(ours, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);

    ASSERT_EQ(viewerFaces.size(), ourFaces.size()) << fixture;
    for (std::size_t index = 0; index < ourFaces.size(); ++index) {
        const FaceMesh expected = MeshOf(viewerFaces[index]), actual = MeshOf(ourFaces[index]);
        const std::string name = fixture + ", face " + std::to_string(index);
        ASSERT_GT(actual.triangles, 0) << name;
        if (BRepAdaptor_Surface(TopoDS::Face(ourFaces[index])).GetType() == GeomAbs_Plane &&
            ExpectPlaneEdgesAlike(ourFaces[index], viewerFaces[index], facesOfEdges, name)) {
            // On the nodes of its edges alone, over the viewer's area but
            // for the chords of the arcs, each within the deflection.
            GProp_GProps boundary;
            BRepGProp::LinearProperties(ourFaces[index], boundary);
            EXPECT_NEAR(actual.area, expected.area,
                        boundary.Mass() * StdPrs_ToolTriangulatedShape::GetDeflection(ourFaces[index], drawer))
                << name;
            continue;
        }
        ASSERT_EQ(actual.nodes, expected.nodes) << name;
        // The same nodes, each face with its own deflection.
        for (std::size_t node = 0; node < actual.sorted.size(); ++node)
            EXPECT_LT(actual.sorted[node].Distance(expected.sorted[node]), 1e-9) << name << " node " << node;
        EXPECT_NEAR(actual.area, expected.area, 1e-9 * std::max(1.0, expected.area)) << name;
        // Covered whole, short of the chords of curved faces.
        EXPECT_NEAR(actual.area, Solids::Area(ourFaces[index]), 1e-2 * Solids::Area(ourFaces[index])) << name;
    }
}

} // namespace

TEST(SceneMeshingTest, EveryFaceIsMeshedOnTheViewersNodesCoveringTheSameArea)
{
    MintingObject outline = Outline(100, 50, 2000);
    outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, M_PI / 4);
    std::list<MintingObject> elements{Object(Solids::CirclePath({0, 0}, 2), 500, {1, 25}),
                                      Pocket({30, 15}, 20, 10, 2, 1000), Pocket({50, 15}, 20, 10, 2, 1200),
                                      Object(Solids::CirclePath({0, 0}, 1.5), 1500, {40, 21}), Hole({99.2, 40}, 1.5)};
    for (int column = 0; column < 12; ++column)
        elements.push_back(Hole({8.0 + 7 * column, 40}, 1.2));
    PanelAssembly assembly;
    assembly.Assemble(outline, {}, elements);
    ASSERT_TRUE(assembly.CutNextBatch(-1));
    ExpectViewersMeshes(assembly.solid, "a row of 12 holes");

    // Enough holes that the front and back faces are healed by the program's
    // own healer, the walls as before.
    ExpectViewersMeshes(ManyHolePanel(), "many holes");
}

TEST(SceneMeshingTest, APlateFaceJustBelowAndAtTheConstrainedWiresSharesEachEdgesNodesWithTheWalls)
{
    // Holes taken in turn from a 4 x 3 grid of a 60 x 35 mm plate with a
    // chamfered outline, their radii growing by row.
    for (const int wires : {ConstrainedPlaneWires - 1, ConstrainedPlaneWires}) {
        const std::string fixture = std::to_string(wires) + " wires";
        MintingObject outline = Outline(60, 35, 2000);
        outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, M_PI / 4);
        std::list<MintingObject> elements;
        for (int hole = 0; hole + 1 < wires; ++hole)
            elements.push_back(Hole({7.5 + 13.5 * (hole % 4), 6.25 + 10.5 * (hole / 4)}, 1.3 + 0.25 * (hole / 4)));
        PanelAssembly assembly;
        assembly.Assemble(outline, {}, elements);
        ASSERT_TRUE(assembly.CutNextBatch(-1)) << fixture;
        // The plate's faces in presentations after the walls, as the
        // builder's scene has them, and first as in the scene above.
        ExpectViewersMeshes(assembly.solid, fixture, wires);
        ExpectViewersMeshes(assembly.solid, fixture);

        std::vector<TopoDS_Shape> faces;
        const TopoDS_Shape solid = BRepBuilderAPI_Copy(assembly.solid).Shape();
        MeshScene(SceneOf(solid, faces, wires));
        TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
        TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
        int plates = 0;
        for (const TopoDS_Shape& plate : faces) {
            if (WiresOf(plate) != wires)
                continue;
            ++plates;
            TopLoc_Location location;
            const opencascade::handle<Poly_Triangulation> mesh =
                BRep_Tool::Triangulation(TopoDS::Face(plate), location);
            ASSERT_FALSE(mesh.IsNull()) << fixture;
            int shared = 0;
            for (TopExp_Explorer edges(plate, TopAbs_EDGE); edges.More(); edges.Next()) {
                const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
                const auto polygon = BRep_Tool::PolygonOnTriangulation(edge, mesh, location);
                ASSERT_FALSE(polygon.IsNull()) << fixture;
                for (const TopoDS_Shape& wall : facesOfEdges.FindFromKey(edge)) {
                    if (wall.IsSame(plate))
                        continue;
                    TopLoc_Location wallLocation;
                    const opencascade::handle<Poly_Triangulation> wallMesh =
                        BRep_Tool::Triangulation(TopoDS::Face(wall), wallLocation);
                    ASSERT_FALSE(wallMesh.IsNull()) << fixture;
                    const auto onWall = BRep_Tool::PolygonOnTriangulation(edge, wallMesh, wallLocation);
                    ASSERT_FALSE(onWall.IsNull()) << fixture;
                    ASSERT_EQ(polygon->NbNodes(), onWall->NbNodes()) << fixture;
                    for (int node = 1; node <= polygon->NbNodes(); ++node)
                        EXPECT_LT(mesh->Node(polygon->Node(node))
                                      .Transformed(location)
                                      .Distance(wallMesh->Node(onWall->Node(node)).Transformed(wallLocation)),
                                  1e-9)
                            << fixture << " edge node " << node;
                    ++shared;
                }
            }
            // The outline's edges and one per hole, each met by a wall.
            EXPECT_GE(shared, wires + 3) << fixture;
        }
        // The front and the back.
        EXPECT_EQ(plates, 2) << fixture;
    }
}

namespace {

// Meshes the panel's solid as the builder's scene holds it and expects
// every edge of the plate's front and back to carry the nodes of the wall
// beside it, on a mesh that covers the face as OpenCASCADE's own does,
// turned the same way, its UV nodes on the plane; each face with at least
// the edges shared with a wall and the arcs among them. No two faces of
// the scene part on an edge either (a pocket's floor and its rounded
// corners, the chamfer and a hole through it).
void ExpectPlateMeetsWalls(const TopoDS_Shape& panel, const std::string& fixture, int fewestShared, int fewestArcs)
{
    const TopoDS_Shape solid = BRepBuilderAPI_Copy(panel).Shape();
    const TopoDS_Shape reference = BRepBuilderAPI_Copy(panel).Shape();

    // As the builder's scene holds them: the plate's faces in presentations
    // after the walls.
    ShapeScene scene;
    std::vector<TopoDS_Shape> plates, referencePlates;
    for (TopExp_Explorer explorer(solid, TopAbs_FACE); explorer.More(); explorer.Next()) {
        if (!IsPlate(explorer.Current())) {
            scene.AddPlain(explorer.Current(), {0.5, 200, 200, 200, 255});
            continue;
        }
        scene.AddTextured({}, explorer.Current(), {});
        plates.push_back(explorer.Current());
    }
    for (TopExp_Explorer explorer(reference, TopAbs_FACE); explorer.More(); explorer.Next())
        if (IsPlate(explorer.Current()))
            referencePlates.push_back(explorer.Current());
    ASSERT_EQ(plates.size(), 2u) << fixture;
    MeshScene(scene);

    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
    TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
    const opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
    for (std::size_t index = 0; index < plates.size(); ++index) {
        const TopoDS_Shape& plate = plates[index];
        const std::string name = fixture + ", plate face " + std::to_string(index);
        int shared = 0, cracked = 0, arcs = 0;
        for (TopExp_Explorer edges(plate, TopAbs_EDGE); edges.More(); edges.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
            const EdgeOnMesh onPlate = EdgeOn(edge, plate);
            ASSERT_FALSE(onPlate.polygon.IsNull()) << name;
            arcs += BRepAdaptor_Curve(edge).GetType() == GeomAbs_Line ? 0 : 1;
            for (const TopoDS_Shape& wall : facesOfEdges.FindFromKey(edge)) {
                if (wall.IsSame(plate))
                    continue;
                const EdgeOnMesh onWall = EdgeOn(edge, wall);
                ASSERT_FALSE(onWall.polygon.IsNull()) << name;
                ++shared;
                cracked += SameNodes(onPlate, onWall) ? 0 : 1;
            }
        }
        // The outline's four sides, the pocket's eight sides and corners on
        // the front, the slot's, the holes'.
        EXPECT_GE(shared, fewestShared) << name;
        EXPECT_GE(arcs, fewestArcs) << name;
        EXPECT_EQ(cracked, 0) << name << " of " << shared << " shared edges";

        // Against OpenCASCADE's own mesh of the face at the same deflection:
        // each chord of an arc lies within the deflection of it, so the two
        // areas part by less than the boundary's length times it.
        const double deflection = StdPrs_ToolTriangulatedShape::GetDeflection(plate, drawer);
        BRepMesh_IncrementalMesh(referencePlates[index], deflection, false, drawer->DeviationAngle());
        TopLoc_Location location, referenceLocation;
        const opencascade::handle<Poly_Triangulation> mesh = BRep_Tool::Triangulation(TopoDS::Face(plate), location);
        const opencascade::handle<Poly_Triangulation> own =
            BRep_Tool::Triangulation(TopoDS::Face(referencePlates[index]), referenceLocation);
        ASSERT_FALSE(own.IsNull()) << name;
        GProp_GProps boundary;
        BRepGProp::LinearProperties(plate, boundary);
        const BRepAdaptor_Surface surface(TopoDS::Face(plate), false);
        const gp_Dir normal = surface.Plane().Axis().Direction();
        const double area = Model3DTest::SignedArea(*mesh, normal), ownArea = Model3DTest::SignedArea(*own, normal);
        EXPECT_NEAR(std::abs(area), Solids::Area(plate), boundary.Mass() * deflection) << name;
        EXPECT_NEAR(area, ownArea, boundary.Mass() * deflection) << name;
        // Every triangle turned as OpenCASCADE's, every UV node on the plane.
        for (int triangle = 1; triangle <= mesh->NbTriangles(); ++triangle) {
            int a = 0, b = 0, c = 0;
            mesh->Triangle(triangle).Get(a, b, c);
            const double side =
                gp_Vec(mesh->Node(a), mesh->Node(b)).Crossed(gp_Vec(mesh->Node(a), mesh->Node(c))).Dot(gp_Vec(normal));
            EXPECT_GT(side * ownArea, 0) << name << " triangle " << triangle;
        }
        ASSERT_TRUE(mesh->HasUVNodes()) << name;
        for (int node = 1; node <= mesh->NbNodes(); ++node) {
            const gp_Pnt2d uv = mesh->UVNode(node);
            EXPECT_LT(surface.Value(uv.X(), uv.Y()).Distance(mesh->Node(node).Transformed(location)), 1e-9)
                << name << " node " << node;
        }
    }

    int pairs = 0, parted = 0;
    for (int index = 1; index <= facesOfEdges.Extent(); ++index) {
        const TopoDS_Edge& edge = TopoDS::Edge(facesOfEdges.FindKey(index));
        const TopTools_ListOfShape& faces = facesOfEdges.FindFromIndex(index);
        for (auto first = faces.cbegin(); first != faces.cend(); ++first)
            for (auto second = std::next(first); second != faces.cend(); ++second) {
                if (first->IsSame(*second))
                    continue;
                const EdgeOnMesh one = EdgeOn(edge, *first), other = EdgeOn(edge, *second);
                ASSERT_FALSE(one.polygon.IsNull()) << fixture;
                ASSERT_FALSE(other.polygon.IsNull()) << fixture;
                ++pairs;
                parted += SameNodes(one, other) ? 0 : 1;
            }
    }
    EXPECT_EQ(parted, 0) << fixture << ": of " << pairs << " edges between two faces";
}

} // namespace

TEST(SceneMeshingTest, ThePlateTakesEveryEdgesNodesFromItsWallsLeavingNoCrack)
{
    // A 70 x 45 x 2 mm plate with a chamfered outline, a pocket of rounded
    // corners, a slot, two holes and a hole over the right edge through the
    // chamfer: arcs on the plate's front, back and outline.
    MintingObject outline = Outline(70, 45, 2000);
    outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, M_PI / 4);
    const std::list<MintingObject> elements{
        Pocket({24, 17}, 18, 9, 2.5, 900),
        Object(Halvorn::Path(Halvorn::RoundedRect({-7, -1.5}, {7, 1.5}, 1.45)), -1, {47, 33}), Hole({9.5, 36}, 1.4),
        Hole({58, 11.5}, 1.8), Hole({69.4, 24}, 1.6)};
    PanelAssembly assembly;
    assembly.Assemble(outline, {}, elements);
    ASSERT_TRUE(assembly.CutNextBatch(-1));

    // Each with the edges each plate face shares with a wall at least, and
    // the arcs among them: the outline's four sides, the pocket's eight
    // sides and corners on the front, the slot's, the holes'; and the many
    // holes' 33 circles and their outline.
    const std::vector<std::tuple<std::string, TopoDS_Shape, int, int>> cases{
        {"plate of a pocket and a slot", assembly.solid, 4 + 8 + 2 + 2, 2 + 2 + 1},
        {"many holes", ManyHolePanel(), 33 + 4, 33}};
    for (const auto& [fixture, panel, fewestShared, fewestArcs] : cases)
        ExpectPlateMeetsWalls(panel, fixture, fewestShared, fewestArcs);
}
