// Measures of a face's triangulation that the meshing tests compare between
// two meshes of one face.
#pragma once

#include <Poly_Triangulation.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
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

} // namespace Model3DTest
