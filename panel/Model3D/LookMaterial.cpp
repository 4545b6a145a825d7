/*
 * Translates a surface look into an OpenCASCADE material by scaling its byte channels to 0 to 1.
 */
#include "Model3D/LookMaterial.h"

namespace Halvorn::PWCore {

Graphic3d_MaterialAspect MaterialOfLook(const SurfaceLook& look)
{
    const double r = look.red / 255.0, g = look.green / 255.0, b = look.blue / 255.0, s = look.specular;
    Graphic3d_MaterialAspect material;
    material.SetMaterialType(Graphic3d_MATERIAL_PHYSIC);
    // Alpha is opacity and this is its complement: an alpha of 204 gives 51 / 255 = 0.2, and 255
    // gives 0.
    material.SetTransparency(static_cast<float>((255 - look.alpha) / 255.0));
    material.SetSpecularColor(Quantity_Color(s, s, s, Quantity_TOC_sRGB));
    material.SetAmbientColor(Quantity_Color(0.7 * r, 0.7 * g, 0.7 * b, Quantity_TOC_sRGB));
    material.SetShininess(0.7f);
    const Quantity_Color colour(r, g, b, Quantity_TOC_sRGB);
    material.SetDiffuseColor(colour);
    material.SetColor(colour);
    return material;
}

} // namespace Halvorn::PWCore
