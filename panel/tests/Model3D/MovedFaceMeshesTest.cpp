// Meshes handed on between moved faces, on the faces of a panel of many
// holes (ManyHolePanel: holes of three radii, a hole over the edge, blind
// holes of another depth, two pockets touching, a chamfered outline): every
// face found to be an earlier face moved is a wall of the same radius and
// area, the grid's walls of each row are found, and the mesh handed on is
// the one meshing the face itself gives, node for node, triangle for
// triangle and edge polygon for edge polygon.
#include "Model3D/BoundaryHealer.h"
#include "Model3D/MovedFaceMeshes.h"

#include "ManyHolePanel.h"
#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

std::vector<TopoDS_Face> FacesOf(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        faces.push_back(TopoDS::Face(explorer.Current()));
    return faces;
}

// Meshes the face alone, as the scene's meshing meshes a wall.
void MeshAlone(const TopoDS_Face& face)
{
    BRepMesh_IncrementalMesh mesher;
    mesher.SetShape(face);
    mesher.ChangeParameters().Deflection = 0.013;
    mesher.ChangeParameters().Angle = 0.35;
    mesher.ChangeParameters().MeshAlgo = IMeshTools_MeshAlgoType_Delabella;
    const opencascade::handle<IMeshTools_Context> context = new BRepMesh_Context(IMeshTools_MeshAlgoType_Delabella);
    context->SetModelHealer(new BoundaryHealer());
    mesher.Perform(context);
}

opencascade::handle<Poly_Triangulation> MeshOf(const TopoDS_Face& face)
{
    TopLoc_Location location;
    return BRep_Tool::Triangulation(face, location);
}

// The face's mesh and the polygons of its edges, each edge as often and
// oriented as the face holds it, against those of the expected face.
void ExpectSameMesh(const TopoDS_Face& actualFace, const TopoDS_Face& expectedFace, const std::string& name)
{
    const opencascade::handle<Poly_Triangulation> actual = MeshOf(actualFace), expected = MeshOf(expectedFace);
    ASSERT_FALSE(actual.IsNull()) << name;
    ASSERT_FALSE(expected.IsNull()) << name;
    ASSERT_EQ(actual->NbNodes(), expected->NbNodes()) << name;
    ASSERT_EQ(actual->NbTriangles(), expected->NbTriangles()) << name;
    ASSERT_EQ(actual->HasUVNodes(), expected->HasUVNodes()) << name;
    for (int node = 1; node <= actual->NbNodes(); ++node) {
        EXPECT_LT(actual->Node(node).Distance(expected->Node(node)), 1e-9) << name << " node " << node;
        if (actual->HasUVNodes()) {
            EXPECT_LT(actual->UVNode(node).Distance(expected->UVNode(node)), 1e-12) << name << " node " << node;
        }
    }
    for (int triangle = 1; triangle <= actual->NbTriangles(); ++triangle) {
        int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        actual->Triangle(triangle).Get(a, b, c);
        expected->Triangle(triangle).Get(d, e, f);
        EXPECT_TRUE(a == d && b == e && c == f) << name << " triangle " << triangle;
    }
    EXPECT_NEAR(actual->Deflection(), expected->Deflection(), 1e-9) << name;

    TopExp_Explorer expectedEdges(expectedFace, TopAbs_EDGE);
    for (TopExp_Explorer edges(actualFace, TopAbs_EDGE); edges.More(); edges.Next(), expectedEdges.Next()) {
        ASSERT_TRUE(expectedEdges.More()) << name;
        TopLoc_Location location;
        const opencascade::handle<Poly_PolygonOnTriangulation> onActual =
            BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(edges.Current()), actual, location);
        const opencascade::handle<Poly_PolygonOnTriangulation> onExpected =
            BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(expectedEdges.Current()), expected, location);
        ASSERT_FALSE(onExpected.IsNull()) << name;
        ASSERT_FALSE(onActual.IsNull()) << name;
        ASSERT_EQ(onActual->NbNodes(), onExpected->NbNodes()) << name;
        ASSERT_EQ(onActual->HasParameters(), onExpected->HasParameters()) << name;
        for (int node = 1; node <= onActual->NbNodes(); ++node) {
            EXPECT_EQ(onActual->Node(node), onExpected->Node(node)) << name << " edge node " << node;
            if (onActual->HasParameters()) {
                EXPECT_DOUBLE_EQ(onActual->Parameter(node), onExpected->Parameter(node))
                    << name << " edge node " << node;
            }
        }
        EXPECT_DOUBLE_EQ(onActual->Deflection(), onExpected->Deflection()) << name;
    }
}

} // namespace

TEST(MovedFaceMeshesTest, AFaceFoundMovedGetsTheMeshMeshingItAloneGives)
{
    const TopoDS_Shape panel = ManyHolePanel();
    // Each face meshed alone, and the same faces meshed only where no
    // earlier face moved gives their mesh.
    const TopoDS_Shape alone = BRepBuilderAPI_Copy(panel).Shape(), handedOn = BRepBuilderAPI_Copy(panel).Shape();
    const std::vector<TopoDS_Face> aloneFaces = FacesOf(alone), faces = FacesOf(handedOn);
    ASSERT_EQ(aloneFaces.size(), faces.size());
    for (const TopoDS_Face& face : aloneFaces)
        MeshAlone(face);

    std::vector<std::optional<FaceForm>> forms;
    for (const TopoDS_Face& face : faces)
        forms.push_back(FormOf(face));
    int grid[3] = {0, 0, 0};
    for (std::size_t index = 0; index < faces.size(); ++index) {
        const std::string name = "face " + std::to_string(index);
        std::optional<std::size_t> model;
        std::optional<gp_Vec> move;
        for (std::size_t earlier = 0; earlier < index && !move; ++earlier)
            if (forms[index] && forms[earlier] && (move = MoveBetween(*forms[earlier], *forms[index])))
                model = earlier;
        if (!move) {
            MeshAlone(faces[index]);
            continue;
        }
        // A wall of the same radius and area, moved by a vector in the
        // panel's plane between the holes' axes.
        const BRepAdaptor_Surface surface(faces[index]), modelSurface(faces[*model]);
        ASSERT_EQ(surface.GetType(), GeomAbs_Cylinder) << name;
        ASSERT_EQ(modelSurface.GetType(), GeomAbs_Cylinder) << name;
        EXPECT_EQ(surface.Cylinder().Radius(), modelSurface.Cylinder().Radius()) << name;
        EXPECT_NEAR(Solids::Area(faces[index]), Solids::Area(faces[*model]), 1e-9) << name;
        const gp_Pnt axis = surface.Cylinder().Location(), modelAxis = modelSurface.Cylinder().Location();
        EXPECT_LT(modelAxis.Translated(*move).Distance(axis), 1e-9) << name;
        EXPECT_NEAR(move->Z(), 0, 1e-12) << name;
        // The grid's rows at y 33.5, 38 and 42.5.
        for (int row = 0; row < 3; ++row)
            if (std::abs(axis.Y() - (33.5 + 4.5 * row)) < 1e-9 && std::abs(modelAxis.Y() - axis.Y()) < 1e-9)
                ++grid[row];

        ASSERT_TRUE(CopyMovedMesh(faces[*model], faces[index], *move)) << name;
        ExpectSameMesh(faces[index], aloneFaces[index], name);
    }
    // Every wall of a row but its first found moved.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(grid[row], 10) << "row " << row;
}

TEST(MovedFaceMeshesTest, AFaceIsNotFoundMovedWhereANumberOrAPointDiffers)
{
    const TopoDS_Shape panel = ManyHolePanel();
    const std::vector<TopoDS_Face> faces = FacesOf(panel);
    std::optional<FaceForm> wall;
    for (const TopoDS_Face& face : faces)
        if (BRepAdaptor_Surface(face).GetType() == GeomAbs_Cylinder && (wall = FormOf(face)))
            break;
    ASSERT_TRUE(wall);
    ASSERT_GT(wall->points.size(), 2u);
    const gp_Vec move(3.25, -1.75, 0);
    FaceForm moved = *wall;
    for (gp_Pnt& point : moved.points)
        point.Translate(move);
    const std::optional<gp_Vec> found = MoveBetween(*wall, moved);
    ASSERT_TRUE(found);
    EXPECT_LT((*found - move).Magnitude(), 1e-12);
    EXPECT_EQ(HashOfNumbers(*wall), HashOfNumbers(moved));

    // Each change made to the moved form.
    struct Case {
        const char* name;
        void (*change)(FaceForm&);
    };
    const Case cases[] = {
        {"a number off in its last bit",
         [](FaceForm& form) {
             double& number = form.numbers[form.numbers.size() / 2];
             number = std::nextafter(number, 1e9);
         }},
        {"a zero that is -0", [](FaceForm& form) { *std::find(form.numbers.begin(), form.numbers.end(), 0.0) = -0.0; }},
        {"a number more", [](FaceForm& form) { form.numbers.push_back(1); }},
        {"a point 1e-9 off", [](FaceForm& form) { form.points[2].SetY(form.points[2].Y() + 1e-9); }},
        {"a point fewer", [](FaceForm& form) { form.points.pop_back(); }},
    };
    ASSERT_NE(std::find(moved.numbers.begin(), moved.numbers.end(), 0.0), moved.numbers.end());
    for (const Case& test : cases) {
        FaceForm changed = moved;
        test.change(changed);
        EXPECT_FALSE(MoveBetween(*wall, changed)) << test.name;
    }
}
