// The 3D models of bolts, standoffs and press nuts: one solid of cylinders
// in the part's own frame (its axis the z axis, z = 0 its reference plane),
// in a scene of one look, {0.6; 204, 218, 221, 255}. Lengths in mm.
// OpenCASCADE's exceptions pass (a negative radius throws
// Standard_ConstructionError).
#pragma once

#include "Model3D/ShapeScene.h"
#include "Panel/Elements/BoltSolidSymbol.h"

#include <memory>

namespace Halvorn::PWCore {

// The look of bolts and nuts.
inline constexpr SurfaceLook BoltLook{0.6, 204, 218, 221, 255};

// A stud or standoff: the shaft of radius r1 from z = -o up to z = L - o
// (with a bore of radius rb when hollow) fused with the collar of radius r2
// from z = -o down to z = -o - h.
ShapeScene MkStudShape(double L, double o, double r1, double r2, double rb, double h, bool hollow);

// A press nut: the tube of radius r1 from z = L down to z = 0, its outer
// top edge chamfered by 0.5 mm at 45 degrees (left square when the chamfer
// cannot be made), fused with the collar of radius r2 from z = 0 down to
// z = -h; a bore of radius rb through both.
ShapeScene MkNutShape(double L, double r1, double r2, double rb, double h);

// The solid of a bolt's 3D symbol: MkNutShape (length, body, plate and
// core radii, socket height) for a nut, else MkStudShape (the same with the
// depth offset, the standoff's bore of the core radius).
ShapeScene BoltSolidScene(const BoltSolid& solid);

} // namespace Halvorn::PWCore
