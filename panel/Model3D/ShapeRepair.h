// Healing and moving shapes while a face image follows every change of
// their faces. Healing runs OpenCASCADE's shape fixers at the precision
// 1e-7 mm; the fixers' and the transform's exceptions pass.
#pragma once

#include "Model3D/FaceImage.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

namespace Halvorn::PWCore {

// Replaces the face by its healed form (ShapeFix_Face) when the fixer
// changed it, carrying the image (may be null) through the fixer's
// context; a face that needs no healing and the image stay untouched.
void FixFace(TopoDS_Face& face, ImagePtr image);

// The same for a whole shape (ShapeFix_Shape). Throws Halvorn::Error
// "ShapeFix: Error bad alloc" when the fixer cannot be made.
void FixShape(TopoDS_Shape& shape, ImagePtr image);

// The shape moved by the transform, its geometry shared, the image
// carried through the move; a null shape is returned as it is.
TopoDS_Shape TransformShape(TopoDS_Shape shape, const gp_Trsf& trsf, ImagePtr image);

// The shape moved by first, then second, then third, and healed whether or
// not the healing changes it, the image carried through each step. A null
// shape stays null.
TopoDS_Shape PlaceShape(const TopoDS_Shape& shape, const gp_Trsf& first, const gp_Trsf& second, const gp_Trsf& third,
                        ImagePtr image);

// The same place and healing as PlaceShape, but a copy of the shape whose
// curves and points are moved there, without a location: the same geometry
// where PlaceShape's is found through three stacked locations, which a face
// of thousands of such wires pays for in every later algorithm (its prism
// takes about twice as long). A null shape stays null.
TopoDS_Shape PlaceShapeCopy(const TopoDS_Shape& shape, const gp_Trsf& first, const gp_Trsf& second,
                            const gp_Trsf& third);

} // namespace Halvorn::PWCore
