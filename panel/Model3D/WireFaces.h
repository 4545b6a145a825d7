// Planar faces of wires in the plane z = 0, and the solid that fills the
// openings of a shape. Sewing runs at the tolerance 1e-6 mm, healing at
// 1e-7 mm; a face image given is carried through every change.
// OpenCASCADE's exceptions pass.
#pragma once

#include "Model3D/FaceImage.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <list>

namespace Halvorn::PWCore {

// The face of the first wire (its plane found from the wire) with the other
// wires as holes; healed (FixShape) when repair is set. The list must hold
// a wire.
TopoDS_Face MkFace(const std::list<TopoDS_Wire>& wires, bool repair);

// A face on the face's surface bounded by its first hole (the first wire in
// explorer order other than the outer one), reversed; the null shape when
// the face has no hole.
TopoDS_Shape MkHoleFace(const TopoDS_Face& face);

// The solid that fills the openings of the shape: the faces along the
// openings' rims (with their edge treatments) and the caps of the openings,
// sewn and healed. Throws Standard_ProgramError "Something is completely
// wrong" when the sewing gives neither a shell nor a solid (also when
// nothing was sewn).
TopoDS_Shape MkHoleSolid(const TopoDS_Shape& shape, ImagePtr image);

} // namespace Halvorn::PWCore
