// The program's boundary healer against OpenCASCADE's own, through the
// whole mesher, triangle by triangle, by both triangulations, on every face
// of a panel with many holes (ManyHolePanel).
#include "Model3D/BoundaryHealer.h"

#include "ManyHolePanel.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// Meshes the faces one at a time in explorer order, so two copies of a solid go through the same
// sequence. The triangulations are stored in the faces, and nothing is returned.
void MeshFaces(const TopoDS_Shape& solid, IMeshTools_MeshAlgoType algorithm, bool ownHealer)
{
    for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
        IMeshTools_Parameters parameters;
        parameters.Deflection = 0.05;
        parameters.Angle = 0.35;
        parameters.MeshAlgo = algorithm;
        parameters.InParallel = true;
        if (!ownHealer) {
            // This constructor meshes at once, with OpenCASCADE's default context and healer; the
            // mesh outlives the mesher because the face holds it.
            BRepMesh_IncrementalMesh mesher(faces.Current(), parameters);
            continue;
        }
        // The default constructor does not mesh, which leaves room to set the shape, the
        // parameters and a context of our own. The healer must be in the context before Perform,
        // which takes it from there.
        BRepMesh_IncrementalMesh mesher;
        mesher.SetShape(faces.Current());
        mesher.ChangeParameters() = parameters;
        const opencascade::handle<IMeshTools_Context> context = new BRepMesh_Context(algorithm);
        context->SetModelHealer(new BoundaryHealer());
        mesher.Perform(context);
    }
}

} // namespace

TEST(BoundaryHealerTest, MeshesEveryFaceAsOpenCascadesHealerDoes)
{
    const TopoDS_Shape solid = ManyHolePanel();
    // Counts the faces with at least ManyWires wires, outline included. Without them the
    // comparison below could pass without trying the healer on the faces it is meant for.
    int healedHere = 0;
    for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
        int wires = 0;
        for (TopExp_Explorer explorer(faces.Current(), TopAbs_WIRE); explorer.More(); explorer.Next())
            ++wires;
        healedHere += wires >= BoundaryHealer::ManyWires ? 1 : 0;
    }
    // The front and the back, faces of many holes.
    ASSERT_GE(healedHere, 2);

    for (const IMeshTools_MeshAlgoType algorithm :
         {IMeshTools_MeshAlgoType_Delabella, IMeshTools_MeshAlgoType_Watson}) {
        // Each run needs its own copy: a triangulation is kept in the face, so on a shared solid
        // the second run would meet the first one's mesh. Fresh copies for each algorithm also
        // keep the two algorithms apart.
        const TopoDS_Shape theirs = BRepBuilderAPI_Copy(solid).Shape(), ours = BRepBuilderAPI_Copy(solid).Shape();
        MeshFaces(theirs, algorithm, false);
        MeshFaces(ours, algorithm, true);
        // Both copies come from the same solid and list their faces in the same order, so stepping
        // the explorers together pairs corresponding faces.
        TopExp_Explorer their(theirs, TopAbs_FACE), our(ours, TopAbs_FACE);
        for (int index = 0; their.More() && our.More(); their.Next(), our.Next(), ++index) {
            const std::string name = "algorithm " + std::to_string(algorithm) + ", face " + std::to_string(index);
            TopLoc_Location location;
            const opencascade::handle<Poly_Triangulation> expected =
                BRep_Tool::Triangulation(TopoDS::Face(their.Current()), location);
            const opencascade::handle<Poly_Triangulation> actual =
                BRep_Tool::Triangulation(TopoDS::Face(our.Current()), location);
            ASSERT_FALSE(expected.IsNull()) << name;
            ASSERT_FALSE(actual.IsNull()) << name;
            // The counts must agree before the loops, which use the actual mesh's numbers to index
            // the expected one.
            ASSERT_EQ(actual->NbNodes(), expected->NbNodes()) << name;
            ASSERT_EQ(actual->NbTriangles(), expected->NbTriangles()) << name;
            for (int node = 1; node <= actual->NbNodes(); ++node)
                EXPECT_LT(actual->Node(node).Distance(expected->Node(node)), 1e-12) << name << " node " << node;
            for (int triangle = 1; triangle <= actual->NbTriangles(); ++triangle) {
                int a0 = 0, b0 = 0, c0 = 0, a1 = 0, b1 = 0, c1 = 0;
                expected->Triangle(triangle).Get(a0, b0, c0);
                actual->Triangle(triangle).Get(a1, b1, c1);
                // The node numbers are compared place by place, so the same triangle starting at
                // another corner, such as 2 3 1 for 1 2 3, counts as a difference.
                EXPECT_TRUE(a0 == a1 && b0 == b1 && c0 == c1) << name << " triangle " << triangle;
            }
        }
        // The loop ends with the shorter list, so this catches a solid with faces left over.
        EXPECT_FALSE(their.More() || our.More());
    }
}
