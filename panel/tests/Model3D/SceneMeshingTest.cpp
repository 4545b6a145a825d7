// The scene's meshes made side by side with the Delabella triangulation
// against the viewer's own meshing, face by face and node by node, on
// panels where they could part: a row of equal holes, holes beside a
// chamfered outline, a blind hole over the
// panel's edge, two pockets touching along a side, a blind hole in a pocket;
// a panel of many holes (ManyHolePanel); and plates whose front face has
// just fewer wires than the constrained triangulation takes, and as many.
#include "Model3D/ConstrainedPlaneMeshing.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/SceneMeshing.h"

#include "ManyHolePanel.h"
#include "PanelObjects.h"
#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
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

// Meshes the panel's solid as the viewer would and by MeshScene, its
// scene as SceneOf gives it, and compares them face by face.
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

    ASSERT_EQ(viewerFaces.size(), ourFaces.size()) << fixture;
    for (std::size_t index = 0; index < ourFaces.size(); ++index) {
        const FaceMesh expected = MeshOf(viewerFaces[index]), actual = MeshOf(ourFaces[index]);
        const std::string name = fixture + ", face " + std::to_string(index);
        ASSERT_GT(actual.triangles, 0) << name;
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
