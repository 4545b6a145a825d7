// Measures of a face's triangulation that the meshing tests compare between
// two meshes of one face.
#pragma once

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace Model3DTest {

// The triangles' area, each counted with the sign of its side of the plane
// of the normal.
inline double SignedArea(const Poly_Triangulation& mesh, const gp_Dir& normal)
{
    double area = 0;
    for (int index = 1; index <= mesh.NbTriangles(); ++index) {
        int a = 0, b = 0, c = 0;
        mesh.Triangle(index).Get(a, b, c);
        area += gp_Vec(mesh.Node(a), mesh.Node(b)).Crossed(gp_Vec(mesh.Node(a), mesh.Node(c))).Dot(gp_Vec(normal)) / 2;
    }
    return area;
}

// The nodes in the order of their coordinates.
inline std::vector<gp_Pnt> SortedNodes(const Poly_Triangulation& mesh)
{
    std::vector<gp_Pnt> nodes;
    for (int index = 1; index <= mesh.NbNodes(); ++index)
        nodes.push_back(mesh.Node(index));
    std::sort(nodes.begin(), nodes.end(), [](const gp_Pnt& p, const gp_Pnt& q) {
        return std::make_tuple(p.X(), p.Y(), p.Z()) < std::make_tuple(q.X(), q.Y(), q.Z());
    });
    return nodes;
}

// Expects the actual mesh of a plane face, with its location, to be like
// the expected mesh of the same face: the same nodes, each within the
// tolerance, as many triangles covering the same area, each turned to the
// side of the expected area, and UV nodes on the face's plane. A failure is
// reported under the name.
inline void ExpectPlaneMeshAlike(const TopoDS_Face& actualFace, const Poly_Triangulation& actual,
                                 const TopLoc_Location& location, const Poly_Triangulation& expected, double tolerance,
                                 const std::string& name)
{
    ASSERT_EQ(actual.NbNodes(), expected.NbNodes()) << name;
    const std::vector<gp_Pnt> actualNodes = SortedNodes(actual), expectedNodes = SortedNodes(expected);
    for (std::size_t node = 0; node < actualNodes.size(); ++node)
        EXPECT_LT(actualNodes[node].Distance(expectedNodes[node]), tolerance) << name << " node " << node;
    EXPECT_EQ(actual.NbTriangles(), expected.NbTriangles()) << name;
    const BRepAdaptor_Surface surface(actualFace, false);
    const gp_Dir normal = surface.Plane().Axis().Direction();
    const double expectedArea = SignedArea(expected, normal);
    EXPECT_NEAR(SignedArea(actual, normal), expectedArea, 1e-9 * std::abs(expectedArea)) << name;
    for (int triangle = 1; triangle <= actual.NbTriangles(); ++triangle) {
        int a = 0, b = 0, c = 0;
        actual.Triangle(triangle).Get(a, b, c);
        const double side =
            gp_Vec(actual.Node(a), actual.Node(b)).Crossed(gp_Vec(actual.Node(a), actual.Node(c))).Dot(gp_Vec(normal));
        EXPECT_GT(side * expectedArea, 0) << name << " triangle " << triangle;
    }
    ASSERT_TRUE(actual.HasUVNodes()) << name;
    for (int node = 1; node <= actual.NbNodes(); ++node) {
        const gp_Pnt2d uv = actual.UVNode(node);
        EXPECT_LT(surface.Value(uv.X(), uv.Y()).Distance(actual.Node(node).Transformed(location)), 1e-9)
            << name << " node " << node;
    }
}

// Expects the edges of the two faces, taken in the same order, to be as
// many, and each edge's nodes on the actual mesh (with its location) to be
// those of the same edge on the expected mesh, one after the other, each
// within the tolerance. Gives the number of edges compared; a failure is
// reported under the name.
inline int ExpectEdgeNodesAlike(const TopoDS_Shape& actualFace, const opencascade::handle<Poly_Triangulation>& actual,
                                const TopLoc_Location& actualLocation, const TopoDS_Shape& expectedFace,
                                const opencascade::handle<Poly_Triangulation>& expected,
                                const TopLoc_Location& expectedLocation, double tolerance, const std::string& name)
{
    int count = 0;
    TopExp_Explorer expectedEdges(expectedFace, TopAbs_EDGE);
    for (TopExp_Explorer edges(actualFace, TopAbs_EDGE); edges.More(); edges.Next(), expectedEdges.Next()) {
        if (!expectedEdges.More()) {
            ADD_FAILURE() << name << ": more edges than expected";
            return count;
        }
        const opencascade::handle<Poly_PolygonOnTriangulation> onActual =
            BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(edges.Current()), actual, actualLocation);
        const opencascade::handle<Poly_PolygonOnTriangulation> onExpected =
            BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(expectedEdges.Current()), expected, expectedLocation);
        if (onActual.IsNull() || onExpected.IsNull()) {
            ADD_FAILURE() << name << " edge " << count << ": no polygon on the mesh";
            return count;
        }
        EXPECT_EQ(onActual->NbNodes(), onExpected->NbNodes()) << name << " edge " << count;
        for (int node = 1; node <= std::min(onActual->NbNodes(), onExpected->NbNodes()); ++node)
            EXPECT_LT(actual->Node(onActual->Node(node)).Distance(expected->Node(onExpected->Node(node))), tolerance)
                << name << " edge " << count << " node " << node;
        ++count;
    }
    EXPECT_FALSE(expectedEdges.More()) << name << ": fewer edges than expected";
    return count;
}

} // namespace Model3DTest
