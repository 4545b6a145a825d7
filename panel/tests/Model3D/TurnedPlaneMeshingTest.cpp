// The mesh of a plane face of many holes made on a turned copy of its plane
// against the mesh made on the face itself, on the front and back faces of a
// panel with many holes (ManyHolePanel) whose walls are meshed first, as the
// viewer's meshing orders them, each at the viewer's deflection: the same
// nodes, as many triangles covering the same area on the same side, UV
// nodes on the face's own plane, and the same nodes on each edge.
#include "Model3D/BoundaryHealer.h"
#include "Model3D/TurnedPlaneMeshing.h"

#include "ManyHolePanel.h"
#include "MeshMeasures.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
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
#include <string>
#include <tuple>
#include <vector>

using namespace Halvorn::PWCore;
using Model3DTest::ExpectEdgeNodesAlike;
using Model3DTest::ExpectPlaneMeshAlike;

namespace {

// The viewer's deflection of the shape and its angle.
IMeshTools_Parameters Parameters(const TopoDS_Shape& shape)
{
    const opencascade::handle<Prs3d_Drawer> drawer = new Prs3d_Drawer();
    IMeshTools_Parameters parameters;
    parameters.Deflection = StdPrs_ToolTriangulatedShape::GetDeflection(shape, drawer);
    parameters.Angle = drawer->DeviationAngle();
    parameters.MeshAlgo = IMeshTools_MeshAlgoType_Delabella;
    parameters.InParallel = true;
    return parameters;
}

bool ManyWires(const TopoDS_Shape& face)
{
    int wires = 0;
    for (TopExp_Explorer explorer(face, TopAbs_WIRE); explorer.More(); explorer.Next())
        ++wires;
    return wires >= BoundaryHealer::ManyWires;
}

// The panel with its walls meshed, and its faces of many holes.
TopoDS_Shape PanelWithMeshedWalls(std::vector<TopoDS_Face>& big)
{
    const TopoDS_Shape solid = BRepBuilderAPI_Copy(ManyHolePanel()).Shape();
    for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
        if (ManyWires(faces.Current())) {
            big.push_back(TopoDS::Face(faces.Current()));
            continue;
        }
        BRepMesh_IncrementalMesh mesher(faces.Current(), Parameters(faces.Current()));
    }
    return solid;
}

} // namespace

TEST(TurnedPlaneMeshingTest, GivesTheFacesOwnNodesAndAreaWithItsUVNodesAndEdgeNodes)
{
    std::vector<TopoDS_Face> direct, turned;
    PanelWithMeshedWalls(direct);
    PanelWithMeshedWalls(turned);
    ASSERT_EQ(direct.size(), 2u);
    ASSERT_EQ(turned.size(), 2u);

    for (std::size_t index = 0; index < turned.size(); ++index) {
        const std::string name = "face " + std::to_string(index);
        {
            BRepMesh_IncrementalMesh mesher;
            mesher.SetShape(direct[index]);
            mesher.ChangeParameters() = Parameters(direct[index]);
            const opencascade::handle<IMeshTools_Context> context =
                new BRepMesh_Context(IMeshTools_MeshAlgoType_Delabella);
            context->SetModelHealer(new BoundaryHealer());
            mesher.Perform(context);
        }
        ASSERT_TRUE(MeshOnTurnedPlane(turned[index], Parameters(turned[index]))) << name;
        TopLoc_Location location;
        const opencascade::handle<Poly_Triangulation> expected = BRep_Tool::Triangulation(direct[index], location);
        const opencascade::handle<Poly_Triangulation> actual = BRep_Tool::Triangulation(turned[index], location);
        ASSERT_FALSE(expected.IsNull()) << name;
        ASSERT_FALSE(actual.IsNull()) << name;
        // The same nodes, and triangles of the same number covering the same
        // area on the same side: the ties of a Delaunay mesh of many equal
        // circles fall differently on the turned plane, so the triangles
        // themselves may differ. The UV nodes on the face's own plane.
        ExpectPlaneMeshAlike(turned[index], *actual, location, *expected, 1e-9, name);

        // Each edge's nodes on the face those of the face's own mesh, which
        // shares them with the walls where their deflections agree.
        const int edgeCount =
            ExpectEdgeNodesAlike(turned[index], actual, location, direct[index], expected, location, 1e-9, name);
        EXPECT_GT(edgeCount, 33) << name;
    }
}

TEST(TurnedPlaneMeshingTest, LeavesFacesOnOtherSurfacesUntouched)
{
    const TopoDS_Shape solid = ManyHolePanel();
    for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        if (BRepAdaptor_Surface(face, false).GetType() == GeomAbs_Plane)
            continue;
        EXPECT_FALSE(MeshOnTurnedPlane(face, Parameters(face)));
        TopLoc_Location location;
        EXPECT_TRUE(BRep_Tool::Triangulation(face, location).IsNull());
    }
}
