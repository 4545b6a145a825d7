// The transforms that put a solid modelled at the origin where its element
// sits on the panel: mirror (reverse side), rotation about z, translation.
#pragma once

#include "Geometry/Deformation.h"
#include "Geometry/Point.h"

#include <gp_Trsf.hxx>

namespace Halvorn::PWCore {

// -depth when the reverse flag is not zero, else 0.
double ReverseSideOffset(double depth, int reverse);

// The rotation about the z axis through the origin by the deformation's
// rotation angle (radians).
gp_Trsf RotationOf(const Halvorn::Deformation& deformation);

// The translation by (x, y, z).
gp_Trsf TranslationTo(const Halvorn::Point<double, 0u>& point, double z);

// The mirror in the plane z = 0 when the side flag is exactly 1, else the
// identity.
gp_Trsf ReverseSideMirror(int side);

// The one transform that applies first, then second, then third.
gp_Trsf Composed(const gp_Trsf& first, const gp_Trsf& second, const gp_Trsf& third);

} // namespace Halvorn::PWCore
