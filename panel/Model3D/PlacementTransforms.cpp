/*
 * Builds single rotations, shifts and mirrors as gp_Trsf values and joins three into one, with no
 * state shared between the functions.
 */
#include "Model3D/PlacementTransforms.h"

#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Vec.hxx>

namespace Halvorn::PWCore {

double ReverseSideOffset(double depth, int reverse)
{
    return reverse != 0 ? -depth : 0.0;
}

gp_Trsf RotationOf(const Halvorn::Deformation& deformation)
{
    gp_Trsf trsf;
    trsf.SetRotation(gp::OZ(), deformation.Rotation());
    return trsf;
}

gp_Trsf TranslationTo(const Halvorn::Point<double, 0u>& point, double z)
{
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(point.x, point.y, z));
    return trsf;
}

gp_Trsf ReverseSideMirror(int side)
{
    gp_Trsf trsf;
    // Mirrors at the plane z = 0, taking (2, 3, -4) to (2, 3, 4); any other side keeps the
    // identity.
    if (side == 1)
        trsf.SetMirror(gp_Ax2(gp::Origin(), gp::DZ()));
    return trsf;
}

gp_Trsf Composed(const gp_Trsf& first, const gp_Trsf& second, const gp_Trsf& third)
{
    // The rightmost factor acts first. A quarter turn, then a shift by (10, 0, 0), takes (1, 0, 0)
    // to (10, 1, 0); swapped, they would give (0, 11, 0).
    return third.Multiplied(second).Multiplied(first);
}

} // namespace Halvorn::PWCore
