// The mesh of a face handed on to the faces that are the same face moved
// by a translation: the walls of equal holes are meshed once, and every
// other wall gets the triangles and edge polygons of the first moved to its
// place, as meshing it would have given them.
#pragma once

#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <cstddef>
#include <optional>
#include <vector>

namespace Halvorn::PWCore {

// What a face is apart from where it lies. numbers holds everything a
// translation leaves alone and the mesher reads: the shape types and
// orientations, tolerances, flags, the directions and radii of the surface
// and of the edges' curves, the parameter ranges and the curves on the
// surface; points holds what a translation moves: the origins of the
// surface and of the edges' curves and the vertices, in the order of the
// face's wires and edges.
struct FaceForm {
    std::vector<double> numbers;
    std::vector<gp_Pnt> points;
};

// The form of the face, its surface and curves where their placements put
// them; nothing for a face that has a location of its own (its mesh would
// lie in a frame of its own), or whose surface is not a plane, cylinder,
// cone, sphere or torus, or with an edge whose curve is not a line, circle
// or ellipse or whose curve on the face is not a line or circle (trimmed
// curves taken by their basis and trims): only for these is the form known
// to hold every number the mesh is made of.
std::optional<FaceForm> FormOf(const TopoDS_Face& face);

// A hash of the form's numbers, equal for equal numbers.
std::size_t HashOfNumbers(const FaceForm& form);

// The translation from the model's form to the face's: where every number
// is the same, bit for bit, and every point of the face is the model's
// point moved by the vector between their first points within 1e-10 mm,
// that vector; otherwise nothing.
std::optional<gp_Vec> MoveBetween(const FaceForm& model, const FaceForm& face);

// Gives the face, a face that MoveBetween found to be the model moved, the
// model's triangulation with its nodes moved (the parameters, triangles,
// normals and deflection as they are) and each of its edges the polygon of
// the model's edge on it (both of a seam). False, with the face untouched,
// when the model has no triangulation.
bool CopyMovedMesh(const TopoDS_Face& model, const TopoDS_Face& face, const gp_Vec& move);

} // namespace Halvorn::PWCore
